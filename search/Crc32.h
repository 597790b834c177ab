#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The checksum object of the search: the CRC-32 table and the file operations built on it.
// Every operation opens and closes its own descriptors; none keeps state between calls.
// The reading loops stop when g_bSearchActive is cleared.
class CCrc32 {
public:
    CCrc32();

    // 1 and the size as decimal text, or 0 with sizeText untouched.
    int GetSizeText(const std::string& path, std::string& sizeText) const;
    // 1 with the CRC text (8 upper-case hex digits); sizeText is written once the size is known.
    int GetFullCrc(const std::string& path, std::string& crcText, std::string& sizeText) const;
    // As GetFullCrc, but a file over 327680 bytes is checksummed over its first and last
    // 163840 bytes only.
    int GetSampledCrc(const std::string& path, std::string& crcText, std::string& sizeText) const;
    // 1 identical, 0 different, -1 undecided (missing, unreadable, stopped).
    int CompareFiles(const std::string& pathA, const std::string& pathB) const;

    // Folds bytes into a running (not yet complemented) checksum.
    std::uint32_t Fold(std::uint32_t crc, const unsigned char* data, std::size_t size) const;
    const std::uint32_t* Table() const { return m_table; }

private:
    std::uint32_t m_table[256];
};
