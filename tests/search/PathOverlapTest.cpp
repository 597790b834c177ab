/*
 * Checks the rule that two paths overlap when they name the same folder or one lies above the
 * other, with names compared byte for byte and split at slashes. The rule is asked for a single
 * pair, for a list searched from its start, and through an index filled beforehand. The plain
 * functions and the index are held to the same expectations, so they must agree. The message
 * naming the stored path is checked last.
 */
#include "PathOverlap.h"

#include "CoreTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct OverlapCase {
    const char* name;
    std::string stored;
    // PathsOverlap takes this path first although it stands second here; both are plain strings,
    // so a swap would compile unnoticed.
    std::string added;
    bool overlaps;
};

class PathOverlapCases : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(PathOverlapCases, EqualBelowOrAboveAtASlash) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(PathsOverlap(c.added, c.stored), c.overlaps) << c.added << " vs " << c.stored;
    CPathOverlapIndex index;
    // The sole entry sits at position 0, so getting 7 back shows that Find returns the number
    // given to Add.
    index.Add(c.stored, 7);
    EXPECT_EQ(index.Find(c.added), c.overlaps ? std::optional<std::size_t>(7) : std::nullopt);
}

// A shared beginning is not enough: "/data/ab" and "/data/abc" agree for eight bytes, but the next
// one is 'c' and not a slash. The bytes C3 and E3 differ just in the bit that separates ASCII
// cases, so folding case byte by byte would wrongly join them.
INSTANTIATE_TEST_SUITE_P(
    Table, PathOverlapCases,
    ::testing::Values(OverlapCase{"Equal", "/data", "/data", true},
                      OverlapCase{"TrailingSlashIsTheSameFolder", "/data", "/data/", true},
                      OverlapCase{"StoredWithTrailingSlashes", "/data//", "/data", true},
                      OverlapCase{"Below", "/data", "/data/sub", true},
                      OverlapCase{"Above", "/data/sub/deeper", "/data", true},
                      OverlapCase{"BelowTheStoredTrailingSlash", "/data/", "/data/sub", true},
                      OverlapCase{"DoubledSlashStillBelow", "/data", "/data//sub", true},
                      OverlapCase{"RootAboveEveryAbsolutePath", "/", "/home/u", true},
                      OverlapCase{"AbsolutePathBelowTheRoot", "/srv/x", "/", true},
                      OverlapCase{"RelativeBelow", "data", "data/sub", true},
                      OverlapCase{"LongerSibling", "/data/ab", "/data/abc", false},
                      OverlapCase{"ShorterSibling", "/data/abc", "/data/ab", false},
                      OverlapCase{"OtherCase", "/home/u/photos", "/home/u/Photos", false},
                      OverlapCase{"RelativeInsideAnotherName", "data", "a", false},
                      OverlapCase{"RelativeNameOfAStoredFolder", "/home/u/Work/Docs", "Docs",
                                  false},
                      OverlapCase{"ContainedNotAtStart", "/data", "/home/x/data", false},
                      OverlapCase{"SameNameOtherParent", "/mnt/a/Music", "/mnt/b/Music", false},
                      OverlapCase{"RelativeAndTheRoot", "/", "data", false},
                      // Names that are not UTF-8 compare as bytes like any other.
                      OverlapCase{"InvalidBytesEqual", "/srv/\xFF\xFE", "/srv/\xFF\xFE/", true},
                      OverlapCase{"InvalidBytesSibling", "/srv/\xC3", "/srv/\xE3", false},
                      OverlapCase{"NonAsciiOtherCase", "/srv/ÄRGER", "/srv/ärger", false}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

TEST(PathOverlap, FindOverlapStopsAtFirstStoredPath) {
    // Stored paths may overlap when they did not come through the rule; the first one counts,
    // in the index too.
    const std::vector<std::string> stored{"/x/One", "/y/two", "/x/One/Sub", "/x/b", "/x/a"};
    CPathOverlapIndex index;
    for (std::size_t i = 0; i < stored.size(); ++i)
        index.Add(stored[i], i);
    // "/x/One/Sub/deeper" lies below entries 0 and 2, and "/x" lies above 0, 2, 3 and 4; the
    // lowest number wins in both. "/x/one/sub" finds nothing because case counts.
    for (const auto& [added, first] :
         std::vector<std::pair<std::string, std::optional<std::size_t>>>{
             {"/x/One/Sub/deeper", 0}, {"/y", 1}, {"/x/one/sub", {}}, {"/x", 0}, {"/x/a/", 4}}) {
        EXPECT_EQ(FindOverlap(added, stored), first) << added;
        EXPECT_EQ(index.Find(added), first) << added;
    }
    EXPECT_FALSE(FindOverlap("/x/One", {}).has_value());
    EXPECT_FALSE(CPathOverlapIndex().Find("/x/One").has_value());
}

TEST(PathOverlap, MessageNamesStoredPathAsItWasStored) {
    // Case and the trailing slash must survive, although neither lookup needs the slash.
    EXPECT_EQ(OverlapMessage("/Srv/Data/"),
              "Cannot Add Search Path Because It Overlaps With Another Added Path.\n\n"
              "Already Added Path Is...\n/Srv/Data/");
}

} // namespace
