/*
 * Checks the text made from byte counts: two decimals, a point whatever the locale, and units
 * stepping by 1024 from bytes up to TB. A table with values on both sides of each threshold feeds
 * one parameterized test. A second test repeats some sizes, and whole status lines that contain
 * sizes, under a locale that writes a comma.
 */
#include "FormatSize.h"

#include "CommaLocale.h"
#include "CoreTexts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace {

struct SizeCase {
    std::int64_t bytes;
    const char* text;
};

class FormatSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(FormatSizeTest, PicksUnitOnTheUnscaledValue) {
    EXPECT_EQ(FormatSize(GetParam().bytes), GetParam().text);
}

// Typed as 64 bits so that the products fit: kTB is 2^40, beyond a 32-bit int.
constexpr std::int64_t kKB = 1024;
constexpr std::int64_t kMB = kKB * 1024;
constexpr std::int64_t kGB = kMB * 1024;
constexpr std::int64_t kTB = kGB * 1024;

// The unit is chosen from the byte count, before rounding: kMB - 1 is still below kMB, so it is
// divided by 1024 to about 1023.999 and printed as 1024.00 KB. TB is the last unit, so the largest
// count, 2^63 - 1, comes out as 8388608.00 TB.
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

// The window runs under the user's locale; a German one must not turn the point into a comma,
// neither in the size itself nor in the lines that show it.
TEST(FormatSizeLocale, KeepsThePointUnderACommaLocale) {
    // Must be made before the array below and outlive its filling, as that is when the texts are
    // formatted.
    const CommaLocale locale;
    if (!locale.Active())
        GTEST_SKIP() << CommaLocale::Missing();
    const std::pair<std::string, std::string> cases[] = {
        {FormatSize(6), "6.00 bytes"},
        {FormatSize(123456789), "117.74 MB"},
        {FormatSize(-kGB), "-1073741824.00 bytes"},
        {StatusSummary(1, 1536, 0, 2, 1),
         " Duplicate Files: 1, Wasted Space: 1.50 KB, Unaccessable: 0, Total Files: 2, Total "
         "Directories: 1"},
        {StatusSummaryWithEmpty(1, 6, 1, 0, 3, 1),
         " Duplicate Files: 1, Wasted Space: 6.00 bytes, Empty Files: 1, Unaccessable: 0, Total "
         "Files: 3, Total Directories: 1"},
        {StatusDuplicatesDeleted(1, kMB, 0),
         "Duplicates Deleted: 1, Wasted Space: 1.00 MB, Unaccessable Files: 0"},
        {StatusOriginalsDeleted(1, kGB + kGB / 2),
         "Orginal Files Deleted: 1, Wasted Space: 1.50 GB"},
        {StatusDeleteAllDone(2, kTB, 0),
         "Duplicates Deleted: 2, Wasted Space: 1.00 TB Unaccessable Files: 0"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

} // namespace
