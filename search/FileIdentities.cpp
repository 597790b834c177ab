#include "FileIdentities.h"

#include <algorithm>

CFileIdentities::CFileIdentities(std::size_t count, int threads)
    : m_inodes(count), m_mtimesNs(count), m_ctimesNs(count), m_devices(count, kNotRegular),
      m_last(static_cast<std::size_t>(threads)) {}

void CFileIdentities::Set(std::size_t i, const FileStatus& status, int thread) {
    m_inodes[i] = status.inode;
    m_mtimesNs[i] = status.mtimeNs;
    m_ctimesNs[i] = status.ctimeNs;
    m_devices[i] = DeviceIndexOf(status.device, thread) | (status.isRegular ? 0 : kNotRegular);
}

std::uint32_t CFileIdentities::DeviceIndexOf(std::uint64_t device, int thread) {
    LastDevice& last = m_last[static_cast<std::size_t>(thread)];
    if (last.index != kNotRegular && last.device == device)
        return last.index;
    std::lock_guard lock(m_deviceMutex);
    const auto at = std::find(m_deviceIds.begin(), m_deviceIds.end(), device);
    const auto index = static_cast<std::uint32_t>(at - m_deviceIds.begin());
    if (at == m_deviceIds.end())
        m_deviceIds.push_back(device);
    last.device = device;
    last.index = index;
    return index;
}

FileStatus CFileIdentities::Status(std::size_t i, std::int64_t size) const {
    FileStatus status;
    status.size = size;
    status.inode = m_inodes[i];
    status.mtimeNs = m_mtimesNs[i];
    status.ctimeNs = m_ctimesNs[i];
    status.isRegular = IsRegular(i);
    std::lock_guard lock(m_deviceMutex);
    status.device = m_deviceIds[m_devices[i] & ~kNotRegular];
    return status;
}

std::vector<std::uint64_t> CFileIdentities::Devices() const {
    std::lock_guard lock(m_deviceMutex);
    return m_deviceIds;
}
