#pragma once

#include "FileReader.h"
#include "FileStatus.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A checksum as it is shown and kept: 8 upper-case hex digits.
constexpr std::size_t kCrcTextLength = 8;
std::string CrcText(std::uint32_t crc);

// The checksum object of the search: the CRC-32 table and the file operations built on it.
// Every operation opens and closes its own descriptors; none keeps state between calls.
// Files are read through CFileReader, as the status query of the same call saw them; the
// reading loops stop when g_bSearchActive is cleared.
class CCrc32 {
public:
    static constexpr std::size_t kBlockSize = CFileReader::kBlockSize;
    static constexpr std::int64_t kSampleSize = CFileReader::kSampleSize;

    CCrc32();
    virtual ~CCrc32() = default;

    // 1 and the status of the file path (of any length) names, symbolic links followed, or 0.
    int GetFileStatus(const char* path, FileStatus& status) const;
    // 1 and the size as decimal text, or 0 with sizeText untouched.
    int GetSizeText(const std::string& path, std::string& sizeText) const;
    // 1 with the CRC text (8 upper-case hex digits); sizeText is written once the size is known.
    int GetFullCrc(const std::string& path, std::string& crcText, std::string& sizeText) const;
    // As GetFullCrc, but a file over 327680 bytes is checksummed over its first and last
    // 163840 bytes only.
    int GetSampledCrc(const std::string& path, std::string& crcText, std::string& sizeText) const;
    // 1 identical, 0 different, -1 undecided (missing, unreadable, changed, stopped).
    int CompareFiles(const std::string& pathA, const std::string& pathB) const;

    // Folds bytes into a running (not yet complemented) checksum.
    std::uint32_t Fold(std::uint32_t crc, const unsigned char* data, std::size_t size) const;
    const std::uint32_t* Table() const { return m_table; }

protected:
    // One block of the file, as CFileReader::ReadBlock gives it. Virtual so that a test can
    // clear the stop flag at an exact block boundary; no timing could do that deterministically.
    virtual long ReadBlock(CFileReader& file, unsigned char* buffer) const;

private:
    int ChecksumOf(const std::string& path, const FileStatus& status, bool sampled,
                   std::string& crcText) const;
    std::uint32_t FoldBytewise(std::uint32_t crc, const unsigned char* data,
                               std::size_t size) const;

    std::uint32_t FoldSliced(std::uint32_t crc, const unsigned char* data, std::size_t size) const;

    std::uint32_t m_table[256];
    // m_slices[k][i]: the table entry for byte i followed by k + 1 zero bytes, so that 16
    // bytes fold with 16 independent lookups.
    std::uint32_t m_slices[15][256];
    // Whether this processor has carry-less multiplication, which folds far faster.
    bool m_clmul;
};
