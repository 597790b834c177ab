/*
 * Computes CRC-32 checksums of whole or sampled files and compares two files block by block. Each
 * checksum or comparison first takes a file's status and then opens the file with that same
 * status, which ties the size to the bytes read. Blocks pass through Fold, which uses carry-less
 * multiplication or lookup tables; both continue the same running register, so they can be mixed
 * within one buffer.
 */
#include "Crc32.h"

#include "Crc32Clmul.h"
#include "PathAt.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <sys/stat.h>

namespace {

// Highest power first, with the x^32 term left out. Bit-reflected it is 0xEDB88320, which is what
// m_table[0x80] holds.
constexpr std::uint32_t kPolynomial = 0x04C11DB7;

// Mirrors the lowest bits of value and drops those above: Reflect(1, 8) is 0x80.
std::uint32_t Reflect(std::uint32_t value, int bits) {
    std::uint32_t result = 0;
    for (int i = 0; i < bits; ++i)
        if (value & (1u << i))
            result |= 1u << (bits - 1 - i);
    return result;
}

// memcpy allows p any alignment. The first byte must land in the low bits, as the reflected
// register takes it first: 01 02 03 04 loads as 0x04030201.
std::uint32_t Load32(const unsigned char* p) {
    std::uint32_t value;
    std::memcpy(&value, p, sizeof value);
    if constexpr (std::endian::native == std::endian::big)
        value = __builtin_bswap32(value);
    return value;
}

void WriteSizeText(std::int64_t size, std::string& sizeText) {
    // The longest value takes 20 characters with its sign, so to_chars cannot run out of room. It
    // writes no terminator; the end comes from result.ptr.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, size);
    sizeText.assign(digits, result.ptr);
}

// CompareFiles' results: 1 identical, 0 different, -1 undecided.
int CompareResult(Comparison comparison) {
    switch (comparison) {
    case Comparison::Identical:
        return 1;
    case Comparison::Different:
        return 0;
    case Comparison::Undecided:
        break;
    }
    return -1;
}

} // namespace

std::string CrcText(std::uint32_t crc) {
    std::string text(kCrcTextLength, '0');
    // Fills from the right, low digit first, so leading zeros stay: 0x1A gives "0000001A". The
    // index is signed because the loop ends by going below zero.
    for (int i = kCrcTextLength - 1; i >= 0; --i, crc >>= 4)
        text[static_cast<std::size_t>(i)] = "0123456789ABCDEF"[crc & 0xF];
    return text;
}

CCrc32::CCrc32() : m_clmul(ClmulAvailable()) {
    // The bits of each index reversed into the top byte, shifted through the polynomial eight
    // times, and the result reversed: the reflected CRC-32 of IEEE 802.3 and zlib.
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t value = Reflect(i, 8) << 24;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 0x80000000u) ? (value << 1) ^ kPolynomial : value << 1;
        m_table[i] = Reflect(value, 32);
    }
    // Runs only once m_table is complete, since each step may look up any index. crc carries over
    // from slice to slice, each pass pushing one more zero byte through.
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
    // One step from 0xFFFFFFFF with byte 0 looks up entry 255 and gives 0x2DFD1072, whose
    // complement 0xD202EF8D is the CRC-32 of a single zero byte.
    for (std::size_t i = 0; i < size; ++i)
        crc = m_table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

std::uint32_t CCrc32::Fold(std::uint32_t crc, const unsigned char* data, std::size_t size) const {
    // FoldClmul loads 64 bytes before its first size test, so shorter input must go to the tables.
    // Of 100 bytes it takes 96, and FoldSliced gets the last 4.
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
        // The register is 32 bits wide, so it mixes into the first four bytes only.
        const std::uint32_t a = Load32(data) ^ crc;
        const std::uint32_t b = Load32(data + 4);
        const std::uint32_t c = Load32(data + 8);
        const std::uint32_t d = Load32(data + 12);
        // Each byte's table matches the number of bytes after it in the block: the first has 15
        // behind it and uses t[14], the last has none and uses m_table.
        crc = t[14][a & 0xFF] ^ t[13][(a >> 8) & 0xFF] ^ t[12][(a >> 16) & 0xFF] ^ t[11][a >> 24] ^
              t[10][b & 0xFF] ^ t[9][(b >> 8) & 0xFF] ^ t[8][(b >> 16) & 0xFF] ^ t[7][b >> 24] ^
              t[6][c & 0xFF] ^ t[5][(c >> 8) & 0xFF] ^ t[4][(c >> 16) & 0xFF] ^ t[3][c >> 24] ^
              t[2][d & 0xFF] ^ t[1][(d >> 8) & 0xFF] ^ t[0][(d >> 16) & 0xFF] ^ m_table[d >> 24];
        data += 16;
        size -= 16;
    }
    return FoldBytewise(crc, data, size);
}

long CCrc32::ReadBlock(CFileReader& file, unsigned char* buffer) const {
    return file.ReadBlock(buffer);
}

int CCrc32::GetFileStatus(const char* path, FileStatus& status) const {
    struct stat st;
    if (!StatPath(path, st))
        return 0;
    status = StatusOf(st);
    return 1;
}

int CCrc32::GetSizeText(const std::string& path, std::string& sizeText) const {
    FileStatus status;
    if (!GetFileStatus(path.c_str(), status))
        return 0;
    WriteSizeText(status.size, sizeText);
    return 1;
}

// The checksum of the file the status was just taken of; 0 when it cannot be opened, is no
// longer that file, a read fails or the run was stopped.
int CCrc32::ChecksumOf(const std::string& path, const FileStatus& status, bool sampled,
                       std::string& crcText) const {
    CFileReader file;
    if (!file.Open(path.c_str(), status))
        return 0;
    unsigned char buffer[kBlockSize];
    // Starting from all ones makes leading zero bytes count; a zero register would stay zero
    // through them.
    std::uint32_t crc = 0xFFFFFFFFu;
    if (!ReadChecksumBlocks(
            file, sampled, buffer,
            [this](CFileReader& f, unsigned char* b) { return ReadBlock(f, b); },
            [&](const unsigned char* b, std::size_t count) { crc = Fold(crc, b, count); }))
        return 0;
    // Reached only after every block was read, so a failure leaves crcText untouched.
    crcText = CrcText(~crc);
    return 1;
}

int CCrc32::GetFullCrc(const std::string& path, std::string& crcText, std::string& sizeText) const {
    FileStatus status;
    if (!GetFileStatus(path.c_str(), status))
        return 0;
    // Written before the reading starts, so sizeText is set even when the checksum then fails.
    WriteSizeText(status.size, sizeText);
    return ChecksumOf(path, status, false, crcText);
}

int CCrc32::GetSampledCrc(const std::string& path, std::string& crcText,
                          std::string& sizeText) const {
    FileStatus status;
    if (!GetFileStatus(path.c_str(), status))
        return 0;
    // At exactly 327680 bytes the two samples would already cover the whole file, so sampling
    // starts one byte above.
    if (status.size <= kSampleSize)
        return GetFullCrc(path, crcText, sizeText);
    WriteSizeText(status.size, sizeText);
    return ChecksumOf(path, status, true, crcText);
}

// Undecided is nonzero, so callers must compare the result with 1 rather than test it for truth.
int CCrc32::CompareFiles(const std::string& pathA, const std::string& pathB) const {
    FileStatus statusA, statusB;
    if (!GetFileStatus(pathA.c_str(), statusA) || !GetFileStatus(pathB.c_str(), statusB))
        return -1;
    // Unequal sizes settle the answer without opening either file.
    if (statusA.size != statusB.size)
        return 0;
    CFileReader a, b;
    if (!a.Open(pathA.c_str(), statusA) || !b.Open(pathB.c_str(), statusB))
        return -1;
    unsigned char bufferA[kBlockSize];
    unsigned char bufferB[kBlockSize];
    return CompareResult(
        CompareBlocks(a, b, bufferA, bufferB, [this](CFileReader& f, unsigned char* buffer) {
            return ReadBlock(f, buffer);
        }));
}
