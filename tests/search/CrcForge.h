#pragma once

#include "Crc32.h"

#include <cstdint>
#include <string>

// The same bytes with their last four replaced so that the CRC-32 of the whole is crc. The
// checksum is linear, and each table entry has its own top byte, so the four bytes follow
// from the target by running the checksum backwards. Files of one size and one checksum with
// any other bytes can be planted so.
inline std::string WithCrc(std::string bytes, std::uint32_t crc) {
    static const CCrc32 checksum;
    const std::uint32_t* table = checksum.Table();
    std::uint8_t byTopByte[256];
    for (int i = 0; i < 256; ++i)
        byTopByte[table[i] >> 24] = static_cast<std::uint8_t>(i);
    const std::size_t body = bytes.size() - 4;
    std::uint8_t index[4];
    std::uint32_t state = ~crc;
    for (int k = 3; k >= 0; --k) {
        index[k] = byTopByte[state >> 24];
        state = (state ^ table[index[k]]) << 8;
    }
    state = checksum.Fold(0xFFFFFFFFu, reinterpret_cast<const unsigned char*>(bytes.data()), body);
    for (int k = 0; k < 4; ++k) {
        const auto b = static_cast<std::uint8_t>((state ^ index[k]) & 0xFF);
        bytes[body + static_cast<std::size_t>(k)] = static_cast<char>(b);
        state = table[(state ^ b) & 0xFF] ^ (state >> 8);
    }
    return bytes;
}
