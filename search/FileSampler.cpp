#include "FileSampler.h"

#include "FileDescriptor.h"
#include "SearchFlags.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t kBlockSize = CCrc32::kBlockSize;
constexpr int kSampleHalfBlocks = static_cast<int>(CCrc32::kSampleSize / 2 / kBlockSize);
constexpr off_t kTailOffset = -static_cast<off_t>(CCrc32::kSampleSize / 2);

// The caller has made sure the path named a regular file; O_NONBLOCK keeps a FIFO that has
// replaced it since from blocking the worker.
CFileDescriptor Open(const char* path) {
    int fd;
    do
        fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    return CFileDescriptor(fd);
}

// One block, retrying a read that a signal interrupted; -1 on failure.
ssize_t ReadBlock(int fd, unsigned char* buffer) {
    ssize_t got;
    do {
        got = ::read(fd, buffer, kBlockSize);
    } while (got < 0 && errno == EINTR);
    return got;
}

} // namespace

CFileSampler::CFileSampler(const CCrc32& crc)
    : m_crc(crc), m_bufferA(kBlockSize), m_bufferB(kBlockSize) {}

int CFileSampler::SampledCrc(const char* path, std::int64_t size, std::uint32_t& crc,
                             std::vector<unsigned char>* keep) {
    const CFileDescriptor fd = Open(path);
    if (!fd.IsOpen())
        return 0;
    const bool sampled = size > CCrc32::kSampleSize;
    if (sampled)
        keep = nullptr;
    std::uint32_t running = 0xFFFFFFFFu;
    for (int block = 0;; ++block) {
        if (!g_bSearchActive.load(std::memory_order_relaxed))
            return 0;
        const ssize_t got = ReadBlock(fd.Get(), m_bufferA.data());
        if (got < 0)
            return 0;
        running = m_crc.Fold(running, m_bufferA.data(), static_cast<std::size_t>(got));
        if (keep)
            keep->insert(keep->end(), m_bufferA.data(), m_bufferA.data() + got);
        if (static_cast<std::size_t>(got) < kBlockSize)
            break;
        if (!sampled)
            continue;
        if (block == kSampleHalfBlocks - 1 && ::lseek(fd.Get(), kTailOffset, SEEK_END) < 0)
            return 0;
        if (block + 1 >= 2 * kSampleHalfBlocks)
            break;
    }
    crc = ~running;
    return 1;
}

int CFileSampler::Compare(const char* pathA, const char* pathB) {
    const CFileDescriptor a = Open(pathA);
    if (!a.IsOpen())
        return -1;
    const CFileDescriptor b = Open(pathB);
    if (!b.IsOpen())
        return -1;
    for (;;) {
        if (!g_bSearchActive.load(std::memory_order_relaxed))
            return -1;
        const ssize_t gotA = ReadBlock(a.Get(), m_bufferA.data());
        const ssize_t gotB = gotA < 0 ? -1 : ReadBlock(b.Get(), m_bufferB.data());
        if (gotA < 0 || gotB < 0)
            return -1;
        // Both ends must come together: a file that grew or shrank since its size was read is
        // not called identical to the other just because one of them ended first.
        if (gotA != gotB)
            return -1;
        if (gotA == 0)
            return 1;
        if (std::memcmp(m_bufferA.data(), m_bufferB.data(), static_cast<std::size_t>(gotA)) != 0)
            return 0;
    }
}

int CFileSampler::FullHash(const char* path, std::int64_t size, ContentHash& hash) {
    const CFileDescriptor fd = Open(path);
    if (!fd.IsOpen())
        return 0;
    m_hasher.Reset();
    std::int64_t total = 0;
    for (;;) {
        if (!g_bSearchActive.load(std::memory_order_relaxed))
            return 0;
        const ssize_t got = ReadBlock(fd.Get(), m_bufferA.data());
        if (got < 0)
            return 0;
        total += got;
        if (total > size)
            return 0;
        m_hasher.Update(m_bufferA.data(), static_cast<std::size_t>(got));
        if (static_cast<std::size_t>(got) < kBlockSize)
            break;
    }
    if (total != size)
        return 0;
    hash = m_hasher.Digest();
    return 1;
}
