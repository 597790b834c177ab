/*
 * Pins the exact wording and number formats of the status texts, then their translation. The table
 * compares finished English strings; the later tests cover writing into a reused string and
 * filling the places of a translated text. The translator set by TranslateCoreTexts stays in force
 * between calls, so the test that replaces it also puts plain English back.
 */
#include "CoreTexts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

// The extreme values show the width and sign of each number: a 64-bit count printed through a
// narrower type, or a file number treated as signed, would come out wrong.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::uint32_t kMaxFile = std::numeric_limits<std::uint32_t>::max();

struct TextCase {
    const char* name;
    // Built when the table is registered, before a test body runs, so the translator installed
    // further down cannot affect these rows.
    std::string actual;
    std::string expected;
};

class CoreTextsTest : public testing::TestWithParam<TextCase> {};

TEST_P(CoreTextsTest, MatchesTheCatalogue) {
    EXPECT_EQ(GetParam().actual, GetParam().expected);
}

// Sizes use steps of 1024 and two decimals: 1536 / 1024 gives "1.50 KB", and 1288490189 /
// 1073741824 gives "1.20 GB". An empty estimate leaves out the time part. Short times are coarse,
// with 36 seconds shown as 40 and 0 shown as 5. Minutes are rounded to the nearest: 89 seconds is
// 1 min, 90 is 2 min. From hours on both units appear, so 11100 seconds is 3 h 5 min. Leading
// spaces and punctuation are part of the expected text.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, CoreTextsTest,
    testing::Values(
        TextCase{"Ready", StatusReady(), "Ready"},
        TextCase{"NoSearchPath", StatusNoSearchPath(), "You must add a search path."},
        TextCase{"FoundRunning", StatusFoundRunning(12, 3), " Found 12 files in 3 directories..."},
        TextCase{"FoundRunningZero", StatusFoundRunning(0, 0),
                 " Found 0 files in 0 directories..."},
        TextCase{"FoundDone", StatusFoundDone(12, 3), " Found 12 files in 3 directories"},
        TextCase{"FoundSigned64", StatusFoundDone(kMax, kMin),
                 " Found 9223372036854775807 files in -9223372036854775808 directories"},
        TextCase{"ReadingSizes", StatusReadingSizes(), " Reading File Sizes..."},
        TextCase{"ReadingSizeOf", StatusReadingSizeOf(1, 5000000000),
                 " Reading File Sizes: File 1 of 5000000000"},
        TextCase{"ReadingSizeOfUnsigned32", StatusReadingSizeOf(kMaxFile, 1),
                 " Reading File Sizes: File 4294967295 of 1"},
        TextCase{"Searching", StatusSearching(7, 9), " Searching For Duplicates: 7 of 9"},
        TextCase{"SearchingUnsigned32", StatusSearching(kMaxFile, kMax),
                 " Searching For Duplicates: 4294967295 of 9223372036854775807"},
        TextCase{"BytesReadNoEstimate", StatusBytesRead(0, 1536, {}), "0.00 bytes of 1.50 KB read"},
        TextCase{"BytesReadSeconds", StatusBytesRead(1288490189, 3650722201, 36),
                 "1.20 GB of 3.40 GB read, about 40 s left"},
        TextCase{"BytesReadUnderASecond", StatusBytesRead(9, 10, 0),
                 "9.00 bytes of 10.00 bytes read, about 5 s left"},
        TextCase{"BytesReadMinutes", StatusBytesRead(1, 2, 89),
                 "1.00 bytes of 2.00 bytes read, "
                 "about 1 min left"},
        TextCase{"BytesReadMinutesRounded", StatusBytesRead(1, 2, 90),
                 "1.00 bytes of 2.00 bytes read, about 2 min left"},
        TextCase{"BytesReadHours", StatusBytesRead(1, 2, 3 * 3600 + 5 * 60),
                 "1.00 bytes of 2.00 bytes read, about 3 h 5 min left"},
        TextCase{"Summary", StatusSummary(2, 0, 1, 10, 4),
                 " Duplicate Files: 2, Wasted Space: 0.00 bytes, Unaccessable: 1, Total Files: "
                 "10, Total Directories: 4"},
        TextCase{"SummaryWithEmpty", StatusSummaryWithEmpty(2, 1536, 3, 1, 10, 4),
                 " Duplicate Files: 2, Wasted Space: 1.50 KB, Empty Files: 3, Unaccessable: 1, "
                 "Total Files: 10, Total Directories: 4"},
        TextCase{"DuplicatesDeleted", StatusDuplicatesDeleted(4, 1048576, 1),
                 "Duplicates Deleted: 4, Wasted Space: 1.00 MB, Unaccessable Files: 1"},
        TextCase{"OriginalsDeleted", StatusOriginalsDeleted(1, -5),
                 "Orginal Files Deleted: 1, Wasted Space: -5.00 bytes"},
        TextCase{"DeletingFile", StatusDeletingFile(3, 8), "Deleting File 3 of 8"},
        TextCase{"DeleteAllDone", StatusDeleteAllDone(8, 0, 0),
                 "Duplicates Deleted: 8, Wasted Space: 0.00 bytes Unaccessable Files: 0"},
        TextCase{"MovedToTrash", StatusMovedToTrash(12, 0, 1),
                 "Duplicates Moved To Trash: 12, Wasted Space: 0.00 bytes, Unaccessable Files: 1"},
        TextCase{"Linked", StatusDuplicatesLinked(2, 2048, 0),
                 "Duplicates Linked: 2, Wasted Space: 2.00 KB, Unaccessable Files: 0"},
        TextCase{"Cloned", StatusDuplicatesCloned(0, 5, 3),
                 "Duplicates Cloned: 0, Wasted Space: 5.00 bytes, Unaccessable Files: 3"},
        TextCase{"NoOriginal", NoOriginalEmptyFile(), "No Original (Empty File)"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(CoreTextsReuse, FormatStatusFoundReplacesThePreviousText) {
    // Longer than either result, so text that was appended to or only partly overwritten would
    // show.
    std::string text = "a much longer previous text that must not survive in any part";
    FormatStatusFound(text, 5, 6, true);
    EXPECT_EQ(text, StatusFoundRunning(5, 6));
    // The last argument picks the running form, which ends in "...", or the finished one.
    FormatStatusFound(text, 5, 6, false);
    EXPECT_EQ(text, StatusFoundDone(5, 6));
}

// The window's catalogue: each formatted text is built from its translation, the places filled
// in the order the translation puts them and the numbers as C writes them. A "%" that is no
// place stays, and a name is never read for places.
TEST(CoreTextsTranslated, FillTheTranslationsPlaces) {
    // The translator receives the English pattern with its places still unfilled, so one
    // translation serves for all numbers.
    TranslateCoreTexts([](const char* english) {
        const std::string text = english;
        // Puts the second place first and ends in a bare "%", which must survive the filling.
        if (text == " Found %1 files in %2 directories")
            return std::string("%2 dossiers, %1 fichiers, 100 %");
        // Uses one place twice, and adds %9 and %x, which stand for no value here and must stay as
        // written.
        if (text == " Searching For Duplicates: %1 of %2")
            return std::string("%1/%2 (%1) %9 %x");
        // The brackets show that a text went through the translator.
        return "[" + text + "]";
    });
    EXPECT_EQ(StatusFoundDone(12345, 3), "3 dossiers, 12345 fichiers, 100 %");
    EXPECT_EQ(StatusSearching(7, 1234567), "7/1234567 (7) %9 %x");
    EXPECT_EQ(StatusReady(), "[Ready]");
    // The path contains "%2", which looks like a place. It must come out untouched, so inserted
    // values may not be scanned again.
    EXPECT_EQ(OverlapMessage("/a%2b"), "[Cannot Add Search Path Because It Overlaps With Another "
                                       "Added Path.\n\nAlready Added Path Is...\n/a%2b]");
    // A record keeps its English text: the window translates it where it shows it.
    EXPECT_EQ(NoOriginalEmptyFile(), "No Original (Empty File)");

    // Later tests in the same process expect English. The checks above are EXPECTs, which do not
    // end the test, so this line is reached even when one of them fails.
    TranslateCoreTexts([](const char* english) { return std::string(english); });
    EXPECT_EQ(StatusFoundDone(12345, 3), " Found 12345 files in 3 directories");
}

} // namespace
