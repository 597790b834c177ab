// Trash, hard link, clone and delete over records built as matching builds them, on real files.
#include "ResultActions.h"
#include "CoreTexts.h"
#include "FileReplace.h"
#include "PairCheck.h"
#include "RecordLists.h"
#include "SearchCore.h"

#include "PlantAtOpen.h"
#include "RecordingReporter.h"
#include "ScratchMount.h"
#include "SharedExtents.h"
#include "TempDir.h"
#include "TrashHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Result = CActionOutcome::Result;

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct stat Stat(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

// Names in a folder that a replacement left behind.
int TemporariesIn(const std::string& dir) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        count += entry.path().filename().string().rfind(".corvena-", 0) == 0;
    return count;
}

class ResultActions : public ::testing::Test {
protected:
    void SetUp() override { TrashHome(); }

    // A pair original/duplicate of the same content at these paths below the temp folder.
    int AddPair(const std::string& original, const std::string& duplicate,
                const std::string& content = std::string(1024, 'x')) {
        const std::string o =
            fs::exists(m_tmp / original) ? m_tmp / original : m_tmp.WriteFile(original, content);
        const std::string d = m_tmp.WriteFile(duplicate, content);
        CRecordIdentity id;
        EXPECT_TRUE(m_core.m_crcTable.GetFileStatus(d.c_str(), id.duplicate));
        EXPECT_TRUE(m_core.m_crcTable.GetFileStatus(o.c_str(), id.original));
        id.hasOriginal = true;
        return Push(d, std::to_string(content.size()), o, id);
    }
    int AddEmpty(const std::string& name) {
        const std::string path = m_tmp.WriteFile(name, "");
        CRecordIdentity id;
        EXPECT_TRUE(m_core.m_crcTable.GetFileStatus(path.c_str(), id.duplicate));
        return Push(path, "0", "No Original (Empty File)", id);
    }
    int Push(const std::string& dup, const std::string& size, const std::string& original,
             const CRecordIdentity& id) {
        m_core.AppendRecord("1234ABCD", size, original, dup, id);
        m_core.m_nWastedBytes += std::stoll(size);
        return static_cast<int>(m_core.RecordCount()) - 1;
    }
    // Changed since the search: one byte longer.
    void Change(const std::string& relative) {
        std::ofstream(m_tmp / relative, std::ios::binary | std::ios::app) << 'y';
    }
    // Frees the records' duplicates as the window's commands do, on this thread: what became
    // of each, in order.
    std::vector<Result> Free(const std::vector<int>& records, ReclaimAction action) {
        std::vector<CFreeAct> acts;
        for (const int k : records)
            acts.push_back(*RecordAct(m_core, k));
        std::vector<Result> outcomes;
        m_core.FreeCopies(acts, action, &outcomes);
        return outcomes;
    }
    static int Count(const std::vector<Result>& outcomes, Result result) {
        return static_cast<int>(std::count(outcomes.begin(), outcomes.end(), result));
    }
    bool Blank(int k) {
        return RecordOf(m_core, k).duplicate.empty() && RecordOf(m_core, k).original.empty();
    }

    TempDir m_tmp;
    RecordingReporter m_reporter;
    CSearchCore m_core{m_reporter};
};

// Four rows: one to act on, one whose original changed, one whose duplicate changed, an empty
// file. The changed ones are refused and left as they are; the empty file goes only where the
// action can take it.
TEST_F(ResultActions, EachActionOnFourRowsWithTwoRefused) {
    struct Case {
        ReclaimAction action;
        const char* resultLine;
    };
    const Case cases[] = {
        {ReclaimAction::Trash,
         "Duplicates Moved To Trash: 2, Wasted Space: 2.00 KB, Unaccessable Files: 2"},
        {ReclaimAction::HardLink,
         "Duplicates Linked: 1, Wasted Space: 2.00 KB, Unaccessable Files: 2"},
        {ReclaimAction::Delete,
         "Duplicates Deleted: 2, Wasted Space: 2.00 KB, Unaccessable Files: 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        const std::string run = std::to_string(static_cast<int>(c.action));
        const int ok = AddPair(run + "/o/a", run + "/d/a", std::string(1024, 'a'));
        const int origChanged = AddPair(run + "/o/b", run + "/d/b", std::string(1024, 'b'));
        const int dupChanged = AddPair(run + "/o/c", run + "/d/c", std::string(1024, 'c'));
        const int empty = AddEmpty(run + "/d/e");
        Change(run + "/o/b");
        Change(run + "/d/c");
        m_core.m_nWastedBytes = 3 * 1024;
        const ino_t originalInode = Stat(m_tmp / (run + "/o/a")).st_ino;
        const std::string dup = m_tmp / (run + "/d/a");

        const std::vector<Result> outcomes = Free({ok, origChanged, dupChanged, empty}, c.action);

        const bool takesEmpty = c.action != ReclaimAction::HardLink;
        EXPECT_EQ(outcomes, (std::vector<Result>{Result::Done, Result::Failed, Result::Failed,
                                                 takesEmpty ? Result::Done : Result::PassedOver}));
        EXPECT_EQ(m_core.m_nWastedBytes, 2 * 1024);
        EXPECT_EQ(m_reporter.Texts().back(), c.resultLine);
        EXPECT_TRUE(Blank(ok));
        EXPECT_EQ(Blank(empty), takesEmpty);
        EXPECT_EQ(RecordOf(m_core, origChanged).duplicate, m_tmp / (run + "/d/b"));
        EXPECT_EQ(RecordOf(m_core, dupChanged).duplicate, m_tmp / (run + "/d/c"));
        EXPECT_EQ(Read(m_tmp / (run + "/d/b")), std::string(1024, 'b'));
        EXPECT_EQ(Read(m_tmp / (run + "/d/c")), std::string(1024, 'c') + "y");
        EXPECT_EQ(Read(m_tmp / (run + "/o/a")), std::string(1024, 'a'));
        switch (c.action) {
        case ReclaimAction::Trash:
            EXPECT_FALSE(fs::exists(dup));
            EXPECT_EQ(TrashedContent(dup), std::string(1024, 'a'));
            EXPECT_EQ(TrashedContent(m_tmp / (run + "/d/e")), "");
            EXPECT_EQ(TrashedContent(m_tmp / (run + "/d/b")), "<none>");
            break;
        case ReclaimAction::HardLink:
            EXPECT_EQ(Stat(dup).st_ino, originalInode);
            EXPECT_EQ(Stat(dup).st_nlink, 2u);
            EXPECT_TRUE(fs::exists(m_tmp / (run + "/d/e")));
            break;
        default:
            EXPECT_FALSE(fs::exists(dup));
            EXPECT_FALSE(fs::exists(m_tmp / (run + "/d/e")));
            break;
        }
        EXPECT_EQ(TemporariesIn(m_tmp / (run + "/d")), 0);
    }
}

// Linking a duplicate to its original changes the original's ctime; that is the program's
// own change, so the original's other duplicates are still linked (and a failed link leaves
// them as linkable as before).
TEST_F(ResultActions, EveryDuplicateOfOneOriginalIsLinked) {
    const int failing = AddPair("o", "d/0");
    Change("d/0");
    const int first = AddPair("o", "d/1");
    const int second = AddPair("o", "d/2");
    const int third = AddPair("o", "d/3");
    const std::vector<Result> outcomes =
        Free({failing, first, second, third}, ReclaimAction::HardLink);
    EXPECT_EQ(Count(outcomes, Result::Done), 3);
    EXPECT_EQ(Count(outcomes, Result::Failed), 1);
    const ino_t originalInode = Stat(m_tmp / "o").st_ino;
    for (const char* dup : {"d/1", "d/2", "d/3"})
        EXPECT_EQ(Stat(m_tmp / dup).st_ino, originalInode) << dup;
}

TEST_F(ResultActions, DryRunChecksAndChangesNothing) {
    const int ok = AddPair("o/a", "d/a");
    const int changed = AddPair("o/b", "d/b");
    const int empty = AddEmpty("d/e");
    Change("d/b");
    const std::int64_t wasted = m_core.m_nWastedBytes;
    for (ReclaimAction action : {ReclaimAction::Trash, ReclaimAction::HardLink,
                                 ReclaimAction::Clone, ReclaimAction::Delete}) {
        SCOPED_TRACE(static_cast<int>(action));
        EXPECT_EQ(ActOnRecord(m_core, ok, action, true).result, Result::Done);
        const CActionOutcome refused = ActOnRecord(m_core, changed, action, true);
        EXPECT_EQ(refused.result, Result::Failed);
        EXPECT_EQ(refused.reason, kChangedReason);
        EXPECT_EQ(ActOnRecord(m_core, empty, action, true).result,
                  KindOf(action).takesEmptyFiles ? Result::Done : Result::PassedOver);
    }
    EXPECT_EQ(m_core.m_nWastedBytes, wasted);
    EXPECT_FALSE(Blank(ok));
    EXPECT_NE(Stat(m_tmp / "d/a").st_ino, Stat(m_tmp / "o/a").st_ino);
    EXPECT_TRUE(fs::exists(m_tmp / "d/e"));
}

// A name that is not UTF-8 is trashed by its bytes; the .trashinfo entry holds it escaped.
TEST_F(ResultActions, TrashTakesANameThatIsNotUtf8) {
    const int k = AddPair("o/x", "d/n\xff");
    const CActionOutcome outcome = ActOnRecord(m_core, k, ReclaimAction::Trash);
    ASSERT_EQ(outcome.result, Result::Done) << outcome.reason;
    EXPECT_FALSE(fs::exists(m_tmp / "d/n\xff"));
    EXPECT_EQ(TrashedContent(m_tmp / "d/n%FF"), std::string(1024, 'x'));
}

// A folder on the duplicate's path swapped for a link to another folder between the re-check
// and the trash: the path no longer leads to the file checked, so the trash refuses, and the
// file the path now leads to, outside the search, is left alone.
TEST_F(ResultActions, TrashRefusesAFolderSwappedAfterTheCheck) {
    const int k = AddPair("o/x", "d/sub/x", "checked");
    const std::string unrelated = m_tmp.WriteFile("outside/x", "unrelated");
    PlantAtOpen swap(
        m_tmp / "d/sub", [] { return true; },
        [&] {
            fs::rename(m_tmp / "d/sub", m_tmp / "d/sub.old");
            fs::create_directory_symlink(m_tmp / "outside", m_tmp / "d/sub");
        });
    if (!swap.Error().empty())
        GTEST_SKIP() << swap.Error();
    const CActionOutcome outcome = ActOnRecord(m_core, k, ReclaimAction::Trash);
    ASSERT_TRUE(swap.Planted());
    EXPECT_EQ(outcome.result, Result::Failed);
    EXPECT_EQ(outcome.reason, kChangedReason);
    EXPECT_EQ(Read(unrelated), "unrelated");
    EXPECT_EQ(Read(m_tmp / "d/sub.old/x"), "checked");
    EXPECT_EQ(TrashedContent(m_tmp / "outside/x"), "<none>");
    EXPECT_FALSE(Blank(k));
}

TEST_F(ResultActions, WhatASelectionFrees) {
    const int a = AddPair("o/a", "d/a", std::string(1000, 'a'));
    const int b = AddPair("o/b", "d/b", std::string(24, 'b'));
    const int empty = AddEmpty("d/e");
    m_core.BlankRecord(b); // a row removed from the list
    const std::vector<int> records{a, b, empty, 99};
    EXPECT_EQ(WhatActionFrees(m_core, records, ReclaimAction::Trash).files, 2);
    EXPECT_EQ(WhatActionFrees(m_core, records, ReclaimAction::Trash).bytes, 1000);
    EXPECT_EQ(WhatActionFrees(m_core, records, ReclaimAction::HardLink).files, 1);
    EXPECT_EQ(WhatActionFrees(m_core, records, ReclaimAction::Clone).bytes, 1000);
}

// The parts of the pair on two file systems: no link or clone can cross, and the duplicate stays
// where it is.
TEST_F(ResultActions, AnotherFileSystemIsRefusedAndLosesNothing) {
    const std::string mnt = m_tmp.MakeDir("mnt");
    const ScratchMount mount(ScratchMount::Kind::Tmpfs, mnt, "");
    if (!mount.Error().empty())
        GTEST_SKIP() << mount.Error();
    for (ReclaimAction action : {ReclaimAction::HardLink, ReclaimAction::Clone}) {
        SCOPED_TRACE(static_cast<int>(action));
        const int k = AddPair("o", "mnt/d");
        const CActionOutcome outcome = ActOnRecord(m_core, k, action);
        EXPECT_EQ(outcome.reason, kOtherFileSystemReason);
        EXPECT_EQ(outcome.result, Result::Failed);
        EXPECT_EQ(Read(mnt + "/d"), std::string(1024, 'x'));
        EXPECT_FALSE(Blank(k));
        EXPECT_EQ(TemporariesIn(mnt), 0);
    }
}

// A replacement that fails after its temporary name was made leaves the duplicate's path as it
// was, with its old file, and no temporary name behind.
TEST_F(ResultActions, FailureInTheMiddleKeepsTheDuplicate) {
    int k = AddPair("o", "d/x");
    const std::string dup = m_tmp / "d/x";
    const ino_t before = Stat(dup).st_ino;

    // The rename over an immutable file is refused, after the link was made.
    if (std::system(("chattr +i '" + dup + "' 2>/dev/null").c_str()) == 0) {
        const CActionOutcome outcome = ActOnRecord(m_core, k, ReclaimAction::HardLink);
        std::system(("chattr -i '" + dup + "'").c_str());
        EXPECT_EQ(outcome.result, Result::Failed);
        EXPECT_EQ(Stat(dup).st_ino, before);
        EXPECT_EQ(TemporariesIn(m_tmp / "d"), 0);
    }

    // A file that changes between the re-check and the rename: the original swapped (found
    // once the link is made) or the duplicate written to (found just before the rename).
    for (const bool originalChanges : {true, false}) {
        SCOPED_TRACE(originalChanges);
        // What came before changed a ctime (the flag set and cleared, a link made and
        // removed): the pair is matched again.
        k = AddPair("o", "d/x");
        CCheckedFile duplicate;
        CCheckedFile original;
        ASSERT_TRUE(RecheckRecord(m_core, k, duplicate, original));
        FileStatus matchedOriginal = RecordOf(m_core, k).identity.original;
        FileStatus matchedDuplicate = RecordOf(m_core, k).identity.duplicate;
        (originalChanges ? matchedOriginal : matchedDuplicate).mtimeNs += 1;
        std::string reason;
        EXPECT_FALSE(
            ReplaceWithHardLink(original, matchedOriginal, duplicate, matchedDuplicate, reason));
        EXPECT_EQ(reason, kChangedReason);
        EXPECT_EQ(Stat(dup).st_ino, before);
        EXPECT_EQ(TemporariesIn(m_tmp / "d"), 0);
    }
}

// Where the file system cannot clone (tmpfs, ext4), a clone fails, saying so, after its
// temporary file was created: the duplicate stays as it was, with no temporary name behind.
TEST_F(ResultActions, CloneFailsWhereTheFileSystemCannotClone) {
    std::string notMade;
    int made = 0;
    for (const ScratchMount::Kind kind : {ScratchMount::Kind::Tmpfs, ScratchMount::Kind::Ext4}) {
        const std::string name = kind == ScratchMount::Kind::Tmpfs ? "tmpfs" : "ext4";
        SCOPED_TRACE(name);
        const std::string mnt = m_tmp.MakeDir(name);
        const ScratchMount mount(kind, mnt, m_tmp / (name + ".img"));
        if (!mount.Error().empty()) {
            notMade += (notMade.empty() ? "" : "; ") + mount.Error();
            continue;
        }
        ++made;
        const int k = AddPair(name + "/o", name + "/d");
        const std::string dup = mnt + "/d";
        const ino_t before = Stat(dup).st_ino;
        const CActionOutcome outcome = ActOnRecord(m_core, k, ReclaimAction::Clone);
        EXPECT_EQ(outcome.result, Result::Failed);
        EXPECT_EQ(outcome.reason, kCannotCloneReason);
        EXPECT_EQ(Stat(dup).st_ino, before);
        EXPECT_EQ(Read(dup), std::string(1024, 'x'));
        EXPECT_EQ(TemporariesIn(mnt), 0);
        EXPECT_FALSE(Blank(k));
    }
    if (made == 0)
        GTEST_SKIP() << notMade;
}

// On btrfs: a clone shares its original's blocks and keeps the duplicate's owner, mode (set-id
// bits and what the umask would take away too) and times; the trash of the volume takes its
// files.
TEST_F(ResultActions, CloneAndVolumeTrashOnBtrfs) {
    const std::string mnt = m_tmp.MakeDir("b");
    const ScratchMount mount(ScratchMount::Kind::Btrfs, mnt, m_tmp / "btrfs.img");
    if (!mount.Error().empty())
        GTEST_SKIP() << mount.Error();
    int k = AddPair("b/o", "b/d", std::string(5000, 'c'));
    const std::string dup = mnt + "/d";
    constexpr mode_t kMode = 06776;
    ASSERT_EQ(::chown(dup.c_str(), 1234, 5678), 0);
    ASSERT_EQ(::chmod(dup.c_str(), kMode), 0);
    const struct timespec times[2] = {{1000000000, 123456789}, {1100000000, 987654321}};
    ASSERT_EQ(::utimensat(AT_FDCWD, dup.c_str(), times, 0), 0);
    // The record is of the duplicate as it is now.
    CRecordIdentity now = RecordOf(m_core, k).identity;
    ASSERT_TRUE(m_core.m_crcTable.GetFileStatus(dup.c_str(), now.duplicate));
    m_core.BlankRecord(k);
    k = Push(dup, "5000", mnt + "/o", now);
    const ino_t before = Stat(dup).st_ino;

    // The file is made under the umask, which would take the write bits of kMode away.
    const mode_t umaskBefore = ::umask(022);
    const CActionOutcome outcome = ActOnRecord(m_core, k, ReclaimAction::Clone);
    ::umask(umaskBefore);
    ASSERT_EQ(outcome.result, Result::Done) << outcome.reason;
    const struct stat st = Stat(dup);
    EXPECT_NE(st.st_ino, before);
    EXPECT_NE(st.st_ino, Stat(mnt + "/o").st_ino);
    EXPECT_TRUE(Read(dup) == std::string(5000, 'c'));
    EXPECT_TRUE(SharesExtents(mnt + "/o", dup));
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 5678u);
    EXPECT_EQ(st.st_mode & 07777, kMode) << std::oct << (st.st_mode & 07777);
    EXPECT_EQ(st.st_atim.tv_sec, 1000000000);
    EXPECT_EQ(st.st_atim.tv_nsec, 123456789);
    EXPECT_EQ(st.st_mtim.tv_sec, 1100000000);
    EXPECT_EQ(st.st_mtim.tv_nsec, 987654321);
    EXPECT_TRUE(Blank(k));
    EXPECT_EQ(TemporariesIn(mnt), 0);

    const int t = AddPair("b/o", "b/t", std::string(5000, 'c'));
    const CActionOutcome trashed = ActOnRecord(m_core, t, ReclaimAction::Trash);
    ASSERT_EQ(trashed.result, Result::Done) << trashed.reason;
    // A volume's trash names its files relative to the volume's top folder.
    EXPECT_TRUE(TrashedContent("t", mnt + "/.Trash-" + std::to_string(::getuid())) ==
                std::string(5000, 'c'));
    EXPECT_FALSE(fs::exists(mnt + "/t"));
}

} // namespace
