/*
 * Reaches files through folder descriptors, so that no single call is given a path too long for
 * it. OpenPath and StatPath pass a short path straight to the kernel; for a longer one
 * OpenParentFolder walks to the last folder and they finish with the last component. The walk sets
 * the caller's folder and name only once it has wholly succeeded.
 */
#include "PathAt.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>

namespace {

int OpenAt(int at, const char* name, int flags) {
    int fd;
    do
        fd = ::openat(at, name, flags);
    while (fd < 0 && errno == EINTR);
    return fd;
}

int OpenFolder(int at, const char* name, bool follow) {
    return OpenAt(at, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
}

} // namespace

bool OpenParentFolder(const std::string& path, std::size_t followed, CFileDescriptor& folder,
                      std::string& name) {
    const std::size_t slash = path.rfind('/');
    const std::size_t nameBegin = slash == std::string::npos ? 0 : slash + 1;
    if (nameBegin == path.size())
        return false;
    const std::size_t end = slash == std::string::npos ? 0 : slash;
    followed = std::min(followed, end);
    // One open takes the followed part, or as much of it as fits in one call.
    std::size_t done = followed;
    // Cutting at a '/' before PATH_MAX keeps whole components and room for the NUL; the loop opens
    // the rest of the followed part.
    if (done >= PATH_MAX) {
        done = path.rfind('/', PATH_MAX - 1);
        if (done == std::string::npos)
            done = 0;
    }
    // With nothing followed, the walk starts at the root or the current folder. The path is not
    // empty here, as the name check above has refused that.
    const std::string lead = done > 0 ? path.substr(0, done) : path[0] == '/' ? "/" : ".";
    CFileDescriptor fd(OpenFolder(AT_FDCWD, lead.c_str(), true));
    std::string component;
    for (std::size_t at = done; fd.IsOpen() && at < end;) {
        while (at < end && path[at] == '/')
            ++at;
        if (at == end)
            break;
        const std::size_t next = std::min(path.find('/', at), end);
        component.assign(path, at, next - at);
        // For "/home/u/x/f" with 7 bytes followed, "/home/u" is opened in one call, and x, ending
        // at 9, is opened without following a link.
        fd.Reset(OpenFolder(fd.Get(), component.c_str(), next <= followed));
        at = next;
    }
    if (!fd.IsOpen())
        return false;
    folder = std::move(fd);
    name.assign(path, nameBegin, std::string::npos);
    return true;
}

CFileDescriptor OpenPath(const char* path, int flags) {
    const std::size_t length = std::strlen(path);
    if (length < PATH_MAX)
        return CFileDescriptor(OpenAt(AT_FDCWD, path, flags));
    CFileDescriptor folder;
    std::string name;
    // Passing the whole length, which is cut back to the parent's end, follows links in every
    // folder, as a plain open would.
    if (!OpenParentFolder(std::string(path, length), length, folder, name))
        return CFileDescriptor();
    return CFileDescriptor(OpenAt(folder.Get(), name.c_str(), flags));
}

bool StatPath(const char* path, struct stat& st) {
    const std::size_t length = std::strlen(path);
    if (length < PATH_MAX)
        return ::stat(path, &st) == 0;
    CFileDescriptor folder;
    std::string name;
    return OpenParentFolder(std::string(path, length), length, folder, name) &&
           ::fstatat(folder.Get(), name.c_str(), &st, 0) == 0;
}
