#pragma once

#include <algorithm>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

// Paths of any length in tests: made and opened one name at a time, each relative to the
// folder above it, since the kernel takes no path of PATH_MAX bytes or more at once.

// The folder at path (absolute, or relative to the working folder), opened; the folders on
// the way are made when make is set. -1 when it cannot be opened.
inline int OpenByNames(const std::string& path, bool make = false) {
    int fd = ::open(path.starts_with('/') ? "/" : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (std::size_t start = 0; fd >= 0 && start < path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start) {
            const std::string name = path.substr(start, end - start);
            if (make)
                ::mkdirat(fd, name.c_str(), 0700);
            const int next =
                ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            ::close(fd);
            fd = next;
        }
        start = end + 1;
    }
    return fd;
}

// Writes a file, making the folders on its way.
inline bool WriteByNames(const std::string& path, std::string_view bytes) {
    const std::size_t slash = path.rfind('/');
    const int dir = OpenByNames(path.substr(0, slash), true);
    if (dir < 0)
        return false;
    const int fd = ::openat(dir, path.c_str() + slash + 1, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::close(dir);
    const bool written =
        fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (fd >= 0)
        ::close(fd);
    return written;
}

// The bytes of a file (up to 4096 of them), or "<unreadable>".
inline std::string ReadByNames(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const int dir = OpenByNames(path.substr(0, slash));
    const int fd = dir < 0 ? -1 : ::openat(dir, path.c_str() + slash + 1, O_RDONLY | O_NOFOLLOW);
    if (dir >= 0)
        ::close(dir);
    if (fd < 0)
        return "<unreadable>";
    std::string bytes(4096, '\0');
    const ssize_t count = ::read(fd, bytes.data(), bytes.size());
    ::close(fd);
    bytes.resize(count < 0 ? 0 : static_cast<std::size_t>(count));
    return bytes;
}
