#pragma once

#include <cstdint>
#include <ctime>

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
