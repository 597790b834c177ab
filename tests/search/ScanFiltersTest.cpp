// What the filters leave out is passed over as if it were not there: a filtered search gives
// the texts, counts, file list and records of a plain search of the same tree without it.

#include "SearchCore.h"

#include "PackedLists.h"
#include "PermissionChecks.h"
#include "RecordingReporter.h"
#include "ScratchMount.h"
#include "SearchFlags.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr std::int64_t kNoMax = std::numeric_limits<std::int64_t>::max();

// Every file of the tree with its bytes; folders come with their files.
const std::vector<std::pair<std::string, std::string>> kTree{
    {"keep/a", "12345"},
    {"keep/b", "12345"},
    {"keep/c.tmp", "12345"},
    {"keep/d.TMP", "12345"},
    {"cache/x", "abcdefg"},
    {"cache/y", "abcdefg"},
    {"cache/sub/z", "abcdefg"},
    {".git/o1", "0123456789"},
    {".git/o2", "0123456789"},
    {"four", "wxyz"},
    {"eight1", "abcdefgh"},
    {"eight2", "abcdefgh"},
    {"e1", ""},
    {"keep/e2", ""},
};

// A search as the user sees it, with the search path taken off every path.
struct Outcome {
    std::vector<std::string> texts;
    std::vector<std::string> files;
    std::vector<RecordingReporter::Row> rows;
    std::array<std::int64_t, 6> counters{};
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
    *os << o.files.size() << " files, " << o.rows.size() << " rows, last text '"
        << (o.texts.empty() ? "" : o.texts.back()) << "'";
}

class ScanFiltersTest : public testing::Test {
protected:
    void SetUp() override { g_bSearchActive = 1; }
    void TearDown() override { g_bSearchActive = 0; }

    // The tree, made in the same order each time so that folders list alike.
    std::string MakeTree(const std::string& where) {
        for (const auto& [path, bytes] : kTree)
            m_dir.WriteFile(where + "/" + path, bytes);
        return m_dir / where;
    }

    static Outcome Search(const std::string& root, const CSearchFilters& filters,
                          bool includeEmpty) {
        RecordingReporter reporter;
        CSearchCore core(reporter);
        core.m_saSearchPaths = {root};
        core.m_bIncludeEmptyFiles = includeEmpty;
        core.m_filters = filters;
        core.RunSearch();
        const auto relative = [&](std::string path) {
            return path.starts_with(root) ? path.substr(root.size()) : path;
        };
        Outcome outcome;
        outcome.texts = reporter.Texts();
        for (const std::string& file : Unpacked(core.m_saFiles))
            outcome.files.push_back(relative(file));
        for (RecordingReporter::Row row : reporter.Rows()) {
            row.original = relative(row.original);
            row.duplicate = relative(row.duplicate);
            outcome.rows.push_back(row);
        }
        outcome.counters = {core.m_nFilesFound, core.m_nDirsFound,    core.m_nDuplicates,
                            core.m_nEmptyFiles, core.m_nUnaccessible, core.m_nWastedBytes};
        return outcome;
    }

    TempDir m_dir;
};

struct FilterCase {
    const char* name;
    CSearchFilters filters;
    bool includeEmpty;
    // What the filters must leave out, files and whole folders.
    std::vector<std::string> leftOut;
};

TEST_F(ScanFiltersTest, WhatIsLeftOutIsAsIfItWereNotThere) {
    const std::vector<FilterCase> cases{
        {"a pattern on a folder", {{"cache"}}, false, {"cache"}},
        {"a pattern on a file", {{"*.tmp"}}, false, {"keep/c.tmp"}},
        {"several patterns", {{"*.tmp", "cache", ".*"}}, true, {"keep/c.tmp", "cache", ".git"}},
        {"a pattern every name matches",
         {{"*"}},
         false,
         {"keep", "cache", ".git", "four", "eight1", "eight2", "e1"}},
        {"limits at the boundaries",
         {{}, 5, 7},
         false,
         {"four", "eight1", "eight2", ".git/o1", ".git/o2", "e1", "keep/e2"}},
        {"a minimum only",
         {{}, 8, kNoMax},
         false,
         {"keep/a", "keep/b", "keep/c.tmp", "keep/d.TMP", "cache/x", "cache/y", "cache/sub/z",
          "four", "e1", "keep/e2"}},
        {"a maximum only, empty files included",
         {{}, 0, 4},
         true,
         {"keep/a", "keep/b", "keep/c.tmp", "keep/d.TMP", "cache/x", "cache/y", "cache/sub/z",
          ".git/o1", ".git/o2", "eight1", "eight2"}},
        {"empty files included, a minimum above 0", {{}, 1, kNoMax}, true, {"e1", "keep/e2"}},
        {"a pattern and limits",
         {{"cache"}, 6, 8},
         true,
         {"cache", "keep/a", "keep/b", "keep/c.tmp", "keep/d.TMP", ".git/o1", ".git/o2", "four",
          "e1", "keep/e2"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const FilterCase& c = cases[i];
        SCOPED_TRACE(c.name);
        const std::string filtered = MakeTree("filtered" + std::to_string(i) + "/top");
        const std::string without = MakeTree("without" + std::to_string(i) + "/top");
        for (const std::string& path : c.leftOut)
            ASSERT_GT(std::filesystem::remove_all(without + "/" + path), 0u) << path;

        const Outcome outcome = Search(filtered, c.filters, c.includeEmpty);
        EXPECT_EQ(outcome, Search(without, {}, c.includeEmpty));
        EXPECT_NE(outcome, Search(filtered, {}, c.includeEmpty));
    }
}

// A pattern is matched against what the scan finds below a search path, not the path itself.
TEST_F(ScanFiltersTest, APatternNeverMatchesTheSearchPathItself) {
    const std::string top = MakeTree("top");
    EXPECT_EQ(Search(top, {{"top", "t*"}}, false), Search(top, {}, false));
}

// Staying on one file system passes over a mount point below the search path as a pattern on
// it would, and searches a search path that is itself a mount point.
TEST_F(ScanFiltersTest, OneFileSystemPassesOverAMountPointBelow) {
    const std::string top = MakeTree("mounted/top");
    const std::string without = MakeTree("without/top");
    ASSERT_GT(std::filesystem::remove_all(without + "/cache"), 0u);
    const ScratchMount mount(ScratchMount::Kind::Tmpfs, top + "/cache", "");
    if (!mount.Error().empty())
        GTEST_SKIP() << mount.Error();
    m_dir.WriteFile("mounted/top/cache/x", "abcdefg");
    m_dir.WriteFile("mounted/top/cache/y", "abcdefg");
    CSearchFilters one;
    one.oneFileSystem = true;
    EXPECT_EQ(Search(top, one, true), Search(without, {}, true));
    EXPECT_NE(Search(top, one, true), Search(top, {}, true));
    EXPECT_EQ(Search(top + "/cache", one, false), Search(top + "/cache", {}, false));
    EXPECT_EQ(Search(top + "/cache", one, false).rows.size(), 1u);
    // The mount point is named, once, and a run without the filter names none.
    RecordingReporter reporter;
    CSearchCore core(reporter);
    core.m_saSearchPaths = {top};
    core.m_filters = one;
    core.RunSearch();
    EXPECT_EQ(core.m_saPassedOver, CStringList{top + "/cache"});
    core.m_filters = {};
    core.RunSearch();
    EXPECT_TRUE(core.m_saPassedOver.empty());
}

// A file whose size the scan cannot tell is kept, whatever the limits: the size pass then
// counts it as unreadable, as without limits.
TEST_F(ScanFiltersTest, AFileOfUnknownSizeIsKept) {
    m_dir.WriteFile("top/closed/only", "x");
    m_dir.WriteFile("top/small", "x");
    ASSERT_EQ(::chmod((m_dir / "top/closed").c_str(), 0604), 0);
    Outcome limited, plain;
    {
        CPermissionChecksInForce withoutPrivilege;
        struct stat status;
        if (::stat((m_dir / "top/closed/only").c_str(), &status) == 0)
            GTEST_SKIP() << "permissions cannot be put in force here";
        limited = Search(m_dir / "top", {{}, 5, kNoMax}, false);
        plain = Search(m_dir / "top", {}, false);
    }
    EXPECT_EQ(limited.files, std::vector<std::string>{"/closed/only"});
    EXPECT_EQ(limited.counters[4], 1); // unreadable
    EXPECT_EQ(plain.counters[4], 1);
}

// With size limits, the statuses matching and the deletion check go by are those the scan
// took: they must be of the very files listed, so that a duplicate found with limits can be
// deleted, and one whose bytes changed since cannot.
TEST_F(ScanFiltersTest, RecordsFoundWithLimitsKnowTheirFiles) {
    for (const char* name : {"a", "b", "c"})
        m_dir.WriteFile(std::string("top/") + name, "12345");
    m_dir.WriteFile("top/short", "1");
    RecordingReporter reporter;
    CSearchCore core(reporter);
    core.m_saSearchPaths = {m_dir / "top"};
    core.m_filters = {{}, 2, kNoMax};
    core.RunSearch();
    ASSERT_EQ(core.m_nDuplicates, 2);
    ASSERT_EQ(core.m_nFilesFound, 3);
    const std::string changed(core.Record(1)->duplicate);
    m_dir.WriteFile(changed.substr(m_dir.Path().size() + 1), "54321");
    EXPECT_EQ(core.DeleteRecordFile(1, CSearchCore::DeleteTarget::Duplicate), 0);
    EXPECT_TRUE(std::filesystem::exists(changed));
    const std::string same(core.Record(0)->duplicate);
    EXPECT_EQ(core.DeleteRecordFile(0, CSearchCore::DeleteTarget::Duplicate), 1);
    EXPECT_FALSE(std::filesystem::exists(same));
}

} // namespace
