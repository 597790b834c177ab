#pragma once

#include "FileStatus.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

// Which file each name found is, and when it last changed, as the size pass saw it. A run keeps
// one per name until matching ends, so it is kept small: the device as an index into the few
// devices seen, and the size not at all (the size pass keeps sizes apart and matching knows
// them by group).
class CFileIdentities {
public:
    // For count names, set from up to threads threads.
    CFileIdentities(std::size_t count, int threads);

    // From any of the size pass's threads (0 to threads - 1), each name by one of them.
    void Set(std::size_t i, const FileStatus& status, int thread);

    // Valid once Set(i) is known to have happened.
    bool IsRegular(std::size_t i) const { return (m_files[i].device & kNotRegular) == 0; }
    bool SameFile(std::size_t a, std::size_t b) const {
        return m_files[a].inode == m_files[b].inode && m_files[a].device == m_files[b].device;
    }
    std::uint32_t DeviceIndex(std::size_t i) const { return m_files[i].device; }
    std::uint64_t Inode(std::size_t i) const { return m_files[i].inode; }
    // Asks for name i's record ahead of the Status call, which would otherwise wait on it.
    void Prefetch(std::size_t i) const { __builtin_prefetch(&m_files[i]); }
    // Every device a name was found on.
    std::vector<std::uint64_t> Devices() const;
    // The status Set(i) was given, with this size.
    FileStatus Status(std::size_t i, std::int64_t size) const;

private:
    static constexpr std::uint32_t kNotRegular = 0x80000000u;

    std::uint32_t DeviceIndexOf(std::uint64_t device, int thread);

    // One record a name, not an array a field: matching visits names out of scan order, and
    // each visit then costs one cache miss instead of four. Packed to 28 bytes: padding to 32
    // would cost a million-file run 4 MB.
    struct [[gnu::packed, gnu::aligned(4)]] Identity {
        std::uint64_t inode = 0;
        std::int64_t mtimeNs = 0;
        std::int64_t ctimeNs = 0;
        std::uint32_t device = kNotRegular; // index into m_deviceIds, with kNotRegular
    };
    static_assert(sizeof(Identity) == 28);
    std::vector<Identity> m_files;
    // Each thread's last device: nearly every name of a run lies on one or two devices, so
    // the table shared by both threads is seldom touched.
    struct LastDevice {
        std::uint64_t device = 0;
        std::uint32_t index = kNotRegular;
    };
    std::vector<LastDevice> m_last;
    mutable std::mutex m_deviceMutex;
    std::vector<std::uint64_t> m_deviceIds;
};
