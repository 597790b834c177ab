/*
 * Packs the status of each name into a small record and rebuilds it on request. Set needs no lock
 * for the record, as one thread owns each name; the device table is shared, and a thread takes its
 * mutex when it meets a device other than its last. Indexes stay valid because the table is only
 * appended to.
 */
#include "FileIdentities.h"

#include <algorithm>

CFileIdentities::CFileIdentities(std::size_t count, int threads)
    : m_files(count), m_last(static_cast<std::size_t>(threads)) {}

void CFileIdentities::Set(std::size_t i, const FileStatus& status, int thread) {
    Identity& file = m_files[i];
    file.inode = status.inode;
    file.mtimeNs = status.mtimeNs;
    file.ctimeNs = status.ctimeNs;
    file.device = DeviceIndexOf(status.device, thread) | (status.isRegular ? 0 : kNotRegular);
}

std::uint32_t CFileIdentities::DeviceIndexOf(std::uint64_t device, int thread) {
    LastDevice& last = m_last[static_cast<std::size_t>(thread)];
    // An index of kNotRegular means this thread has looked up nothing yet; without this test,
    // device 0 would match the blank entry.
    if (last.index != kNotRegular && last.device == device)
        return last.index;
    std::lock_guard lock(m_deviceMutex);
    const auto at = std::find(m_deviceIds.begin(), m_deviceIds.end(), device);
    // Taken before push_back, which may invalidate the iterator. For a new device it equals the
    // old size, the very place push_back fills.
    const auto index = static_cast<std::uint32_t>(at - m_deviceIds.begin());
    if (at == m_deviceIds.end())
        m_deviceIds.push_back(device);
    last.device = device;
    last.index = index;
    return index;
}

FileStatus CFileIdentities::Status(std::size_t i, std::int64_t size) const {
    const Identity& file = m_files[i];
    FileStatus status;
    status.size = size;
    status.inode = file.inode;
    status.mtimeNs = file.mtimeNs;
    status.ctimeNs = file.ctimeNs;
    status.isRegular = IsRegular(i);
    std::lock_guard lock(m_deviceMutex);
    status.device = m_deviceIds[file.device & ~kNotRegular];
    return status;
}

std::vector<std::uint64_t> CFileIdentities::Devices() const {
    std::lock_guard lock(m_deviceMutex);
    return m_deviceIds;
}
