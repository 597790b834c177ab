#include "DirectoryWalker.h"

#include "FolderPrefetch.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace {

int OpenAtCloseOnExec(int dirFd, const char* path, int flags) {
    int fd;
    do
        fd = ::openat(dirFd, path, flags | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Opens the folder at a path of any length: one longer than the kernel takes at once is
// opened a piece at a time, each piece relative to the folder the one before it led to.
int OpenDirectoryPath(const std::string& path) {
    if (path.size() < PATH_MAX)
        return OpenAtCloseOnExec(AT_FDCWD, path.c_str(), O_RDONLY | O_DIRECTORY);
    int fd = AT_FDCWD;
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = path.size();
        if (end - start >= PATH_MAX) {
            end = path.rfind('/', start + PATH_MAX - 1);
            if (end == std::string::npos || end <= start)
                end = start; // one name longer than any folder can hold
        }
        const bool last = end == path.size();
        const int next =
            end == start ? -1
                         : OpenAtCloseOnExec(fd, path.substr(start, end - start).c_str(),
                                             last ? O_RDONLY | O_DIRECTORY : O_PATH | O_DIRECTORY);
        if (fd != AT_FDCWD)
            ::close(fd);
        if (next < 0)
            return -1;
        fd = next;
        start = end + 1;
        while (start < path.size() && path[start] == '/')
            ++start;
    }
    return fd;
}

bool SameDirectory(int fd, dev_t device, ino_t inode) {
    struct stat st;
    return ::fstat(fd, &st) == 0 && st.st_dev == device && st.st_ino == inode;
}

dirent64* EntryAt(const std::unique_ptr<char[]>& entries, std::size_t offset) {
    return reinterpret_cast<dirent64*>(entries.get() + offset);
}

} // namespace

CDirectoryWalker::~CDirectoryWalker() {
    for (const Level& level : m_levels)
        if (level.fd >= 0)
            ::close(level.fd);
}

bool CDirectoryWalker::EnterTop(std::string path) {
    const int fd = OpenDirectoryPath(path.empty() ? "/" : path);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) == 0)
        m_topDevice = st.st_dev;
    m_path = std::move(path);
    Push(fd, m_path.size());
    return true;
}

bool CDirectoryWalker::Enter(const char* name) {
    const Level& current = m_levels.back();
    const int fd = current.fd < 0
                       ? -1
                       : OpenAtCloseOnExec(current.fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (fd < 0)
        return false;
    CloseParent();
    PathOf(name);
    Push(fd, m_path.size());
    return true;
}

void CDirectoryWalker::Leave() {
    const Level& child = m_levels.back();
    const int parentFd = child.reopenParent ? ReopenParent() : -1;
    const bool reopened = child.reopenParent;
    if (child.fd >= 0)
        ::close(child.fd);
    m_used = child.begin;
    m_levels.pop_back();
    if (reopened)
        m_levels.back().fd = parentFd;
}

bool CDirectoryWalker::StatusOf(const char* name, struct stat& status) const {
    const int fd = m_levels.back().fd;
    return fd >= 0 && ::fstatat(fd, name, &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// Reads every entry of the folder into m_entries after those of the folders above it, and
// makes every entry's type known (a file system may leave it unknown; a status query then
// tells, links not followed). A failed read ends the folder like its end does.
void CDirectoryWalker::Push(int fd, std::size_t pathLength) {
    const std::size_t begin = m_used;
    for (;;) {
        MakeRoom();
        const ssize_t count = ::getdents64(fd, m_entries.get() + m_used, m_capacity - m_used);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        m_used += static_cast<std::size_t>(count);
    }
    Level level{begin, begin, m_used, kNone, pathLength, fd};
    m_subfolders.clear();
    for (std::size_t offset = begin; offset < m_used;
         offset += EntryAt(m_entries, offset)->d_reclen) {
        dirent64* entry = EntryAt(m_entries, offset);
        if (entry->d_type == DT_UNKNOWN) {
            struct stat st;
            if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0)
                entry->d_type = static_cast<unsigned char>(IFTODT(st.st_mode));
        }
        if (entry->d_type == DT_DIR && !IsDotOrDotDot(entry->d_name)) {
            // The first is entered at once, by the walk itself.
            if (level.lastDir != kNone)
                m_subfolders.push_back(entry->d_name);
            level.lastDir = offset;
        }
    }
    if (m_prefetch)
        m_prefetch->Add(fd, m_subfolders);
    m_levels.push_back(level);
}

void CDirectoryWalker::MakeRoom() {
    if (m_capacity - m_used >= kReadChunk)
        return;
    const std::size_t capacity = std::max(m_capacity * 2, m_used + kReadChunk);
    auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
    std::copy_n(m_entries.get(), m_used, bigger.get());
    m_entries = std::move(bigger);
    m_capacity = capacity;
}

bool CDirectoryWalker::NeededAgain(const Level& level) {
    return (level.lastDir != kNone && level.lastDir >= level.next) || level.reopenParent;
}

void CDirectoryWalker::CloseParent() {
    if (m_levels.size() < 2)
        return;
    Level& current = m_levels.back();
    Level& parent = m_levels[m_levels.size() - 2];
    if (parent.fd < 0)
        return;
    const bool needed = NeededAgain(parent);
    struct stat st;
    if (needed && !parent.identityKnown && ::fstat(parent.fd, &st) == 0) {
        parent.identityKnown = true;
        parent.device = st.st_dev;
        parent.inode = st.st_ino;
    }
    // Without its identity the parent could not be found again safely: it then stays open,
    // which only a failing fstat can cause.
    if (needed && !parent.identityKnown)
        return;
    ::close(parent.fd);
    parent.fd = -1;
    current.reopenParent = needed;
}

int CDirectoryWalker::ReopenParent() const {
    const Level& child = m_levels.back();
    const Level& parent = m_levels[m_levels.size() - 2];
    if (child.fd >= 0) {
        const int fd = OpenAtCloseOnExec(child.fd, "..", O_RDONLY | O_DIRECTORY);
        if (fd >= 0 && SameDirectory(fd, parent.device, parent.inode))
            return fd;
        if (fd >= 0)
            ::close(fd);
    }
    // Moved while we were below it, or no longer searchable: its path must still lead to it.
    const int fd =
        OpenDirectoryPath(parent.pathLength == 0 ? "/" : m_path.substr(0, parent.pathLength));
    if (fd >= 0 && SameDirectory(fd, parent.device, parent.inode))
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}
