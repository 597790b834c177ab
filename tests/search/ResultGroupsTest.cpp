#include "ResultGroups.h"

#include "RecordingReporter.h"
#include "SearchCore.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ResultGroupsTest : public ::testing::Test {
protected:
    int Pair(const std::string& original, const std::string& duplicate, const char* size = "10") {
        return m_core.AppendRecord("1234ABCD", size, original, duplicate, {{}, {}, true});
    }
    int Empty(const std::string& path) {
        return m_core.AppendRecord("0", "0", "No Original (Empty File)", path, {});
    }
    std::vector<std::vector<int>> All(const CResultGroups& groups) const {
        std::vector<std::vector<int>> all;
        for (std::size_t g = 0; g < groups.Count(); ++g)
            all.emplace_back(groups.Records(g).begin(), groups.Records(g).end());
        return all;
    }

    RecordingReporter m_reporter;
    CSearchCore m_core{m_reporter};
};

TEST_F(ResultGroupsTest, GathersEachOriginalsDuplicatesInTheOrderFound) {
    const int a1 = Pair("/a", "/a1");
    const int e = Empty("/e");
    const int a2 = Pair("/a", "/a2");
    const int b1 = Pair("/b", "/b1", "7");
    // Not next to the other records of its original: a file of saved results may hold it so.
    const int a3 = Pair("/a", "/a3");
    const CResultGroups groups(m_core);
    EXPECT_EQ(All(groups), (std::vector<std::vector<int>>{{a1, a2, a3}, {b1}}));
    EXPECT_EQ(groups.GroupOf(a3), 0u);
    EXPECT_EQ(groups.GroupOf(b1), 1u);
    // An empty file has no original; an index outside the records is in no group.
    EXPECT_EQ(groups.GroupOf(e), CResultGroups::kNone);
    EXPECT_EQ(groups.GroupOf(99), CResultGroups::kNone);
    EXPECT_EQ(groups.GroupOf(-1), CResultGroups::kNone);
}

TEST_F(ResultGroupsTest, FiguresFollowTheRecordsStillListed) {
    const int a1 = Pair("/a", "/a1", "100");
    Pair("/a", "/a2", "100");
    const int gone = Pair("/gone", "/g1");
    m_core.BlankRecord(gone);
    const CResultGroups groups(m_core);
    ASSERT_EQ(groups.Count(), 1u); // a group of blanked records only is none
    CGroupFigures figures = FiguresOf(m_core, groups, 0);
    EXPECT_EQ(figures.copies, 3);
    EXPECT_EQ(figures.size, 100);
    EXPECT_EQ(figures.wastedBytes, 200);
    m_core.BlankRecord(a1);
    figures = FiguresOf(m_core, groups, 0);
    EXPECT_EQ(figures.copies, 2);
    EXPECT_EQ(figures.wastedBytes, 100);
}

} // namespace
