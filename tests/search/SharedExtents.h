#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sstream>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

// The data extents of a file as its file system maps them (FIEMAP, after writing out what is
// still in memory); empty where the file system does not map files or the file has no blocks.
inline std::vector<fiemap_extent> ExtentsOf(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    fiemap count{};
    count.fm_length = FIEMAP_MAX_OFFSET;
    count.fm_flags = FIEMAP_FLAG_SYNC;
    std::vector<fiemap_extent> extents;
    if (::ioctl(fd, FS_IOC_FIEMAP, &count) == 0 && count.fm_mapped_extents > 0) {
        const std::uint32_t n = count.fm_mapped_extents;
        std::vector<unsigned char> request(sizeof(fiemap) + n * sizeof(fiemap_extent));
        auto* map = reinterpret_cast<fiemap*>(request.data());
        map->fm_length = FIEMAP_MAX_OFFSET;
        map->fm_flags = FIEMAP_FLAG_SYNC;
        map->fm_extent_count = n;
        if (::ioctl(fd, FS_IOC_FIEMAP, map) == 0)
            extents.assign(map->fm_extents, map->fm_extents + map->fm_mapped_extents);
    }
    ::close(fd);
    return extents;
}

// Does `clone` hold its data in the very blocks of `original`, both files' extents marked as
// shared? A copy, however faithful, has blocks of its own.
inline ::testing::AssertionResult SharesExtents(const std::string& original,
                                                const std::string& clone) {
    const std::vector<fiemap_extent> a = ExtentsOf(original);
    const std::vector<fiemap_extent> b = ExtentsOf(clone);
    const auto describe = [](const std::vector<fiemap_extent>& extents) {
        std::ostringstream text;
        for (const fiemap_extent& e : extents)
            text << " [at " << e.fe_logical << ": " << e.fe_length << " bytes at " << e.fe_physical
                 << ", flags 0x" << std::hex << e.fe_flags << std::dec << "]";
        return text.str();
    };
    bool shared = !a.empty() && a.size() == b.size();
    for (std::size_t k = 0; shared && k < a.size(); ++k)
        shared = a[k].fe_logical == b[k].fe_logical && a[k].fe_physical == b[k].fe_physical &&
                 a[k].fe_length == b[k].fe_length && (a[k].fe_flags & FIEMAP_EXTENT_SHARED) &&
                 (b[k].fe_flags & FIEMAP_EXTENT_SHARED);
    if (shared)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << clone << " does not share the extents of " << original
           << ":\n  original:" << describe(a) << "\n  clone:   " << describe(b);
}
