/*
 * Opens a file only while it is still the one recorded, then reads it within its recorded size.
 * Open sets the bounds; Read and SeekFromEnd keep m_position in step with the descriptor's offset,
 * from which the next Read works out what remains.
 */
#include "FileReader.h"

#include "PathAt.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool CFileReader::Open(const char* path, const FileStatus& expected) {
    m_fd = OpenPath(path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    struct stat st;
    if (!m_fd.IsOpen() || ::fstat(m_fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_dev != expected.device || st.st_ino != expected.inode ||
        st.st_size != expected.size) {
        m_fd.Reset();
        return false;
    }
    m_size = expected.size;
    m_position = 0;
    return true;
}

long CFileReader::Read(unsigned char* buffer, std::size_t size) {
    // With 20000 bytes recorded and blocks of 16384, the second read asks for 3616 bytes and the
    // third for 0, which skips the loop and returns 0.
    const std::size_t want = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(size), m_size - m_position));
    std::size_t filled = 0;
    while (filled < want) {
        if (!SearchActive())
            return -1;
        const ssize_t count = ::read(m_fd.Get(), buffer + filled, want - filled);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    m_position += static_cast<std::int64_t>(filled);
    return static_cast<long>(filled);
}

bool CFileReader::SeekFromEnd(std::int64_t bytes) {
    // A file shorter than bytes is read from its start.
    const std::int64_t position = std::max<std::int64_t>(0, m_size - bytes);
    if (::lseek(m_fd.Get(), static_cast<off_t>(position), SEEK_SET) < 0)
        return false;
    m_position = position;
    return true;
}
