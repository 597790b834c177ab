/*
 * Refills one buffer from a descriptor and skips blank space in it, counting the lines passed, so
 * that errors can name a line.
 */
#include "ByteInput.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;

} // namespace

CByteInput::CByteInput(int fd) : m_fd(fd), m_buffer(kBufferBytes) {}

bool CByteInput::Fill() {
    while (!m_ended) {
        const ssize_t n = ::read(m_fd, m_buffer.data(), m_buffer.size());
        if (n > 0) {
            m_at = 0;
            m_end = static_cast<std::size_t>(n);
            return true;
        }
        // A read of 0 bytes is the end and is remembered, so later calls do not read again. A read
        // interrupted by a signal changes nothing, and the loop repeats it.
        if (n == 0)
            m_ended = true;
        else if (errno != EINTR)
            Fail(std::string("cannot be read: ") + std::strerror(errno));
    }
    return false;
}

int CByteInput::SkipSpaces() {
    for (;;) {
        if (m_at == m_end && !Fill())
            return -1;
        // A run of spaces in the buffer at once: gigabytes of them take seconds, not minutes.
        while (m_at < m_end) {
            const char c = m_buffer[m_at];
            // The byte that ends the run is returned but not taken.
            if (c == '\n')
                ++m_line;
            else if (c != ' ' && c != '\t' && c != '\r')
                return static_cast<unsigned char>(c);
            ++m_at;
        }
    }
}

void CByteInput::FailAt(std::int64_t line, std::string_view what) {
    throw CReadError("line " + std::to_string(line) + ": " + std::string(what));
}
