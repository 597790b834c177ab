// Keepers and marks over a run's groups: what the marks free, rules over some groups, protected
// copies, and the groups after their records changed.
#include "GroupMarks.h"

#include "RecordingReporter.h"
#include "SearchCore.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Group 0: DIR/a/o with DIR/b/1 (mtime 30) and DIR/p/2 (mtime 20), 10 bytes each; group 1:
// DIR/c/o with DIR/c/1, 7 bytes. The originals' mtime is 10.
class GroupMarksTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_tmp.MakeDir("p");
        m_tmp.MakeDir("b");
        Pair("a/o", "b/1", 30, "10");
        Pair("a/o", "p/2", 20, "10");
        Pair("c/o", "c/1", 40, "7");
    }
    void Pair(const std::string& original, const std::string& duplicate, std::int64_t mtime,
              const char* size) {
        CRecordIdentity id;
        id.original.mtimeNs = 10;
        id.duplicate.mtimeNs = mtime;
        id.hasOriginal = true;
        m_core.AppendRecord("1234ABCD", size, m_tmp / original, m_tmp / duplicate, id);
    }
    CGroupMarks Marks() { return CGroupMarks(m_core, CResultGroups(m_core)); }
    static std::vector<std::int64_t> Figures(const CGroupMarks& marks) {
        const CGroupMarks::Totals t = marks.MarkedTotals();
        return {t.files, t.bytes, t.groups};
    }
    std::vector<std::string> MarkedPaths(CGroupMarks& marks, std::size_t g) {
        std::vector<std::string> paths;
        for (std::size_t c = 0; c < marks.Copies(g).size(); ++c)
            if (marks.Marked(g, c))
                paths.push_back(marks.Copies(g)[c].path.substr(m_tmp.Path().size() + 1));
        return paths;
    }

    TempDir m_tmp;
    RecordingReporter m_reporter;
    CSearchCore m_core{m_reporter};
};

TEST_F(GroupMarksTest, TotalsFollowEveryWayOfMarking) {
    CGroupMarks marks = Marks();
    ASSERT_EQ(marks.Count(), 2u);
    EXPECT_EQ(marks.Figures(0).wastedBytes, 20);
    EXPECT_EQ(Figures(marks), (std::vector<std::int64_t>{0, 0, 0}));
    marks.MarkAllButKeepers();
    EXPECT_EQ(Figures(marks), (std::vector<std::int64_t>{3, 27, 2}));
    EXPECT_EQ(MarkedPaths(marks, 0), (std::vector<std::string>{"b/1", "p/2"}));
    // The keeper has no mark to set.
    EXPECT_FALSE(marks.SetMark(0, marks.Keeper(0), true));
    EXPECT_TRUE(marks.SetMark(1, 1, false));
    EXPECT_EQ(Figures(marks), (std::vector<std::int64_t>{2, 20, 1}));
    marks.InvertMarks();
    EXPECT_EQ(Figures(marks), (std::vector<std::int64_t>{1, 7, 1}));
    EXPECT_EQ(MarkedPaths(marks, 1), (std::vector<std::string>{"c/1"}));
    marks.UnmarkAll();
    EXPECT_EQ(Figures(marks), (std::vector<std::int64_t>{0, 0, 0}));
}

// A rule over one group: a group marked all but its keeper stays so with the new keeper; a
// group marked by hand only loses the new keeper's mark.
TEST_F(GroupMarksTest, RulesOverSomeGroups) {
    CGroupMarks marks = Marks();
    marks.MarkAllButKeepers();
    const std::size_t first[] = {0};
    marks.ApplyRule({KeepRule::Newest, {}}, first);
    EXPECT_EQ(marks.Keeper(0), 1u);
    EXPECT_EQ(MarkedPaths(marks, 0), (std::vector<std::string>{"a/o", "p/2"}));
    EXPECT_EQ(marks.Keeper(1), 0u);
    marks.UnmarkAll();
    EXPECT_TRUE(marks.SetMark(0, 2, true));
    marks.ApplyRule({KeepRule::First, {m_tmp / "p"}}, first);
    EXPECT_EQ(marks.Keeper(0), 2u);
    EXPECT_TRUE(MarkedPaths(marks, 0).empty());
    EXPECT_EQ(Figures(marks), (std::vector<std::int64_t>{0, 0, 0}));
}

TEST_F(GroupMarksTest, ProtectedCopiesAreKeptAndNeverMarked) {
    ASSERT_TRUE(m_core.m_protected.Add(m_tmp / "p"));
    CGroupMarks marks = Marks();
    // The rule prefers the protected copy as its keeper.
    EXPECT_EQ(marks.Keeper(0), 2u);
    marks.ApplyRule({KeepRule::Newest, {}});
    EXPECT_EQ(marks.Keeper(0), 2u);
    marks.SetKeeper(0, 0);
    EXPECT_TRUE(marks.Protected(0, 2));
    EXPECT_FALSE(marks.SetMark(0, 2, true));
    marks.MarkAllButKeepers();
    marks.InvertMarks();
    marks.InvertMarks();
    EXPECT_EQ(MarkedPaths(marks, 0), (std::vector<std::string>{"b/1"}));
    // Protected only once its copies were read: the mark goes.
    m_core.m_protected = CProtectedFolders();
    marks.ProtectionChanged();
    EXPECT_TRUE(marks.SetMark(0, 2, true));
    ASSERT_TRUE(m_core.m_protected.Add(m_tmp / "b"));
    marks.ProtectionChanged();
    EXPECT_EQ(MarkedPaths(marks, 0), (std::vector<std::string>{"p/2"}));
    EXPECT_EQ(Figures(marks), (std::vector<std::int64_t>{2, 17, 2}));
}

// A folder chosen elsewhere marks its duplicates instead of what was marked: never the keeper,
// a protected copy or an original; a record in no group is passed over.
TEST_F(GroupMarksTest, MarkOnlyTheDuplicatesOfSomeRecords) {
    CGroupMarks marks = Marks();
    ASSERT_TRUE(marks.SetMark(1, 1, true));
    marks.SetKeeper(0, 1);
    const int inGroup0[] = {0, 1};
    marks.MarkOnly(inGroup0);
    EXPECT_EQ(MarkedPaths(marks, 0), (std::vector<std::string>{"p/2"}));
    EXPECT_TRUE(MarkedPaths(marks, 1).empty());
    EXPECT_EQ(Figures(marks), (std::vector<std::int64_t>{1, 10, 1}));
    ASSERT_TRUE(m_core.m_protected.Add(m_tmp / "p"));
    marks.ProtectionChanged();
    marks.MarkOnly(inGroup0);
    EXPECT_EQ(Figures(marks), (std::vector<std::int64_t>{0, 0, 0}));

    // Groups not read yet are read for it.
    CGroupMarks fresh = Marks();
    const int others[] = {2, -1, 99};
    fresh.MarkOnly(others);
    EXPECT_EQ(MarkedPaths(fresh, 1), (std::vector<std::string>{"c/1"}));
    EXPECT_EQ(Figures(fresh), (std::vector<std::int64_t>{1, 7, 1}));
}

// The acts free the marked copies against the keeper, the original last.
TEST_F(GroupMarksTest, ActsAgainstTheKeeper) {
    CGroupMarks marks = Marks();
    marks.ApplyRule({KeepRule::Oldest, {m_tmp / "b", m_tmp / "p"}});
    marks.MarkAllButKeepers();
    const std::vector<CFreeAct> acts = marks.Acts();
    ASSERT_EQ(acts.size(), 3u);
    EXPECT_EQ(acts[0].copy.path, m_tmp / "p/2");
    EXPECT_EQ(acts[1].copy.path, m_tmp / "a/o");
    EXPECT_EQ(acts[2].copy.path, m_tmp / "c/1");
    for (int i : {0, 1})
        EXPECT_EQ(acts[i].keeper->path, m_tmp / "b/1");
    EXPECT_EQ(acts[2].keeper->path, m_tmp / "c/o");
}

// A freed copy leaves its group; the keeper and the marks of the others stay, by path, also
// when the original went and the records name the keeper as theirs.
TEST_F(GroupMarksTest, RefreshAfterRecordsChanged) {
    CGroupMarks marks = Marks();
    marks.SetKeeper(0, 2);
    marks.MarkAllButKeepers();
    EXPECT_TRUE(marks.Refresh().empty());
    // The original freed for the keeper p/2: its record goes, the other names p/2.
    FileStatus keeper;
    keeper.mtimeNs = 20;
    m_core.RenameOriginal({0, 1}, m_tmp / "p/2", keeper);
    m_core.FreeRecord(1);
    EXPECT_EQ(marks.Refresh(), std::vector<std::size_t>{0});
    ASSERT_EQ(marks.Copies(0).size(), 2u);
    EXPECT_EQ(marks.Copies(0)[marks.Keeper(0)].path, m_tmp / "p/2");
    EXPECT_EQ(MarkedPaths(marks, 0), (std::vector<std::string>{"b/1"}));
    EXPECT_EQ(Figures(marks), (std::vector<std::int64_t>{2, 17, 2}));
    m_core.BlankRecord(2);
    EXPECT_EQ(marks.Refresh(), std::vector<std::size_t>{1});
    EXPECT_FALSE(marks.Shown(1));
    EXPECT_TRUE(marks.Shown(0));
    EXPECT_EQ(Figures(marks), (std::vector<std::int64_t>{1, 10, 1}));
}

} // namespace
