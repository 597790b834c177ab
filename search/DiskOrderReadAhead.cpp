#include "DiskOrderReadAhead.h"

#include "FileReader.h"
#include "SearchFlags.h"
#include "ThreadSchedule.h"

#include <algorithm>
#include <chrono>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <new>
#include <sys/ioctl.h>
#include <system_error>
#include <tuple>
#include <vector>

namespace {

// How often a reader waiting on the read-ahead looks at the stop flag, which nothing signals.
constexpr std::chrono::milliseconds kStopPoll{20};

// Where a file lies: its device, then (when the file system tells) its first extent's offset
// on that device, else its inode, which most file systems place near its data.
struct Placement {
    std::uint64_t device;
    bool unmapped;
    std::uint64_t offset;
    std::uint32_t k;
    const char* path;
    FileStatus expected;

    bool operator<(const Placement& other) const {
        return std::tie(device, unmapped, offset, k) <
               std::tie(other.device, other.unmapped, other.offset, other.k);
    }
};

// The physical offset of the file's first extent, or false where the file system does not map
// its files (or the file has no blocks yet).
bool FirstExtent(int fd, std::uint64_t& offset) {
    alignas(fiemap) unsigned char request[sizeof(fiemap) + sizeof(fiemap_extent)] = {};
    auto* map = reinterpret_cast<fiemap*>(request);
    map->fm_length = FIEMAP_MAX_OFFSET;
    map->fm_extent_count = 1;
    if (::ioctl(fd, FS_IOC_FIEMAP, map) != 0 || map->fm_mapped_extents == 0 ||
        (map->fm_extents[0].fe_flags & FIEMAP_EXTENT_UNKNOWN) != 0)
        return false;
    offset = map->fm_extents[0].fe_physical;
    return true;
}

} // namespace

CDiskOrderReadAhead::CDiskOrderReadAhead(std::uint32_t count, Target target, int helperNice)
    : m_count(count), m_target(std::move(target)) {
    // Without a thread of its own (or, in Run, without memory for a window) it reads nothing
    // ahead, and the reader reads every file from disk itself, as it would anyway.
    try {
        m_thread = std::thread([this, helperNice] { Run(helperNice); });
    } catch (const std::system_error&) {
        m_ended = true;
    }
}

CDiskOrderReadAhead::~CDiskOrderReadAhead() {
    m_quit.store(true);
    {
        std::lock_guard lock(m_mutex);
        m_changed.notify_all();
    }
    if (m_thread.joinable())
        m_thread.join();
}

void CDiskOrderReadAhead::Await(std::uint32_t k) {
    std::unique_lock lock(m_mutex);
    if (m_awaited != k) {
        m_awaited = k;
        m_changed.notify_all();
    }
    while (k >= m_done && !m_ended && SearchActive())
        m_changed.wait_for(lock, kStopPoll);
}

void CDiskOrderReadAhead::Run(int helperNice) {
    MakeThreadNicer(helperNice);
    std::uint32_t previous = 0; // where the window before began
    for (std::uint32_t begin = 0; begin < m_count;) {
        {
            std::unique_lock lock(m_mutex);
            while (m_awaited < previous && !m_quit.load() && SearchActive())
                m_changed.wait_for(lock, kStopPoll);
        }
        if (m_quit.load() || !SearchActive())
            break;
        std::uint32_t end;
        try {
            end = ReadWindow(begin);
        } catch (const std::bad_alloc&) {
            break;
        }
        std::lock_guard lock(m_mutex);
        m_done = end;
        m_changed.notify_all();
        previous = begin;
        begin = end;
    }
    std::lock_guard lock(m_mutex);
    m_ended = true;
    m_changed.notify_all();
}

// Finds where the window's files lie, visiting them in inode order (the order their inodes
// lie in), then reads them in that order on disk. A file that is not the one the size pass
// saw is not read: matching finds out for itself.
std::uint32_t CDiskOrderReadAhead::ReadWindow(std::uint32_t begin) {
    std::vector<Placement> files;
    std::int64_t bytes = 0;
    std::uint32_t end = begin;
    for (; end < m_count && end - begin < kMostFiles; ++end) {
        Placement file{0, true, 0, end, nullptr, {}};
        if (!m_target(end, file.path, file.expected))
            continue;
        bytes += std::min(file.expected.size, CFileReader::kSampleSize);
        if (bytes > kMostBytes && end > begin)
            break;
        file.device = file.expected.device;
        file.offset = file.expected.inode;
        files.push_back(file);
    }
    std::sort(files.begin(), files.end());
    for (Placement& file : files) {
        if (m_quit.load() || !SearchActive())
            return end;
        CFileReader reader;
        if (reader.Open(file.path, file.expected) && FirstExtent(reader.Descriptor(), file.offset))
            file.unmapped = false;
    }
    std::sort(files.begin(), files.end());
    std::vector<unsigned char> buffer(CFileReader::kBlockSize);
    for (const Placement& file : files) {
        if (m_quit.load())
            return end;
        CFileReader reader;
        if (reader.Open(file.path, file.expected))
            ReadChecksumBlocks(
                reader, file.expected.size > CFileReader::kSampleSize, buffer.data(),
                [this](CFileReader& from, unsigned char* into) {
                    return m_quit.load() ? -1 : from.ReadBlock(into);
                },
                [](const unsigned char*, std::size_t) {});
    }
    return end;
}
