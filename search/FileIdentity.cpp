/*
 * Takes the identity from a single lstat; a link, a folder or a failed query gives 0 and leaves
 * identity untouched.
 */
#include "FileIdentity.h"

#include <sys/stat.h>

int ReadFileIdentity(const std::string& path, CFileIdentity& identity) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    identity.device = st.st_dev;
    identity.inode = st.st_ino;
    identity.size = st.st_size;
    identity.mtimeNs =
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return 1;
}
