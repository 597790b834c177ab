#include "Crc32.h"

#include "Crc32Clmul.h"
#include "FileDescriptor.h"
#include "SearchFlags.h"

#include <bit>
#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::uint32_t kPolynomial = 0x04C11DB7;
constexpr int kSampleBlocks = 20;
// After this many blocks the read jumps to the last half of the sample.
constexpr int kHeadBlocks = 10;
constexpr off_t kTailBytes = static_cast<off_t>(CCrc32::kBlockSize) * kHeadBlocks;

std::uint32_t Reflect(std::uint32_t value, int bits) {
    std::uint32_t result = 0;
    for (int i = 0; i < bits; ++i)
        if (value & (1u << i))
            result |= 1u << (bits - 1 - i);
    return result;
}

std::uint32_t Load32(const unsigned char* p) {
    std::uint32_t value;
    std::memcpy(&value, p, sizeof value);
    if constexpr (std::endian::native == std::endian::big)
        value = __builtin_bswap32(value);
    return value;
}

void WriteSizeText(std::int64_t size, std::string& sizeText) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, size);
    sizeText.assign(digits, result.ptr);
}

void WriteCrcText(std::uint32_t crc, std::string& crcText) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08" PRIX32, crc);
    crcText.assign(hex, 8);
}

// Only regular files are read. O_NONBLOCK keeps a FIFO that replaced a file after its status
// was taken from blocking the worker in open or read; it changes nothing for regular files.
CFileDescriptor OpenForReading(const std::string& path, const struct stat& st) {
    if (!S_ISREG(st.st_mode))
        return CFileDescriptor();
    int fd;
    do
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    return CFileDescriptor(fd);
}

bool SearchActive() {
    return g_bSearchActive.load(std::memory_order_relaxed) != 0;
}

} // namespace

CCrc32::CCrc32() : m_clmul(ClmulAvailable()) {
    // The bits of each index reversed into the top byte, shifted through the polynomial eight
    // times, and the result reversed: the reflected CRC-32 of IEEE 802.3 and zlib.
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t value = Reflect(i, 8) << 24;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 0x80000000u) ? (value << 1) ^ kPolynomial : value << 1;
        m_table[i] = Reflect(value, 32);
    }
    for (int i = 0; i < 256; ++i) {
        std::uint32_t crc = m_table[i];
        for (auto& slice : m_slices) {
            crc = (crc >> 8) ^ m_table[crc & 0xFF];
            slice[i] = crc;
        }
    }
}

std::uint32_t CCrc32::FoldBytewise(std::uint32_t crc, const unsigned char* data,
                                   std::size_t size) const {
    for (std::size_t i = 0; i < size; ++i)
        crc = m_table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

std::uint32_t CCrc32::Fold(std::uint32_t crc, const unsigned char* data, std::size_t size) const {
    if (m_clmul && size >= 64) {
        const std::size_t wide = size & ~std::size_t{15};
        crc = FoldClmul(crc, data, wide);
        data += wide;
        size -= wide;
    }
    return FoldSliced(crc, data, size);
}

std::uint32_t CCrc32::FoldSliced(std::uint32_t crc, const unsigned char* data,
                                 std::size_t size) const {
    const auto& t = m_slices;
    while (size >= 16) {
        const std::uint32_t a = Load32(data) ^ crc;
        const std::uint32_t b = Load32(data + 4);
        const std::uint32_t c = Load32(data + 8);
        const std::uint32_t d = Load32(data + 12);
        crc = t[14][a & 0xFF] ^ t[13][(a >> 8) & 0xFF] ^ t[12][(a >> 16) & 0xFF] ^ t[11][a >> 24] ^
              t[10][b & 0xFF] ^ t[9][(b >> 8) & 0xFF] ^ t[8][(b >> 16) & 0xFF] ^ t[7][b >> 24] ^
              t[6][c & 0xFF] ^ t[5][(c >> 8) & 0xFF] ^ t[4][(c >> 16) & 0xFF] ^ t[3][c >> 24] ^
              t[2][d & 0xFF] ^ t[1][(d >> 8) & 0xFF] ^ t[0][(d >> 16) & 0xFF] ^ m_table[d >> 24];
        data += 16;
        size -= 16;
    }
    return FoldBytewise(crc, data, size);
}

long CCrc32::ReadBlock(int fd, unsigned char* buffer) const {
    // A read may return less than asked without being at the end (a signal, some file
    // systems); only a read of 0 is the end, so a short block means the end of the file.
    std::size_t filled = 0;
    while (filled < kBlockSize) {
        const ssize_t count = ::read(fd, buffer + filled, kBlockSize - filled);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    return static_cast<long>(filled);
}

int CCrc32::GetFileStatus(const char* path, FileStatus& status) const {
    struct stat st;
    if (::stat(path, &st) != 0)
        return 0;
    status.size = st.st_size;
    status.device = st.st_dev;
    status.inode = st.st_ino;
    status.mtimeNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    status.isRegular = S_ISREG(st.st_mode);
    return 1;
}

int CCrc32::GetSizeText(const std::string& path, std::string& sizeText) const {
    FileStatus status;
    if (!GetFileStatus(path.c_str(), status))
        return 0;
    WriteSizeText(status.size, sizeText);
    return 1;
}

// Folds the file's blocks into crc: every block up to the short one that ends the file or,
// when sampling, the first kHeadBlocks and then the last kHeadBlocks. 1 when done, 0 when the
// run was stopped or a read failed.
int CCrc32::FoldBlocks(int fd, bool sampled, std::uint32_t& crc) const {
    unsigned char buffer[kBlockSize];
    for (std::int64_t block = 0; !sampled || block < kSampleBlocks; ++block) {
        if (!SearchActive())
            return 0;
        const long count = ReadBlock(fd, buffer);
        if (count < 0)
            return 0;
        crc = Fold(crc, buffer, static_cast<std::size_t>(count));
        if (static_cast<std::size_t>(count) < kBlockSize)
            break;
        if (sampled && block == kHeadBlocks - 1 && ::lseek(fd, -kTailBytes, SEEK_END) < 0)
            return 0;
    }
    return 1;
}

int CCrc32::GetFullCrc(const std::string& path, std::string& crcText, std::string& sizeText) const {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return 0;
    WriteSizeText(st.st_size, sizeText);
    CFileDescriptor fd = OpenForReading(path, st);
    std::uint32_t crc = 0xFFFFFFFFu;
    if (!fd.IsOpen() || !FoldBlocks(fd.Get(), false, crc))
        return 0;
    WriteCrcText(~crc, crcText);
    return 1;
}

int CCrc32::GetSampledCrc(const std::string& path, std::string& crcText,
                          std::string& sizeText) const {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return 0;
    if (st.st_size <= kSampleSize)
        return GetFullCrc(path, crcText, sizeText);
    WriteSizeText(st.st_size, sizeText);
    CFileDescriptor fd = OpenForReading(path, st);
    std::uint32_t crc = 0xFFFFFFFFu;
    if (!fd.IsOpen() || !FoldBlocks(fd.Get(), true, crc))
        return 0;
    WriteCrcText(~crc, crcText);
    return 1;
}

int CCrc32::CompareFiles(const std::string& pathA, const std::string& pathB) const {
    struct stat stA, stB;
    if (::stat(pathA.c_str(), &stA) != 0 || ::stat(pathB.c_str(), &stB) != 0)
        return -1;
    if (stA.st_size != stB.st_size)
        return 0;
    CFileDescriptor fdA = OpenForReading(pathA, stA);
    if (!fdA.IsOpen())
        return -1;
    CFileDescriptor fdB = OpenForReading(pathB, stB);
    if (!fdB.IsOpen())
        return -1;
    if (!SearchActive())
        return -1;
    unsigned char bufferA[kBlockSize];
    unsigned char bufferB[kBlockSize];
    for (;;) {
        const long countA = ReadBlock(fdA.Get(), bufferA);
        if (countA < 0)
            return -1;
        const long countB = ReadBlock(fdB.Get(), bufferB);
        if (countB < 0)
            return -1;
        // Unequal counts are tested before the end: one file ending while the other still
        // gives bytes means one changed since its size was read, which proves nothing equal.
        if (countA != countB)
            return -1;
        if (countA == 0)
            return 1;
        if (!SearchActive())
            return -1;
        if (std::memcmp(bufferA, bufferB, static_cast<std::size_t>(countA)) != 0)
            return 0;
        if (!SearchActive())
            return -1;
    }
}
