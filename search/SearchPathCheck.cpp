#include "SearchPathCheck.h"

#include "PathParts.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool SearchPathExists(const std::string& path) {
    // Text with a NUL in it would test only the part before it, which is another path.
    if (path.empty() || path.find('\0') != std::string::npos)
        return false;
    return ::access(path.c_str(), F_OK) == 0;
}

std::string FolderToSearch(const std::string& path) {
    struct stat st;
    if (!SearchPathExists(path) || ::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return path;
    // A file's path ends in its name: stat refuses "file/".
    const std::string_view folder = FolderOfPath(path);
    return folder.empty() ? "." : std::string(folder);
}

int SearchPathOpenError(const std::string& path) {
    if (path.find('\0') != std::string::npos)
        return ENOENT;
    int fd;
    do
        fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}
