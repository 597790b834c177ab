// Keep rules, protected folders, and freeing a group's copies against a keeper that is not the
// group's original, on real files.
#include "KeepRules.h"

#include "CoreTexts.h"
#include "ProtectedFolders.h"
#include "RecordLists.h"
#include "RecordingReporter.h"
#include "ResultGroups.h"
#include "SearchCore.h"
#include "TempDir.h"
#include "TrashHome.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Result = CActionOutcome::Result;

struct KeeperCase {
    const char* name;
    KeepRule rule;
    std::vector<std::string> below;
    std::vector<std::string> protect; // folders below the temp folder
    std::size_t keeper;
};

// Four copies in the order found: /p/a (mtime 30), /q/longer/b (10), /q/c (40), /p/d (10).
class KeepRuleCases : public ::testing::TestWithParam<KeeperCase> {};

TEST_P(KeepRuleCases, ChooseTheKeeper) {
    const KeeperCase& c = GetParam();
    const TempDir dir;
    const std::vector<std::pair<std::string, std::int64_t>> files = {
        {"p/a", 30}, {"q/longer/b", 10}, {"q/c", 40}, {"p/d", 10}};
    std::vector<std::string> paths;
    std::vector<FileStatus> statuses(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        paths.push_back(dir.WriteFile(files[i].first, "x"));
        statuses[i].mtimeNs = files[i].second;
    }
    std::vector<CMatchedFile> copies;
    for (std::size_t i = 0; i < files.size(); ++i)
        copies.push_back({paths[i], statuses[i]});
    CKeepChoice choice{c.rule, {}};
    for (const std::string& folder : c.below)
        choice.below.push_back(dir / folder);
    CProtectedFolders protect;
    for (const std::string& folder : c.protect)
        ASSERT_TRUE(protect.Add(dir / folder));
    EXPECT_EQ(ChooseKeeper(copies, choice, protect), c.keeper);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeepRuleCases,
    ::testing::Values(
        KeeperCase{"FirstFound", KeepRule::First, {}, {}, 0},
        KeeperCase{"OldestTiesGoToTheFirstFound", KeepRule::Oldest, {}, {}, 1},
        KeeperCase{"Newest", KeepRule::Newest, {}, {}, 2},
        KeeperCase{"Shortest", KeepRule::Shortest, {}, {}, 0},
        KeeperCase{"Longest", KeepRule::Longest, {}, {}, 1},
        KeeperCase{"BelowAFolder", KeepRule::First, {"q"}, {}, 1},
        KeeperCase{"BelowAFolderThenTheRule", KeepRule::Newest, {"q"}, {}, 2},
        KeeperCase{"TheFirstFolderThatHoldsACopy", KeepRule::First, {"none", "p"}, {}, 0},
        KeeperCase{"BelowNothingFallsBackToTheRule", KeepRule::Oldest, {"none"}, {}, 1},
        KeeperCase{"ProtectedIsPreferred", KeepRule::Newest, {}, {"p"}, 0},
        KeeperCase{"AmongProtectedTheRulePicks", KeepRule::Oldest, {}, {"p"}, 3},
        KeeperCase{"ProtectedBeatsBelow", KeepRule::First, {"q"}, {"p"}, 0},
        KeeperCase{"ProtectAndBelowTheSameFolder", KeepRule::First, {"q/longer"}, {"q/longer"}, 1},
        KeeperCase{"AllProtected", KeepRule::Longest, {}, {"p", "q"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProtectedFolders, CoverAtSlashBoundariesAndThroughOtherPaths) {
    const TempDir dir;
    const std::string folder = dir.MakeDir("keep");
    dir.MakeDir("keeper");
    dir.WriteFile("keep/sub/f", "x");
    ASSERT_EQ(::symlink(folder.c_str(), (dir / "link").c_str()), 0);
    CProtectedFolders protect;
    EXPECT_FALSE(protect.Add(dir / "missing"));
    EXPECT_FALSE(protect.Add(dir / "keep/sub/f")); // a file is no folder
    EXPECT_TRUE(protect.Empty());
    ASSERT_TRUE(protect.Add(folder + "/"));
    EXPECT_TRUE(protect.CoversPath(folder + "/sub/f"));
    EXPECT_TRUE(protect.CoversPath(folder));
    EXPECT_FALSE(protect.CoversPath(dir / "keeper/f"));
    EXPECT_FALSE(protect.CoversPath(dir / "link/sub/f")); // by bytes, not
    // ...but the folders above an opened one say so.
    for (const std::string& path : {dir / "link/sub", folder + "/sub", folder}) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(fd, 0) << path;
        EXPECT_TRUE(protect.CoversFolder(fd)) << path;
        ::close(fd);
    }
    const int other = ::open((dir / "keeper").c_str(), O_RDONLY | O_DIRECTORY);
    EXPECT_FALSE(protect.CoversFolder(other));
    ::close(other);
}

// Groups of one content each: the original RUN/o/x with duplicates RUN/d/1, RUN/d/2, RUN/d/3;
// the first, with RUN empty, made for every test.
class GroupFreeing : public ::testing::Test {
protected:
    void SetUp() override {
        TrashHome();
        AddGroup("");
    }
    void AddGroup(const std::string& run) {
        const std::string original = m_tmp.WriteFile(run + "o/x", kContent);
        for (int i = 1; i <= 3; ++i) {
            const std::string duplicate = m_tmp.WriteFile(run + "d/" + std::to_string(i), kContent);
            CRecordIdentity id;
            EXPECT_TRUE(m_core.m_crcTable.GetFileStatus(duplicate.c_str(), id.duplicate));
            EXPECT_TRUE(m_core.m_crcTable.GetFileStatus(original.c_str(), id.original));
            id.hasOriginal = true;
            m_core.AppendRecord("1234ABCD", "1000", original, duplicate, id);
            m_core.m_nWastedBytes += 1000;
        }
    }
    ino_t Inode(const std::string& relative) {
        struct stat st {};
        return ::lstat((m_tmp / relative).c_str(), &st) == 0 ? st.st_ino : 0;
    }
    // Frees the copies at these places of record k's group against copies[keeper].
    std::vector<Result> Free(std::size_t keeper, std::vector<std::size_t> freed,
                             ReclaimAction action, int k = 0) {
        const CResultGroups groups(m_core);
        const std::size_t g = groups.GroupOf(k);
        const std::vector<CMatchedFile> copies = CopiesOf(m_core, groups, g);
        std::vector<Result> outcomes;
        m_core.FreeCopies(GroupActs(groups, g, copies, keeper, freed), action, &outcomes);
        return outcomes;
    }

    const std::string kContent = std::string(1000, 'x');
    TempDir m_tmp;
    RecordingReporter m_reporter;
    CSearchCore m_core{m_reporter};
};

// Keeping the second duplicate: the original is one of the copies freed like any other, and
// the pair list follows, the records left naming the keeper as their original.
TEST_F(GroupFreeing, AKeeperThatIsNotTheOriginal) {
    AddGroup("l/");
    m_core.m_nWastedBytes = 3000;
    for (const ReclaimAction action : {ReclaimAction::Delete, ReclaimAction::HardLink}) {
        SCOPED_TRACE(static_cast<int>(action));
        const bool link = action == ReclaimAction::HardLink;
        const std::string run = link ? "l/" : "";
        const ino_t keeper = Inode(run + "d/2");
        // Copies: 0 the original, 1 to 3 the duplicates; d/1 is kept out of it.
        const std::vector<Result> outcomes = Free(2, {0, 3}, action, link ? 3 : 0);
        EXPECT_EQ(outcomes, (std::vector<Result>{Result::Done, Result::Done}));
        EXPECT_EQ(Inode(run + "d/2"), keeper);
        for (const std::string& freed : {run + "o/x", run + "d/3"})
            EXPECT_EQ(Inode(freed), link ? keeper : 0) << freed;
        EXPECT_NE(Inode(run + "d/1"), keeper);
        EXPECT_EQ(m_core.m_nWastedBytes, 1000);
        const int base = link ? 3 : 0;
        EXPECT_EQ(RecordOf(m_core, base + 0).original, m_tmp / (run + "d/2"));
        EXPECT_EQ(RecordOf(m_core, base + 0).duplicate, m_tmp / (run + "d/1"));
        EXPECT_FALSE(RecordOf(m_core, base + 1).Listed());
        EXPECT_FALSE(RecordOf(m_core, base + 2).Listed());
        // What is left is a pair of the keeper and d/1, which acts as any pair does.
        EXPECT_EQ(ActOnRecord(m_core, base + 0, ReclaimAction::HardLink).result, Result::Done);
        EXPECT_EQ(Inode(run + "d/1"), keeper);
        m_core.m_nWastedBytes = 3000;
    }
}

// A keeper changed since the search: nothing of its group is freed.
TEST_F(GroupFreeing, AChangedKeeperRefusesItsGroup) {
    std::ofstream(m_tmp / "d/2", std::ios::app) << 'y';
    EXPECT_EQ(Free(2, {0, 1, 3}, ReclaimAction::Trash),
              (std::vector<Result>{Result::Failed, Result::Failed, Result::Failed}));
    for (const char* copy : {"o/x", "d/1", "d/3"})
        EXPECT_NE(Inode(copy), 0u) << copy;
    EXPECT_EQ(m_core.m_nWastedBytes, 3000);
}

// Every command that removes or replaces a file refuses one below a protected folder, also
// where the folder is reached through a link the bytes of the path do not show.
TEST_F(GroupFreeing, ProtectedFilesAreNeverFreed) {
    ASSERT_EQ(::symlink((m_tmp / "d").c_str(), (m_tmp / "alias").c_str()), 0);
    for (const std::string& protect : {m_tmp / "d", m_tmp / "alias"}) {
        SCOPED_TRACE(protect);
        m_core.m_protected = CProtectedFolders();
        ASSERT_TRUE(m_core.m_protected.Add(protect));
        for (const ReclaimAction action : {ReclaimAction::Trash, ReclaimAction::HardLink,
                                           ReclaimAction::Clone, ReclaimAction::Delete}) {
            const CActionOutcome outcome = ActOnRecord(m_core, 0, action);
            EXPECT_EQ(outcome.result, Result::Failed) << static_cast<int>(action);
            EXPECT_EQ(outcome.reason, kProtectedReason) << static_cast<int>(action);
        }
        EXPECT_EQ(m_core.DeleteRecordFile(0, CSearchCore::DeleteTarget::Duplicate), 0);
        EXPECT_EQ(m_core.DeleteSelected({0, 1}, CSearchCore::DeleteTarget::Duplicate).failed, 2);
        m_core.DeleteAll({0, 1, 2});
        EXPECT_EQ(m_reporter.Texts().back(),
                  "Duplicates Deleted: 0, Wasted Space: 2.93 KB Unaccessable Files: 3");
        EXPECT_EQ(Free(0, {1, 2, 3}, ReclaimAction::Delete),
                  (std::vector<Result>{Result::Failed, Result::Failed, Result::Failed}));
        for (int i = 1; i <= 3; ++i)
            EXPECT_NE(Inode("d/" + std::to_string(i)), 0u) << i;
        // The original lies outside: it may go, as Delete Selected Originals deletes it.
        EXPECT_EQ(RecordOf(m_core, 2).original, m_tmp / "o/x");
    }
    m_core.m_protected = CProtectedFolders();
    ASSERT_TRUE(m_core.m_protected.Add(m_tmp / "o"));
    EXPECT_EQ(m_core.DeleteRecordFile(0, CSearchCore::DeleteTarget::Original), 0);
    EXPECT_NE(Inode("o/x"), 0u);
    // With the original kept, the duplicates go.
    EXPECT_EQ(Free(0, {1}, ReclaimAction::Delete), (std::vector<Result>{Result::Done}));
}

// The rows' worker says how far it got, and stops between two files when asked.
TEST_F(GroupFreeing, ProgressAndStop) {
    Free(0, {1, 2}, ReclaimAction::Trash);
    std::vector<std::string> texts = m_reporter.Texts();
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Trashing File 1 of 2", "Trashing File 2 of 2",
                         "Duplicates Moved To Trash: 2, Wasted Space: 1000.00 bytes, "
                         "Unaccessable Files: 0"}));
    g_bStopRequested = 1;
    EXPECT_EQ(Free(0, {1}, ReclaimAction::Trash, 2), (std::vector<Result>{Result::Failed}));
    EXPECT_EQ(g_bStopRequested.load(), 0);
    EXPECT_NE(Inode("d/3"), 0u);
    EXPECT_EQ(m_reporter.Calls().back().kind, RecordingReporter::Kind::Unlock);
}

} // namespace
