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
    bool IsRegular(std::size_t i) const { return (m_devices[i] & kNotRegular) == 0; }
    bool SameFile(std::size_t a, std::size_t b) const {
        return m_inodes[a] == m_inodes[b] && m_devices[a] == m_devices[b];
    }
    std::uint32_t DeviceIndex(std::size_t i) const { return m_devices[i]; }
    std::uint64_t Inode(std::size_t i) const { return m_inodes[i]; }
    // Every device a name was found on.
    std::vector<std::uint64_t> Devices() const;
    // The status Set(i) was given, with this size.
    FileStatus Status(std::size_t i, std::int64_t size) const;

private:
    static constexpr std::uint32_t kNotRegular = 0x80000000u;

    std::uint32_t DeviceIndexOf(std::uint64_t device, int thread);

    std::vector<std::uint64_t> m_inodes;
    std::vector<std::int64_t> m_mtimesNs;
    std::vector<std::int64_t> m_ctimesNs;
    std::vector<std::uint32_t> m_devices; // index into m_deviceIds, with kNotRegular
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
