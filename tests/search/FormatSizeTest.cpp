#include "FormatSize.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

struct SizeCase {
    std::int64_t bytes;
    const char* text;
};

class FormatSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(FormatSizeTest, PicksUnitOnTheUnscaledValue) {
    EXPECT_EQ(FormatSize(GetParam().bytes), GetParam().text);
}

constexpr std::int64_t kKB = 1024;
constexpr std::int64_t kMB = kKB * 1024;
constexpr std::int64_t kGB = kMB * 1024;
constexpr std::int64_t kTB = kGB * 1024;

INSTANTIATE_TEST_SUITE_P(
    Thresholds, FormatSizeTest,
    testing::Values(SizeCase{0, "0.00 bytes"}, SizeCase{1, "1.00 bytes"},
                    SizeCase{1023, "1023.00 bytes"}, SizeCase{kKB, "1.00 KB"},
                    SizeCase{1536, "1.50 KB"}, SizeCase{kMB - 1, "1024.00 KB"},
                    SizeCase{kMB, "1.00 MB"}, SizeCase{123456789, "117.74 MB"},
                    SizeCase{kGB - 1, "1024.00 MB"}, SizeCase{kGB, "1.00 GB"},
                    SizeCase{kTB - 1, "1024.00 GB"}, SizeCase{kTB, "1.00 TB"},
                    SizeCase{kTB * 1024, "1024.00 TB"}, SizeCase{-5, "-5.00 bytes"},
                    // Negative counts never reach a larger unit.
                    SizeCase{-kGB, "-1073741824.00 bytes"},
                    SizeCase{std::numeric_limits<std::int64_t>::max(), "8388608.00 TB"}));

} // namespace
