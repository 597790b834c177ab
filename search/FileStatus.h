#pragma once

#include <cstdint>

// What one status query of a path tells the search: the size for matching, and which file it
// is (device and inode) so that two names of one file are never taken for a duplicate pair.
struct FileStatus {
    std::int64_t size = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t mtimeNs = 0;
    bool isRegular = false;
};
