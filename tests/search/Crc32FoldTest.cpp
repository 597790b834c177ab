#include "Crc32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// The reflected CRC-32 one bit at a time, with no table: an independent reference.
std::uint32_t BitwiseCrc(const unsigned char* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

TEST(Crc32Table, IsTheStandardTable) {
    const CCrc32 crc;
    EXPECT_EQ(crc.Table()[0], 0u);
    EXPECT_EQ(crc.Table()[1], 0x77073096u);
    EXPECT_EQ(crc.Table()[255], 0x2D02EF8Du);
    // Built the other common way, shifting right through the reflected polynomial.
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t entry = i;
        for (int bit = 0; bit < 8; ++bit)
            entry = (entry & 1) ? (entry >> 1) ^ 0xEDB88320u : entry >> 1;
        EXPECT_EQ(crc.Table()[i], entry) << i;
    }
}

TEST(Crc32Fold, KnownTexts) {
    const CCrc32 crc;
    const struct {
        const char* text;
        std::uint32_t expected;
    } cases[] = {{"", 0x00000000u}, {"abc", 0x352441C2u}, {"123456789", 0xCBF43926u}};
    for (const auto& c : cases) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(c.text);
        EXPECT_EQ(~crc.Fold(0xFFFFFFFFu, bytes, std::char_traits<char>::length(c.text)), c.expected)
            << c.text;
    }
}

// The wide fold must give the one-byte-at-a-time CRC at every length and alignment, and in
// any split of the input into pieces.
TEST(Crc32Fold, EqualsBitwiseAtEveryLengthAndAlignment) {
    const CCrc32 crc;
    std::mt19937 random(12345);
    std::vector<unsigned char> bytes(4096 + 64);
    for (auto& b : bytes)
        b = static_cast<unsigned char>(random());
    for (std::size_t offset = 0; offset < 16; ++offset)
        for (std::size_t size : {0,  1,  3,  15, 16,  17,  31,  32,  33,   63,
                                 64, 65, 79, 80, 127, 128, 129, 255, 1000, 4096}) {
            const unsigned char* data = bytes.data() + offset;
            ASSERT_EQ(~crc.Fold(0xFFFFFFFFu, data, size), BitwiseCrc(data, size))
                << "offset " << offset << " size " << size;
        }
    for (std::size_t split : {1, 7, 16, 100, 4095}) {
        const std::uint32_t first = crc.Fold(0xFFFFFFFFu, bytes.data(), split);
        EXPECT_EQ(~crc.Fold(first, bytes.data() + split, 4096 - split),
                  BitwiseCrc(bytes.data(), 4096))
            << "split " << split;
    }
}

} // namespace
