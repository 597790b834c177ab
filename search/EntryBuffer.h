#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <dirent.h>
#include <memory>
#include <sys/types.h>

// Folder entries as getdents64 gives them, one after another. The buffer grows without being
// cleared and copies only what it holds, so that reading a nearly empty folder costs no more
// than its own entries.
struct CEntryBuffer {
    // Room for one getdents64 call; the kernel fills what fits.
    static constexpr std::size_t kReadChunk = 32768;

    std::unique_ptr<char[]> bytes;
    std::size_t capacity = 0;
    std::size_t used = 0;

    // Room for room more bytes after those used.
    void MakeRoom(std::size_t room) {
        if (capacity - used >= room)
            return;
        const std::size_t grown = std::max(capacity * 2, used + room);
        auto bigger = std::make_unique_for_overwrite<char[]>(grown);
        std::copy_n(bytes.get(), used, bigger.get());
        bytes = std::move(bigger);
        capacity = grown;
    }

    // Reads the rest of the open folder's entries after those used, until its end or a failed
    // read (which ends it as its end does), or until keepGoing() is false, which only asks
    // before each read: false then.
    template <class KeepGoing> bool ReadFolder(int fd, KeepGoing keepGoing) {
        for (;;) {
            if (!keepGoing())
                return false;
            MakeRoom(kReadChunk);
            const ssize_t count = ::getdents64(fd, bytes.get() + used, capacity - used);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return true;
            used += static_cast<std::size_t>(count);
        }
    }
};
