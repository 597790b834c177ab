#pragma once

#include <cstdint>
#include <string>

// Which file a path named when it was looked at: the same device, inode, size and
// modification time mean it is still that file, unchanged.
struct CFileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t mtimeNs = 0;
    bool operator==(const CFileIdentity&) const = default;
};

// 1 and the identity of the entry at path itself (a symbolic link is not followed), or 0.
int ReadFileIdentity(const std::string& path, CFileIdentity& identity);
