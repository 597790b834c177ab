// Freeing space from the result list without deleting: trash, hard links, clones, and the
// duplicate's folder, over files found by a real search.
#include "ResultsWindow.h"

#include "RecordingShell.h"
#include "ScratchMount.h"
#include "SharedExtents.h"
#include "Shell.h"
#include "TrashHome.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

using namespace res;

class ReclaimCommands : public ResultsWindow {
protected:
    void SetUp() override { TrashHome(); }

    // Pairs o/i and d/i of 1024 bytes each below m_top, searched with o first: d/i is the
    // duplicate. With empty, an empty file d/e is listed too.
    void SearchPairs(int count, bool empty = false) {
        for (int i = 0; i < count; ++i) {
            m_tmp.WriteFile(m_top + "o/" + std::to_string(i), Content(i));
            m_tmp.WriteFile(m_top + "d/" + std::to_string(i), Content(i));
        }
        if (empty)
            m_tmp.WriteFile(m_top + "d/e", "");
        Dlg().m_core.m_saSearchPaths = {m_tmp / (m_top + "o"), m_tmp / (m_top + "d")};
        SearchAll(empty);
        ASSERT_EQ(Rows(), count + (empty ? 1 : 0));
    }
    static std::string Content(int i) { return std::string(1024, char('a' + i)); }
    std::string Dup(int i) { return m_tmp / (m_top + "d/" + std::to_string(i)); }
    std::string Orig(int i) { return m_tmp / (m_top + "o/" + std::to_string(i)); }
    ino_t Inode(const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
        return st.st_ino;
    }
    std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    std::string m_top; // the folder of the pairs below the temp folder, with its "/"
};

// Three selected rows, the original of one changed since the search: that row is refused and
// stays selected; the other two go from the list and from the wasted space.
TEST_F(ReclaimCommands, TrashAndLinkWithOneRefused) {
    struct Case {
        int command;
        const char* question;
        const char* resultLine;
    };
    const Case cases[] = {
        {ID_RESULTS_TRASH_SELECTED, "Move 3 files (3.00 KB) to the trash?",
         "Duplicates Moved To Trash: 2, Wasted Space: 1.00 KB, Unaccessable Files: 1"},
        {ID_RESULTS_LINK_SELECTED, "Replace 3 files (3.00 KB) with hard links?",
         "Duplicates Linked: 2, Wasted Space: 1.00 KB, Unaccessable Files: 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        m_dlg = std::make_unique<CSearchDlg>();
        std::filesystem::remove_all(m_tmp / "o");
        std::filesystem::remove_all(m_tmp / "d");
        SearchPairs(3);
        std::ofstream(Orig(1), std::ios::app) << 'y';
        Select({0, 1, 2});
        m_boxes.clear();
        Command(c.command);
        // On the rows' worker, the window locked as for Delete All, Cancel shown.
        EXPECT_EQ(Dlg().GetRunState(), RunState::Freeing);
        EXPECT_FALSE(CancelButton()->isHidden());
        ASSERT_TRUE(WaitIdle());
        EXPECT_TRUE(CancelButton()->isHidden());
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].text, c.question);
        EXPECT_EQ(m_boxes[0].caption, "Are you Sure?");
        EXPECT_EQ(m_boxes[0].icon, QMessageBox::Question);
        EXPECT_EQ(Column(CResultListModel::ColumnDuplicate), std::vector<std::string>{Dup(1)});
        EXPECT_EQ(SelectedRows(), std::vector<int>{0});
        EXPECT_EQ(Status(), c.resultLine);
        EXPECT_EQ(Dlg().m_core.m_nWastedBytes, 1024);
        EXPECT_EQ(Dlg().m_core.m_nDuplicates, 3);
        EXPECT_EQ(Read(Dup(1)), Content(1));
        EXPECT_NE(Inode(Dup(1)), Inode(Orig(1)));
        for (int i : {0, 2}) {
            if (c.command == ID_RESULTS_TRASH_SELECTED) {
                EXPECT_FALSE(Exists(Dup(i)));
                EXPECT_EQ(TrashedContent(Dup(i)), Content(i));
            } else {
                EXPECT_EQ(Inode(Dup(i)), Inode(Orig(i)));
            }
        }
    }
}

TEST_F(ReclaimCommands, NoChangesNothing) {
    SearchPairs(2);
    const std::string status = Status();
    for (int command :
         {ID_RESULTS_TRASH_SELECTED, ID_RESULTS_LINK_SELECTED, ID_RESULTS_CLONE_SELECTED}) {
        Select({0, 1});
        Command(command, QMessageBox::No);
    }
    EXPECT_EQ(m_boxes.size(), 3u);
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Status(), status);
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(Inode(Dup(i)), Inode(Orig(i)));
}

// An empty file has no original to link or clone: it goes to the trash, but links and clones
// pass over it, and a selection of nothing else asks nothing.
TEST_F(ReclaimCommands, EmptyFileRowsGoToTheTrashOnly) {
    SearchPairs(1, true);
    const int emptyRow = RowOf(m_tmp / "d/e");
    Select({emptyRow});
    ModalAnswerer none({});
    Dlg().OnCommand(ID_RESULTS_LINK_SELECTED);
    Dlg().OnCommand(ID_RESULTS_CLONE_SELECTED);
    EXPECT_FALSE(none.GaveUp()); // no box was shown and closed by the give-up
    EXPECT_EQ(Rows(), 2);

    Select({0, 1});
    Command(ID_RESULTS_LINK_SELECTED);
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "Replace 1 file (1.00 KB) with hard links?");
    EXPECT_EQ(Column(CResultListModel::ColumnDuplicate), std::vector<std::string>{m_tmp / "d/e"});

    Select({0});
    Command(ID_RESULTS_TRASH_SELECTED);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(m_boxes.back().text, "Move 1 file (0.00 bytes) to the trash?");
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(TrashedContent(m_tmp / "d/e"), "");
    EXPECT_EQ(Status(), "Duplicates Moved To Trash: 1, Wasted Space: 0.00 bytes, "
                        "Unaccessable Files: 0");
}

// On each file system the test can make: on btrfs both rows go, each duplicate now sharing its
// original's blocks; tmpfs and ext4 cannot clone, and every row stays, counted as failed.
TEST_F(ReclaimCommands, ClonesWhereTheFileSystemCanAndNotWhereItCannot) {
    struct Case {
        ScratchMount::Kind kind;
        std::string name;
        bool clones;
    };
    const Case cases[] = {
        {ScratchMount::Kind::Tmpfs, "tmpfs", false},
        {ScratchMount::Kind::Ext4, "ext4", false},
        {ScratchMount::Kind::Btrfs, "btrfs", true},
    };
    std::string notMade;
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string mnt = m_tmp.MakeDir(c.name);
        const ScratchMount mount(c.kind, mnt, m_tmp / (c.name + ".img"));
        if (!mount.Error().empty()) {
            notMade += (notMade.empty() ? "" : "; ") + mount.Error();
            continue;
        }
        ++made;
        m_dlg = std::make_unique<CSearchDlg>();
        m_top = c.name + "/";
        SearchPairs(2);
        Select({0, 1});
        m_boxes.clear();
        Command(ID_RESULTS_CLONE_SELECTED);
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].text, "Replace 2 files (2.00 KB) with clones?");
        if (c.clones) {
            EXPECT_EQ(Rows(), 0);
            EXPECT_EQ(Status(),
                      "Duplicates Cloned: 2, Wasted Space: 0.00 bytes, Unaccessable Files: 0");
        } else {
            EXPECT_EQ(Rows(), 2);
            EXPECT_EQ(Status(),
                      "Duplicates Cloned: 0, Wasted Space: 2.00 KB, Unaccessable Files: 2");
        }
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(Read(Dup(i)), Content(i));
            EXPECT_NE(Inode(Dup(i)), Inode(Orig(i)));
            if (c.clones) {
                EXPECT_TRUE(SharesExtents(Orig(i), Dup(i)));
            }
        }
    }
    if (made == 0)
        GTEST_SKIP() << notMade;
}

TEST_F(ReclaimCommands, OpenContainingFolderOfTheMarkedRow) {
    SearchPairs(2);
    RecordingShell shell;
    Select({1});
    Dlg().OnCommand(ID_RESULTS_OPEN_CONTAINING_FOLDER);
    ASSERT_EQ(shell.m_opened.size(), 1u);
    EXPECT_EQ(shell.m_opened[0], platform::Shell::FileUrl(m_tmp / "d"));
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(Rows(), 2);
}

} // namespace
