// Size limits as typed: bytes, or K, M, G, T in either case for powers of 1024; nothing else.
#include "SizeText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

// One row of the table: name becomes part of the test's name, so it must be unique and made of
// letters and digits; an empty size means the text is refused.
struct SizeCase {
    const char* name;
    std::string text;
    std::optional<std::int64_t> size;
};

class SizeText : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeText, ReadsWholeNumbersWithBinarySuffixes) {
    // An empty optional equals only another empty one, so this one comparison covers both accepted
    // and refused texts.
    EXPECT_EQ(ParseSizeText(GetParam().text), GetParam().size) << GetParam().text;
}

constexpr std::int64_t kLargestSize = INT64_MAX;

// The limit is 2^63 - 1. With T standing for 2^40, 8388607T is (2^23 - 1) * 2^40 and fits, while
// 8388608T is exactly 2^63 and must be refused, not wrapped. The ll suffixes keep the larger
// shifts out of int.
INSTANTIATE_TEST_SUITE_P(
    Table, SizeText,
    ::testing::Values(
        SizeCase{"Zero", "0", 0}, SizeCase{"Bytes", "4096", 4096},
        SizeCase{"LeadingZeros", "007", 7}, SizeCase{"KiB", "10K", 10240},
        SizeCase{"LowerCase", "10k", 10240}, SizeCase{"MiB", "3M", 3 << 20},
        SizeCase{"GiB", "2g", 2ll << 30}, SizeCase{"TiB", "5T", 5ll << 40},
        SizeCase{"Largest", "9223372036854775807", kLargestSize},
        SizeCase{"LargestInTiB", "8388607T", 8388607ll << 40},
        SizeCase{"TooLarge", "9223372036854775808", std::nullopt},
        SizeCase{"TooLargeInTiB", "8388608T", std::nullopt}, SizeCase{"Empty", "", std::nullopt},
        SizeCase{"SuffixAlone", "K", std::nullopt}, SizeCase{"Negative", "-1", std::nullopt},
        SizeCase{"Plus", "+1", std::nullopt}, SizeCase{"Fraction", "1.5M", std::nullopt},
        SizeCase{"WithB", "10KB", std::nullopt}, SizeCase{"ByteSuffix", "10B", std::nullopt},
        SizeCase{"Space", "10 K", std::nullopt}, SizeCase{"LeadingSpace", " 10", std::nullopt},
        SizeCase{"Hex", "0x10", std::nullopt}, SizeCase{"DecimalSuffix", "10KiB", std::nullopt},
        SizeCase{"TwoSuffixes", "1KK", std::nullopt}, SizeCase{"OtherLetter", "1P", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
