#pragma once

#include <cstdint>

// What one stat says about a file: enough to tell the same file under two names, and to notice
// later that a file is no longer the one that was compared.
struct CFileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t mtimeSec = 0;
    std::int64_t mtimeNsec = 0;

    bool operator==(const CFileIdentity&) const = default;
};
