#include "ProtectedFolders.h"

#include "FileDescriptor.h"
#include "PathTrim.h"

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>

bool CProtectedFolders::Add(const std::string& folder) {
    struct stat st {};
    if (folder.empty() || ::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    m_given.push_back(folder);
    m_paths.emplace(WithoutTrailingSlashes(folder));
    if (char* resolved = ::realpath(folder.c_str(), nullptr)) {
        m_paths.emplace(WithoutTrailingSlashes(resolved));
        std::free(resolved);
    }
    m_ids.emplace(st.st_dev, st.st_ino);
    return true;
}

bool CProtectedFolders::CoversPath(std::string_view path) const {
    if (m_paths.empty())
        return false;
    const std::string_view trimmed = WithoutTrailingSlashes(path);
    if (m_paths.count(trimmed))
        return true;
    for (std::size_t slash = trimmed.find('/'); slash != std::string_view::npos;
         slash = trimmed.find('/', slash + 1))
        if (m_paths.count(trimmed.substr(0, slash)))
            return true;
    return false;
}

bool CProtectedFolders::CoversFolder(int fd) const {
    if (m_ids.empty())
        return false;
    // Up through "..", each folder opened from the one below (as a path only, which needs no
    // right to read it), to the root, which is its own parent. A folder that cannot be opened
    // on the way counts as protected: the walk cannot tell that it is not.
    CFileDescriptor owned;
    int at = fd;
    for (int depth = 0; depth < PATH_MAX; ++depth) {
        struct stat st {};
        if (::fstat(at, &st) != 0)
            return true;
        if (m_ids.count({st.st_dev, st.st_ino}))
            return true;
        CFileDescriptor parent(::openat(at, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!parent.IsOpen())
            return true;
        struct stat up {};
        if (::fstat(parent.Get(), &up) != 0)
            return true;
        if (up.st_dev == st.st_dev && up.st_ino == st.st_ino)
            return false;
        owned = std::move(parent);
        at = owned.Get();
    }
    return true;
}
