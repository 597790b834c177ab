/*
 * Runs a search core's size and matching passes over small files in a temporary folder and checks
 * the pairs, counters, record lists, rows and status texts that result. Most tests write files,
 * pass their paths to SetFiles in the order a scan would give, call Match and then read m_core and
 * m_reporter. Tests that need another reporter or fresh counters build their own CSearchCore and
 * fill in its list, file count and options before FindDuplicates. The list order matters
 * throughout, because the earliest of several equal files becomes the original. The global
 * g_bSearchActive is set before each test by the fixture, and the stop tests clear it during a
 * pass.
 */
#include "MatchFixture.h"
#include "RecordLists.h"

#include "CoreTexts.h"
#include "FormatSize.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using PairList = std::vector<std::pair<std::string, std::string>>;

// Three files of one size laid out in scan order; which of them are equal decides the pairs.
struct TrioCase {
    const char* name;
    // The number is the seed handed to Pattern, so equal numbers mean equal bytes: 7 and 7 make B
    // and C copies of each other, 7 and 8 make them differ.
    int contentB; // 0 = same bytes as A, otherwise a different pattern
    int contentC;
    // Listed in record order, since the test compares the whole sequence and not just the set of
    // pairs.
    std::vector<std::pair<char, char>> pairs; // (original, duplicate) by letter
};

class TrioCases : public MatchFixture, public ::testing::WithParamInterface<TrioCase> {};

TEST_P(TrioCases, PairsEachLaterFileWithTheFirstEqualOne) {
    const TrioCase& c = GetParam();
    const std::string a = Pattern(3000, 0);
    const auto content = [&](int n) { return n == 0 ? a : Pattern(3000, n); };
    SetFiles({m_tree.WriteFile("A", a), m_tree.WriteFile("B", content(c.contentB)),
              m_tree.WriteFile("C", content(c.contentC))});
    Match();
    PairList expected;
    for (auto [o, d] : c.pairs)
        expected.emplace_back((m_tree / std::string(1, o)), (m_tree / std::string(1, d)));
    EXPECT_EQ(Pairs(), expected);
    EXPECT_EQ(m_core.m_nDuplicates, static_cast<std::int64_t>(expected.size()));
    // Only the duplicates count as waste, not the original: three equal files give 2 * 3000 = 6000
    // bytes.
    EXPECT_EQ(m_core.m_nWastedBytes, static_cast<std::int64_t>(3000 * expected.size()));
}

// Covers the ways three files can be equal or not. With all three equal, C is paired with A and
// never with B; with B different, A and C must still find each other across it. The names become
// part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, TrioCases,
    ::testing::Values(TrioCase{"AllThreeEqual", 0, 0, {{'A', 'B'}, {'A', 'C'}}},
                      TrioCase{"AAndBEqualCDifferent", 0, 7, {{'A', 'B'}}},
                      TrioCase{"AAndCEqualBBetween", 7, 0, {{'A', 'C'}}},
                      TrioCase{"BAndCEqualNotA", 7, 7, {{'B', 'C'}}},
                      TrioCase{"AllDifferent", 7, 8, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchFixture, ThreeEqualFilesGiveRowsNewestFirstWithTheFirstAsOriginal) {
    const std::string bytes = Pattern(100, 1);
    SetFiles(
        {m_tree.WriteFile("A", bytes), m_tree.WriteFile("B", bytes), m_tree.WriteFile("C", bytes)});
    Match();
    const auto rows = m_reporter.Rows();
    ASSERT_EQ(rows.size(), 2u);
    // Taken from the first record and expected in both rows, so the test shows that the copies
    // share one checksum without fixing its value.
    const std::string crc(RecordOf(m_core, 0).crc);
    EXPECT_EQ(rows[0], (RecordingReporter::Row{0, crc, "100", (m_tree / "A"), (m_tree / "B")}));
    EXPECT_EQ(rows[1], (RecordingReporter::Row{1, crc, "100", (m_tree / "A"), (m_tree / "C")}));
    EXPECT_EQ(ListOf(m_core, RecordList::Sizes), (CStringList{"100", "100"}));
    EXPECT_EQ(crc.size(), 8u);
    // Two duplicates of 100 bytes make the 200 wasted bytes, out of 3 files.
    EXPECT_EQ(Summary(), StatusSummary(2, 200, 0, 3, 0));
}

// A size shared by more files than one part of the work holds is checksummed in parts on both
// threads; the pairs and their order are those of any other group.
TEST_F(MatchFixture, ManyFilesOfOneSizePairInScanOrder) {
    // Each content appears in 600 / 150 = 4 files, which gives 3 pairs per content and 450 in all.
    constexpr int kFiles = 600, kContents = 150;
    std::vector<std::string> files;
    for (int n = 0; n < kFiles; ++n)
        files.push_back(m_tree.WriteFile("f" + std::to_string(n), Pattern(64, n % kContents)));
    SetFiles(files);
    Match();
    PairList expected;
    // Pairs are grouped by original, not sorted by duplicate: (0,150), (0,300), (0,450), then
    // (1,151) and so on.
    for (int i = 0; i < kContents; ++i)
        for (int j = i + kContents; j < kFiles; j += kContents)
            expected.emplace_back(files[i], files[j]);
    EXPECT_EQ(Pairs(), expected);
}

// Each empty file gets a record of its own, with a fixed text where the original's path would be.
// Two empty files are therefore not a pair, although their bytes are equal.
TEST_F(MatchFixture, EmptyFilesAreListedAloneWithTheOption) {
    SetFiles({m_tree.WriteFile("e1", ""), m_tree.WriteFile("e2", "")});
    Match(false, true);
    EXPECT_EQ(m_core.m_nDuplicates, 0);
    EXPECT_EQ(m_core.m_nEmptyFiles, 2);
    EXPECT_EQ(ListOf(m_core, RecordList::Originals), CStringList(2, "No Original (Empty File)"));
    // The record list gives the checksum as "0", while the row shown to the user has "00000000",
    // so both forms are checked.
    EXPECT_EQ(ListOf(m_core, RecordList::Crcs), CStringList(2, "0"));
    EXPECT_EQ(ListOf(m_core, RecordList::Sizes), CStringList(2, "0"));
    ASSERT_EQ(m_reporter.Rows().size(), 2u);
    EXPECT_EQ(
        m_reporter.Rows()[1],
        (RecordingReporter::Row{1, "00000000", "0", "No Original (Empty File)", (m_tree / "e2")}));
    EXPECT_EQ(Summary(), StatusSummaryWithEmpty(0, 0, 2, 0, 2, 0));
}

TEST_F(MatchFixture, EmptyFilesAreNeitherListedNorCountedWithoutTheOption) {
    SetFiles({m_tree.WriteFile("e1", ""), m_tree.WriteFile("e2", "")});
    Match(false, false);
    EXPECT_EQ(m_core.m_nDuplicates, 0);
    EXPECT_EQ(m_core.m_nEmptyFiles, 0);
    EXPECT_TRUE((m_core.RecordCount() == 0));
    // The empty files still count among the 2 files found; only their records and their own count
    // are left out.
    EXPECT_EQ(Summary(), StatusSummary(0, 0, 0, 2, 0));
    EXPECT_EQ(Summary().find("Empty Files"), std::string::npos);
}

// Over 327680 bytes only the first and last 163840 bytes are checksummed.
TEST_F(MatchFixture, MiddleDifferenceCountsOnlyWithFastChecking) {
    // The size is 332681, so the last checksummed part starts at 332681 - 163840 = 168841. The
    // changed byte at 163940 lies between the two parts, where fast checking does not look.
    const std::string bytes = Pattern(327681 + 5000, 3);
    for (const bool fast : {true, false}) {
        SCOPED_TRACE(fast);
        // A new core for each round keeps the first round's counters and records out of the
        // second.
        CSearchCore core(m_reporter);
        core.m_saFiles = Packed({m_tree.WriteFile("big1", bytes),
                                 m_tree.WriteFile("big2", Changed(bytes, 163840 + 100))});
        core.m_nFilesFound = 2;
        core.m_bFastCrc = fast;
        core.FindDuplicates();
        // Fast checking accepts the pair although one byte differs; the full check turns it down.
        EXPECT_EQ(core.m_nDuplicates, fast ? 1 : 0);
    }
}

TEST_F(MatchFixture, UnsizedFileCountsOnceAndUnopenableFileNowhere) {
    const std::string bytes = Pattern(4096, 4);
    // A folder can be sized but not read as a file, even by root, for whom no mode bit keeps a
    // file from being opened.
    const std::string unreadable = m_tree.MakeDir("folder");
    const std::string sized = m_tree.WriteFile("sized", bytes);
    SetFiles({(m_tree / "gone"), unreadable, sized, m_tree.WriteFile("copy", bytes),
              (m_tree / "gone too")});
    Match();
    // Only the two missing paths count here. The folder has a size, so failing to read it as a
    // file adds nothing.
    EXPECT_EQ(m_core.m_nUnaccessible, 2);
    // A path without a size keeps its place as "". The folder is expected to have the same size as
    // the two files, so size alone cannot keep it out of the pairs.
    EXPECT_EQ(Unpacked(m_core.m_saFileSizes), (CStringList{"", "4096", "4096", "4096", ""}));
    EXPECT_EQ(Pairs(), (PairList{{sized, (m_tree / "copy")}}));
}

TEST_F(MatchFixture, OneFileShowsEachPassOnceAndAnEmptySummary) {
    SetFiles({m_tree.WriteFile("only", "x")});
    Match();
    EXPECT_EQ(m_reporter.Texts(),
              (std::vector<std::string>{StatusReadingSizes(), StatusReadingSizeOf(1, 1),
                                        StatusSearching(1, 1), StatusSummary(0, 0, 0, 1, 0)}));
    // Looks for the words themselves, which the comparison above cannot check because it builds
    // its expected text with StatusSummary too.
    EXPECT_NE(Summary().find("Wasted Space: " + FormatSize(0) + ","), std::string::npos);
}

// Clears the stop flag when a given status text is shown, as a click on Stop at that moment.
class StoppingReporter : public RecordingReporter {
public:
    std::string stopAt;
    // The text is recorded before the flag is cleared, so the one that triggers the stop still
    // appears in Texts().
    void SetStatusText(const std::string& text) override {
        RecordingReporter::SetStatusText(text);
        if (text == stopAt)
            g_bSearchActive.store(0);
    }
};

TEST_F(MatchFixture, StopInTheSizePassSkipsMatchingAndShowsTheCountsSoFar) {
    StoppingReporter reporter;
    CSearchCore core(reporter);
    const std::string bytes = Pattern(10, 5);
    core.m_saFiles = Packed({m_tree.WriteFile("e", ""), (m_tree / "gone"),
                             m_tree.WriteFile("a", bytes), m_tree.WriteFile("b", bytes)});
    core.m_nFilesFound = 4;
    core.m_bIncludeEmptyFiles = 1;
    // The stop comes with the text for the third of four files. That file still gets its size,
    // "10", and the fourth gets no entry, so the size list ends up shorter than the file list.
    reporter.stopAt = StatusReadingSizeOf(3, 4);
    core.FindDuplicates();
    EXPECT_EQ(Unpacked(core.m_saFileSizes), (CStringList{"0", "", "10"}));
    // No searching text appears, which shows that matching never began. The summary still has the
    // empty file and the missing one met before the stop, and all 4 files found.
    EXPECT_EQ(reporter.Texts(),
              (std::vector<std::string>{StatusReadingSizes(), StatusReadingSizeOf(1, 4),
                                        StatusReadingSizeOf(2, 4), StatusReadingSizeOf(3, 4),
                                        StatusSummaryWithEmpty(0, 0, 1, 1, 4, 0)}));
}

TEST_F(MatchFixture, StopInMatchingKeepsTheRecordsMadeSoFar) {
    StoppingReporter reporter;
    CSearchCore core(reporter);
    const std::string one = Pattern(10, 6), two = Pattern(20, 7);
    core.m_saFiles = Packed({m_tree.WriteFile("a1", one), m_tree.WriteFile("b1", two),
                             m_tree.WriteFile("a2", one), m_tree.WriteFile("b2", two)});
    core.m_nFilesFound = 4;
    // The first turn has already paired a1 with a2. The stop comes as the second turn is
    // announced, so b1 and b2 are never recorded, although they are equal.
    reporter.stopAt = StatusSearching(2, 4);
    core.FindDuplicates();
    EXPECT_EQ(ListOf(core, RecordList::Duplicates), CStringList{(m_tree / "a2")});
    EXPECT_EQ(core.m_nDuplicates, 1);
    const auto texts = reporter.Texts();
    EXPECT_EQ(texts.back(), StatusSummary(1, 10, 0, 4, 0));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), StatusSearching(3, 4)), 0);
}

TEST_F(MatchFixture, InvariantsHoldAfterARun) {
    const std::string bytes = Pattern(500, 8);
    SetFiles({m_tree.WriteFile("a", bytes), m_tree.WriteFile("e", ""), (m_tree / "gone"),
              m_tree.WriteFile("b", bytes), m_tree.WriteFile("c", Pattern(500, 9)),
              m_tree.WriteFile("d", bytes)});
    Match(false, true);
    const CSearchCore& c = m_core;
    EXPECT_EQ(c.m_saFileSizes.size(), c.m_saFiles.size());
    // Every path that could not be sized leaves one "" in the size list, so the counter and the
    // list must agree; here that is 1, for the missing file.
    EXPECT_EQ(c.m_nUnaccessible, std::count(c.m_saFileSizes.begin(), c.m_saFileSizes.end(), ""));
    // Every record is either a duplicate or an empty file. Here b and d pair with a, and e is
    // empty, which makes 3.
    const auto records = static_cast<std::size_t>(c.m_nDuplicates + c.m_nEmptyFiles);
    EXPECT_EQ(c.RecordCount(), records);
    const CStringList duplicates = ListOf(c, RecordList::Duplicates);
    EXPECT_EQ(m_reporter.Rows().size(), records);
    for (std::size_t k = 0; k < records; ++k) {
        // Records of empty files have no original path to look up in the list.
        if (RecordOf(c, k).original == "No Original (Empty File)")
            continue;
        const auto at = [&](std::string_view p) {
            return std::find(c.m_saFiles.begin(), c.m_saFiles.end(), p) - c.m_saFiles.begin();
        };
        EXPECT_LT(at(RecordOf(c, k).original), at(RecordOf(c, k).duplicate));
        // An original never appears as a duplicate as well, so pairs do not chain: d is paired
        // with a, not with b.
        EXPECT_EQ(std::count(duplicates.begin(), duplicates.end(), RecordOf(c, k).original), 0);
    }
}

// The same file under two names (a hard link, or one path listed twice as when a folder is
// reached through two search paths) is one file, never a pair.
TEST_F(MatchFixture, NamesOfOneFileAreNeverAPair) {
    const std::string bytes = Pattern(700, 10);
    const std::string a = m_tree.WriteFile("a", bytes);
    ASSERT_EQ(::link(a.c_str(), (m_tree / "link").c_str()), 0);
    const std::string e = m_tree.WriteFile("e", "");
    ASSERT_EQ(::link(e.c_str(), (m_tree / "elink").c_str()), 0);
    const std::string copy = m_tree.WriteFile("copy", bytes);
    SetFiles({a, (m_tree / "link"), a, e, (m_tree / "elink"), copy});
    Match(false, true);
    // The empty file's record comes first although e stands after a in the list, because empty
    // files are recorded before any pair. Its second name adds no record.
    EXPECT_EQ(Pairs(), (PairList{{"No Original (Empty File)", e}, {a, copy}}));
    // Repeated names still count as files found; they are only kept out of the pairs and the
    // waste, which is one copy of 700 bytes.
    EXPECT_EQ(m_core.m_nFilesFound, 6);
    EXPECT_EQ(m_core.m_nWastedBytes, 700);
}

TEST_F(MatchFixture, IdentitiesDescribeBothFilesOfEachRecord) {
    const std::string bytes = Pattern(300, 11);
    const std::string a = m_tree.WriteFile("a", bytes), b = m_tree.WriteFile("b", bytes);
    const std::string e = m_tree.WriteFile("e", "");
    SetFiles({e, a, b});
    Match(false, true);
    // Stops the test here if the count is wrong, since records 0 and 1 are read below.
    ASSERT_EQ(m_core.RecordCount(), 2u);
    const auto expectStatOf = [](const FileStatus& seen, const std::string& path) {
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(seen.device, st.st_dev) << path;
        EXPECT_EQ(seen.inode, st.st_ino) << path;
        EXPECT_EQ(seen.size, st.st_size) << path;
        // Times are compared as whole nanoseconds since the epoch: 2 s and 5 ns give 2000000005.
        EXPECT_EQ(seen.mtimeNs, st.st_mtim.tv_sec * 1000000000ll + st.st_mtim.tv_nsec) << path;
        EXPECT_EQ(seen.ctimeNs, st.st_ctim.tv_sec * 1000000000ll + st.st_ctim.tv_nsec) << path;
    };
    const CRecordIdentity& empty = RecordOf(m_core, 0).identity;
    // An empty file's record has no original, so only its duplicate side is compared with the
    // disk.
    EXPECT_FALSE(empty.hasOriginal);
    expectStatOf(empty.duplicate, e);
    const CRecordIdentity& pair = RecordOf(m_core, 1).identity;
    EXPECT_TRUE(pair.hasOriginal);
    expectStatOf(pair.duplicate, b);
    expectStatOf(pair.original, a);
}

} // namespace
