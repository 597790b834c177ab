#include "PathOverlap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct OverlapCase {
    const char* name;
    std::string stored;
    std::string added;
    bool overlaps;
};

class PathOverlapCases : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(PathOverlapCases, FollowsTheContainmentRule) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(PathsOverlap(c.added, c.stored), c.overlaps) << c.added << " vs " << c.stored;
}

// The byte 0xC3 alone and 0xFF are not UTF-8: they stay bytes of their own.
INSTANTIATE_TEST_SUITE_P(
    Table, PathOverlapCases,
    ::testing::Values(OverlapCase{"LongerContainsStored", "/srv/a", "/srv/ab", true},
                      OverlapCase{"StoredContainsShorter", "/srv/ab", "/srv/a", true},
                      OverlapCase{"EqualAfterLowering", "/srv/Data", "/SRV/DATA", true},
                      OverlapCase{"TrailingSlash", "/srv/Data", "/srv/Data/", true},
                      OverlapCase{"SameNameOtherParent", "/mnt/a/Music", "/mnt/b/Music", false},
                      OverlapCase{"RelativeInsideStored", "/home/u/Work/Docs", "Docs", true},
                      OverlapCase{"ContainedNotAtStart", "/data", "/home/x/data", true},
                      OverlapCase{"Unrelated", "/srv/one", "/srv/two", false},
                      OverlapCase{"Utf8Lowered", "/srv/ÄRGER", "/srv/ärger", true},
                      OverlapCase{"GreekLowered", "/srv/ΣΟΦΙΑ", "/srv/σοφια", true},
                      OverlapCase{"CyrillicDistinct", "/srv/Дом", "/srv/Дым", false},
                      // "é" is C3 A9; the single byte A9 must not match inside it.
                      OverlapCase{"NoMatchInsideCharacter", "/srv/caf\xC3\xA9", "\xA9", false},
                      OverlapCase{"InvalidBytesCompareExactly", "/srv/\xFF\xFE", "/srv/\xFF\xFE",
                                  true},
                      OverlapCase{"InvalidBytesNotLowered", "/srv/\xC3", "/srv/\xE3", false},
                      OverlapCase{"StrayByteStillMatches", "/srv/x\xC3", "\xC3", true}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

TEST(PathOverlap, LowerPathKeepsNonLetters) {
    EXPECT_EQ(LowerPath("/Srv/ÄÖÜ 12_\xFF"), "/srv/äöü 12_\xFF");
}

TEST(PathOverlap, FindOverlapStopsAtFirstStoredPath) {
    const std::vector<std::string> stored{"/x/One", "/y/two", "/x/One/Sub"};
    EXPECT_EQ(FindOverlap("/X/one/sub/deeper", stored), 0u);
    EXPECT_EQ(FindOverlap("/y/TWO", stored), 1u);
    EXPECT_FALSE(FindOverlap("/z", stored).has_value());
    EXPECT_FALSE(FindOverlap("/x/one", {}).has_value());
}

TEST(PathOverlap, MessageNamesStoredPathInItsOwnCase) {
    EXPECT_EQ(OverlapMessage("/Srv/Data"),
              "Cannot Add Search Path Because It Overlaps With Another Added Path.\n\n"
              "Already Added Path Is...\n/Srv/Data");
}

} // namespace
