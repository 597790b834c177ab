#pragma once

#include <cstdint>
#include <ctime>
#include <sys/stat.h>

// What one status query of a path tells the search: the size for matching, and which file it
// is (device and inode) so that two names of one file are never taken for a duplicate pair.
// The two times let a deletion refuse a file changed since: a user can put the mtime back
// (touch -r), never the ctime, which every change of content or inode moves on.
struct FileStatus {
    std::int64_t size = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t mtimeNs = 0;
    std::int64_t ctimeNs = 0;
    bool isRegular = false;
};

// A file time as the nanoseconds the status keeps.
inline std::int64_t Nanoseconds(const struct timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

inline FileStatus StatusOf(const struct stat& st) {
    FileStatus status;
    status.size = st.st_size;
    status.device = st.st_dev;
    status.inode = st.st_ino;
    status.mtimeNs = Nanoseconds(st.st_mtim);
    status.ctimeNs = Nanoseconds(st.st_ctim);
    status.isRegular = S_ISREG(st.st_mode);
    return status;
}

// Whether a status query's answer is still the file matched: a regular file, the same one, of
// the same size and times. The ctime is passed over only where the program's own change moved
// it (a new link to the file, its rename into the trash).
enum class Ctime { Compared, Ignored };
inline bool SameFile(const struct stat& st, const FileStatus& matched,
                     Ctime ctime = Ctime::Compared) {
    return S_ISREG(st.st_mode) && st.st_dev == matched.device && st.st_ino == matched.inode &&
           st.st_size == matched.size && Nanoseconds(st.st_mtim) == matched.mtimeNs &&
           (ctime == Ctime::Ignored || Nanoseconds(st.st_ctim) == matched.ctimeNs);
}
