/*
 * Each call opens its files afresh against their statuses, then folds, compares or hashes their
 * blocks. The buffers and the hasher belong to the object and are reused, so one object serves one
 * thread at a time. A checksum or hash is handed out only once every read has succeeded.
 */
#include "FileSampler.h"

#include "FileReader.h"

namespace {

long Read(CFileReader& file, unsigned char* buffer) {
    return file.ReadBlock(buffer);
}

} // namespace

// compareChunk must be at least CFileReader::kBlockSize, since SampledCrc and FullHash read whole
// blocks into m_bufferA. The table is held by reference and must outlive the sampler.
CFileSampler::CFileSampler(const CCrc32& crc, std::size_t compareChunk)
    : m_crc(crc), m_compareChunk(compareChunk), m_bufferA(compareChunk), m_bufferB(compareChunk) {}

bool CFileSampler::SampledCrc(const char* path, const FileStatus& status, std::uint32_t& crc,
                              std::vector<unsigned char>* keep) {
    CFileReader file;
    if (!file.Open(path, status))
        return false;
    // A file of 327680 bytes is still read whole. With one byte more, only its first and last
    // 163840 bytes are read, which could not stand in for the file later, so nothing is kept.
    const bool sampled = status.size > CFileReader::kSampleSize;
    if (sampled)
        keep = nullptr;
    std::uint32_t running = 0xFFFFFFFFu;
    if (!ReadChecksumBlocks(file, sampled, m_bufferA.data(), Read,
                            [&](const unsigned char* block, std::size_t count) {
                                running = m_crc.Fold(running, block, count);
                                if (keep)
                                    keep->insert(keep->end(), block, block + count);
                            }))
        return false;
    crc = ~running;
    return true;
}

Comparison CFileSampler::Compare(const char* pathA, const FileStatus& statusA, const char* pathB,
                                 const FileStatus& statusB) {
    CFileReader a, b;
    if (!a.Open(pathA, statusA) || !b.Open(pathB, statusB))
        return Comparison::Undecided;
    return CompareBlocks(a, b, m_bufferA.data(), m_bufferB.data(),
                         [this](CFileReader& file, unsigned char* buffer) {
                             return file.Read(buffer, m_compareChunk);
                         });
}

bool CFileSampler::FullHash(const char* path, const FileStatus& status, ContentHash& hash) {
    CFileReader file;
    if (!file.Open(path, status))
        return false;
    // An earlier call that failed midway leaves the hasher partly fed.
    m_hasher.Reset();
    std::int64_t total = 0;
    for (;;) {
        const long count = file.ReadBlock(m_bufferA.data());
        if (count < 0)
            return false;
        total += count;
        m_hasher.Update(m_bufferA.data(), static_cast<std::size_t>(count));
        // A file of 32768 bytes takes three reads, the last of 0 bytes.
        if (static_cast<std::size_t>(count) < CFileReader::kBlockSize)
            break;
    }
    // Shorter than its recorded size: it changed since it was sized.
    if (total != status.size)
        return false;
    hash = m_hasher.Digest();
    return true;
}
