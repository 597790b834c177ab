// The result list's commands through the main window, over files found by a real search.
#include "RecordLists.h"
#include "ResultsWindow.h"

#include "CommaLocale.h"
#include "CoreTexts.h"
#include "MenuSeen.h"
#include "RecordingShell.h"
#include "SearchFlags.h"
#include "Shell.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

#include <sys/stat.h>

namespace {

using namespace res;

// Each test puts real files on disk, runs a real search over them and then drives the window:
// Select picks rows, Command runs a command and answers its box, and the outcome is read back from
// the rows, the status line, the core's counters and the disk. Delete All is still running when
// Command returns, so its tests must call WaitIdle before they read results; the other commands
// are checked straight away. Boxes pile up in m_boxes until a test clears them, which is why some
// tests expect a count over several commands.
class ResultCommands : public ResultsWindow {
protected:
    // Pairs o/i and d/i of 1024 bytes each, searched with o first: d/i is the duplicate.
    void SearchPairs(int count) {
        for (int i = 0; i < count; ++i) {
            // Each pair gets its own letter, pair 0 all 'a' and pair 1 all 'b', so o/i matches d/i
            // and nothing else. With one shared content the search would find a single group with
            // one original.
            const std::string bytes(1024, char('a' + i));
            m_tmp.WriteFile("o/" + std::to_string(i), bytes);
            m_tmp.WriteFile("d/" + std::to_string(i), bytes);
        }
        Dlg().m_core.m_saSearchPaths = {m_tmp / "o", m_tmp / "d"};
        SearchAll();
        // ASSERT_EQ leaves the function it stands in with a plain return, so this helper has to
        // return void.
        ASSERT_EQ(Rows(), count);
    }
    std::string Dup(int i) { return m_tmp / ("d/" + std::to_string(i)); }
    std::string Orig(int i) { return m_tmp / ("o/" + std::to_string(i)); }
    // Looks the row up by path, so tests need not assume the order in which the search lists the
    // pairs. A path that is not listed gives -1.
    int RowOfDup(int i) { return RowOf(Dup(i)); }

    void ExpectIdleControls() {
        EXPECT_EQ(Dlg().GetRunState(), RunState::Idle);
        // isVisibleTo asks whether the button would show if the window did, so the check also
        // works in tests that never show the window.
        EXPECT_FALSE(CancelButton()->isVisibleTo(&Dlg()));
        for (int id : {IDC_SEARCH_START, IDC_SEARCH_ADD_PATH, IDC_SEARCH_INCLUDE_EMPTY,
                       IDC_SEARCH_FAST_CRC, IDC_SEARCH_PATH_LIST, IDC_SEARCH_RESULT_LIST})
            EXPECT_TRUE(Dlg().GetDlgItem(id)->isEnabled()) << id;
    }
};

TEST_F(ResultCommands, RemoveTopAndBottomOfFiveRows) {
    SearchPairs(5);
    const std::string summary = Status();
    const std::vector<std::string> dups = Column(CResultListModel::ColumnDuplicate);
    // Taken before the removal: afterwards row 0 stands for another record.
    const int topRecord = Dlg().m_resultModel.RecordAt(0);
    Select({0, 4});
    Dlg().OnCommand(ID_RESULTS_REMOVE_SELECTED);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(Column(CResultListModel::ColumnDuplicate),
              (std::vector<std::string>{dups[1], dups[2], dups[3]}));
    EXPECT_EQ(Status(), summary);
    // Removing rows touches the list only: the counters still hold all five pairs, 5 * 1024 = 5120
    // bytes.
    EXPECT_EQ(Dlg().m_core.m_nDuplicates, 5);
    EXPECT_EQ(Dlg().m_core.m_nWastedBytes, 5 * 1024);
    // The removed record keeps its place with its texts emptied, so the count stays 5 and the
    // numbers of the other records do not shift.
    EXPECT_EQ(Dlg().m_core.RecordCount(), 5u);
    EXPECT_TRUE(RecordOf(Dlg().m_core, topRecord).duplicate.empty());
    EXPECT_TRUE(RecordOf(Dlg().m_core, topRecord).original.empty());
    for (const auto& d : dups)
        EXPECT_TRUE(Exists(d));

    // The three left still open the right files.
    RecordingShell shell;
    // Row 0 now shows what was row 1, hence dups[i + 1] below. A list that mixed up rows and
    // records after the removal would open the wrong files here.
    Select({0, 1, 2});
    Command(ID_RESULTS_OPEN_SELECTED_DUPLICATES);
    ASSERT_EQ(shell.m_opened.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(shell.m_opened[i], platform::Shell::FileUrl(dups[i + 1]));
}

TEST_F(ResultCommands, EveryQuestionIsExactAndNoChangesNothing) {
    SearchPairs(2);
    RecordingShell shell;
    struct Case {
        int command;
        std::string text;
        QMessageBox::Icon icon;
    };
    // The texts are compared in full, line breaks included, so any change of wording in the
    // program has to be made here too. Only deleting originals asks with the Warning icon.
    const Case cases[] = {
        {ID_RESULTS_DELETE_SELECTED_DUPLICATES,
         "Are you Sure you want to Delete the Selected Duplicate & Empty Files?",
         QMessageBox::Question},
        {ID_RESULTS_DELETE_SELECTED_ORIGINALS,
         "Deleting Orginal Files is *NOT* Recommended!, you may end up deleting all copies of a "
         "file!\nAre you Sure you want to Delete the Selected Original Files?",
         QMessageBox::Warning},
        {ID_RESULTS_DELETE_ALL,
         "Are you Sure you want to Delete All The Duplicate & Empty Files?\nEvery File in the "
         "List Will Be Deleted If You Click Yes.",
         QMessageBox::Question},
        {ID_RESULTS_OPEN_SELECTED_DUPLICATES,
         "Are you Sure you want to Open All the Selected Duplicate Files?", QMessageBox::Question},
        {ID_RESULTS_OPEN_SELECTED_ORIGINALS,
         "Are you Sure you want to Open All the Selected Original Files?", QMessageBox::Question},
    };
    const std::string status = Status();
    for (const Case& c : cases) {
        Select({0, 1});
        // Cleared in each round so that the size check below proves one box for this command
        // alone.
        m_boxes.clear();
        Command(c.command, QMessageBox::No);
        ASSERT_EQ(m_boxes.size(), 1u) << c.command;
        const auto& box = m_boxes[0];
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.caption, "Are you Sure?");
        EXPECT_EQ(box.icon, c.icon);
        EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No);
        // Yes is the default button for all five commands, the one with the Warning icon included.
        EXPECT_EQ(box.defaultButton, QMessageBox::Yes);
        // For Delete All this shows that answering No never starts the worker.
        EXPECT_EQ(Dlg().GetRunState(), RunState::Idle);
    }
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Status(), status);
    EXPECT_TRUE(shell.m_opened.empty());
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(Exists(Dup(i)) && Exists(Orig(i)));
}

TEST_F(ResultCommands, ThreeSelectedWithOneReadOnlyFile) {
    SearchPairs(3);
    // On Linux, removing a file needs write permission on its folder, not on the file. Mode 0444
    // alone would not stop the deletion, so the refusal has to come from the program's own check.
    ASSERT_EQ(::chmod(Dup(1).c_str(), 0444), 0);
    Select({0, 1, 2});
    Command(ID_RESULTS_DELETE_SELECTED_DUPLICATES);
    // Three pairs waste 3 * 1024 bytes; two deletions take off 2 * 1024, and the refused file
    // keeps its 1.00 KB counted.
    EXPECT_EQ(Status(), "Duplicates Deleted: 2, Wasted Space: 1.00 KB, Unaccessable Files: 1");
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Column(CResultListModel::ColumnDuplicate)[0], Dup(1));
    // The refused row moves up to row 0 and stays selected, ready for another try.
    EXPECT_EQ(SelectedRows(), std::vector<int>{0});
    EXPECT_TRUE(Exists(Dup(1)));
    EXPECT_FALSE(Exists(Dup(0)));
    EXPECT_FALSE(Exists(Dup(2)));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Exists(Orig(i)));
}

TEST_F(ResultCommands, NothingSelectedAsksAndChangesNothing) {
    SearchPairs(2);
    const std::string status = Status();
    Select({1});
    // In Qt the current index is separate from the selection and survives clearSelection. The
    // commands must go by the selection, or the marked row would be deleted or opened here.
    Dlg().m_listResults->selectionModel()->clearSelection(); // the mark stays
    ASSERT_TRUE(Dlg().m_listResults->selectionModel()->currentIndex().isValid());
    Command(ID_RESULTS_DELETE_SELECTED_DUPLICATES);
    Command(ID_RESULTS_DELETE_SELECTED_ORIGINALS);
    RecordingShell shell;
    Command(ID_RESULTS_OPEN_SELECTED_ORIGINALS);
    // All three commands ask although there is nothing to act on.
    EXPECT_EQ(m_boxes.size(), 3u);
    EXPECT_EQ(Status(), status);
    EXPECT_EQ(Rows(), 2);
    EXPECT_TRUE(shell.m_opened.empty());
}

TEST_F(ResultCommands, OriginalWithThreeDuplicates) {
    const std::string bytes(1024, 'z');
    const std::string orig = m_tmp.WriteFile("o/orig", bytes);
    std::vector<std::string> copies;
    for (int i = 1; i <= 3; ++i)
        copies.push_back(m_tmp.WriteFile("d/c" + std::to_string(i), bytes));
    Dlg().m_core.m_saSearchPaths = {m_tmp / "o", m_tmp / "d"};
    SearchAll();
    ASSERT_EQ(Rows(), 3);
    // The middle copy is chosen so that the row to go is not simply the first one written.
    const int row = RowOf(copies[1]);
    Select({row});
    Command(ID_RESULTS_DELETE_SELECTED_ORIGINALS);
    EXPECT_EQ(m_boxes.back().icon, QMessageBox::Warning);
    // Deleting the original settles just the selected row: its copy is now the file that is kept,
    // and waste drops from 3 * 1024 to 2 * 1024 bytes.
    EXPECT_EQ(Status(), "Orginal Files Deleted: 1, Wasted Space: 2.00 KB");
    EXPECT_FALSE(Exists(orig));
    EXPECT_TRUE(Exists(copies[1]));
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(RowOf(copies[1]), -1);
    // The other two rows still name the original that has gone from the disk.
    EXPECT_EQ(Column(CResultListModel::ColumnOriginal), (std::vector<std::string>{orig, orig}));

    // The two duplicates left are now the last copies: deleting them is refused.
    Select({0, 1});
    Command(ID_RESULTS_DELETE_SELECTED_DUPLICATES);
    // Neither row has an original on disk to compare with, so both count as failed and their 2 *
    // 1024 bytes stay in the wasted space.
    EXPECT_EQ(Status(), "Duplicates Deleted: 0, Wasted Space: 2.00 KB, Unaccessable Files: 2");
    EXPECT_EQ(Rows(), 2);
    for (const auto& c : copies)
        EXPECT_TRUE(Exists(c));
}

TEST_F(ResultCommands, RecheckRefusesAFileWhosePairChangedAfterTheSearch) {
    SearchPairs(2);
    // Another program rewrites one original after the search.
    m_tmp.WriteFile("o/0", std::string(1024, 'Q'));
    Select({0, 1});
    Command(ID_RESULTS_DELETE_SELECTED_DUPLICATES);
    // The rewritten original is still 1024 bytes long, so its size alone does not give the change
    // away. Pair 0 is refused and keeps its 1.00 KB; pair 1 is untouched and goes.
    EXPECT_EQ(Status(), "Duplicates Deleted: 1, Wasted Space: 1.00 KB, Unaccessable Files: 1");
    EXPECT_TRUE(Exists(Dup(0)));
    EXPECT_FALSE(Exists(Dup(1)));
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Column(CResultListModel::ColumnDuplicate)[0], Dup(0));
}

TEST_F(ResultCommands, EmptyFileRowUnderDeleteOriginals) {
    const std::string empty = m_tmp.WriteFile("e", "");
    SearchAll(true);
    ASSERT_EQ(Rows(), 1);
    // An empty file is listed with a checksum of zeros, size 0 and a placeholder text where the
    // original's path would be.
    EXPECT_EQ(Column(0)[0], "00000000");
    EXPECT_EQ(Column(1)[0], "0");
    EXPECT_EQ(Column(2)[0], "No Original (Empty File)");
    Select({0});
    Command(ID_RESULTS_DELETE_SELECTED_ORIGINALS);
    // The row is passed over rather than failed: nothing is deleted and it stays in the list.
    EXPECT_EQ(Status(), "Orginal Files Deleted: 0, Wasted Space: 0.00 bytes");
    EXPECT_EQ(Rows(), 1);
    EXPECT_TRUE(Exists(empty));
    // Its own file goes with the duplicates' command, and the wasted space stays.
    Command(ID_RESULTS_DELETE_SELECTED_DUPLICATES);
    // No Select comes before this second command, so it also relies on the row still being
    // selected after the first.
    EXPECT_EQ(Status(), "Duplicates Deleted: 1, Wasted Space: 0.00 bytes, Unaccessable Files: 0");
    EXPECT_FALSE(Exists(empty));
    EXPECT_EQ(Rows(), 0);
}

TEST_F(ResultCommands, DeleteAllOverTenRowsWithTwoFailures) {
    Dlg().show(); // the progress bar moves only with a window
    SearchPairs(10);
    // Rows 3 and 6 fail; the bottom row is deleted.
    const std::vector<std::string> dups = Column(CResultListModel::ColumnDuplicate);
    ::chmod(dups[3].c_str(), 0444);
    // Two different failures: the file of row 3 is there but read-only, the file of row 6 is
    // already missing when its turn comes.
    std::filesystem::remove(dups[6]);
    Command(ID_RESULTS_DELETE_ALL);
    // Command returns with the run still under way; its end is seen only once WaitIdle lets events
    // through, so the locked controls can be checked here.
    EXPECT_EQ(Dlg().GetRunState(), RunState::DeletingAll);
    EXPECT_TRUE(CancelButton()->isVisibleTo(&Dlg()));
    EXPECT_TRUE(CancelButton()->isEnabled());
    for (int id : {IDC_SEARCH_START, IDC_SEARCH_ADD_PATH, IDC_SEARCH_INCLUDE_EMPTY,
                   IDC_SEARCH_FAST_CRC, IDC_SEARCH_PATH_LIST, IDC_SEARCH_RESULT_LIST})
        EXPECT_FALSE(Dlg().GetDlgItem(id)->isEnabled()) << id;
    ASSERT_TRUE(WaitIdle());
    ExpectIdleControls();
    // 10 rows less 2 failures gives 8 deleted and 2 * 1024 bytes left. The missing file's share
    // stays counted too. Unlike the line for selected duplicates, this one has no comma after the
    // wasted space.
    EXPECT_EQ(Status(), "Duplicates Deleted: 8, Wasted Space: 2.00 KB Unaccessable Files: 2");
    // The bar ends at the number of rows, 10, not at the 8 that were deleted.
    EXPECT_EQ(Dlg().m_progress->GetPos(), 10);
    EXPECT_EQ(Column(CResultListModel::ColumnDuplicate),
              (std::vector<std::string>{dups[3], dups[6]}));

    // A second Delete All finds only the rows whose deletion failed.
    Command(ID_RESULTS_DELETE_ALL);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Status(), "Duplicates Deleted: 0, Wasted Space: 2.00 KB Unaccessable Files: 2");
    EXPECT_EQ(Rows(), 2);
}

TEST_F(ResultCommands, CancelDeleteAll) {
    SearchPairs(10);
    Command(ID_RESULTS_DELETE_ALL);
    ASSERT_TRUE(CancelButton()->isVisibleTo(&Dlg()));
    static_cast<QPushButton*>(CancelButton())->click();
    ASSERT_TRUE(WaitIdle());
    ExpectIdleControls();
    // However many rows went before the worker saw the request, the rest stay listed.
    int left = 0;
    // How far the worker got differs from run to run, so the expected numbers are derived from the
    // files still on disk.
    for (int i = 0; i < 10; ++i)
        left += Exists(Dup(i));
    EXPECT_EQ(Rows(), left);
    // If 4 files went before the stop, left is 6: the line reports 4 deleted, 6 * 1024 bytes
    // wasted and 0 failures. Rows never reached do not count as failed.
    EXPECT_EQ(Status(), StatusDeleteAllDone(10 - left, left * 1024, 0));

    // A request the worker never saw does not end the next Delete All before its first row.
    g_bStopRequested = 1;
    // Starting a run has to clear the flag set above; if it stayed set, the worker would stop at
    // once and the rows would remain.
    Command(ID_RESULTS_DELETE_ALL);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Rows(), 0);
    // The second run counts from zero: it reports just the rows it deleted itself, not the ones
    // from the cancelled run.
    EXPECT_EQ(Status(), StatusDeleteAllDone(left, 0, 0));
}

TEST_F(ResultCommands, DeleteAllAfterRemovingRowsDeletesOnlyWhatIsListed) {
    SearchPairs(3);
    Select({RowOfDup(1)});
    Dlg().OnCommand(ID_RESULTS_REMOVE_SELECTED);
    Command(ID_RESULTS_DELETE_ALL);
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(Exists(Dup(1)));
    EXPECT_FALSE(Exists(Dup(0)));
    EXPECT_FALSE(Exists(Dup(2)));
    // The removed row still counts as waste: 3 * 1024 bytes less two deletions leaves 1.00 KB,
    // though the list is empty.
    EXPECT_EQ(Status(), "Duplicates Deleted: 2, Wasted Space: 1.00 KB Unaccessable Files: 0");
}

TEST_F(ResultCommands, OpenCommandsGoToTheShellOncePerRow) {
    const std::string bytes(100, 's');
    const std::string orig = m_tmp.WriteFile("o/shared", bytes);
    const std::string a = m_tmp.WriteFile("d/a", bytes);
    const std::string b = m_tmp.WriteFile("d/b", bytes);
    const std::string empty = m_tmp.WriteFile("z/e", "");
    Dlg().m_core.m_saSearchPaths = {m_tmp / "o", m_tmp / "d", m_tmp / "z"};
    SearchAll(true);
    // Two rows for the copies of o/shared and one for the empty file.
    ASSERT_EQ(Rows(), 3);
    RecordingShell shell;
    Select({RowOf(a), RowOf(b)});
    Command(ID_RESULTS_OPEN_SELECTED_ORIGINALS);
    // Both rows share one original, and it is opened twice: the command works per row and does not
    // merge equal paths.
    EXPECT_EQ(shell.m_opened,
              (std::vector<QUrl>{platform::Shell::FileUrl(orig), platform::Shell::FileUrl(orig)}));
    shell.m_opened.clear();
    Select({0, 1, 2});
    Command(ID_RESULTS_OPEN_SELECTED_DUPLICATES);
    const auto dups = Column(CResultListModel::ColumnDuplicate);
    ASSERT_EQ(shell.m_opened.size(), 3u);
    // The files are opened in the order of the rows, whatever that order is.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(shell.m_opened[r], platform::Shell::FileUrl(dups[r]));
    // The empty file's row has no original: its placeholder text names no file and never
    // reaches the shell.
    shell.m_opened.clear();
    Select({RowOf(empty)});
    Command(ID_RESULTS_OPEN_SELECTED_ORIGINALS);
    EXPECT_TRUE(shell.m_opened.empty());
    // One box for each of the three commands, the last included, although it had nothing to open.
    EXPECT_EQ(m_boxes.size(), 3u);
}

// The pop-up menu's texts, read while it is open, then dismissed.
std::vector<std::string> MenuShownBy(const std::function<void()>& open) {
    // An empty list stands for "no menu opened", so callers can compare without handling the
    // optional.
    const std::optional<MenuSeen> seen = MenuSeenAfter(open);
    return seen ? seen->texts : std::vector<std::string>{};
}

TEST_F(ResultCommands, ContextMenuOnlyWithASelectionMark) {
    SearchPairs(2);
    Dlg().show();
    // No row has been selected since the search, so there is no mark yet and the right click must
    // open nothing.
    EXPECT_TRUE(MenuShownBy([&] { Dlg().m_results->OnRightClick(); }).empty());
    Select({1});
    // In Qt menu texts a single "&" marks the shortcut letter and "&&" shows one ampersand; "-"
    // stands for a separator.
    EXPECT_EQ(
        MenuShownBy([&] { Dlg().m_results->OnRightClick(); }),
        (std::vector<std::string>{
            "&Delete Selected Duplicate && Empty Files", "D&elete Selected Orginal Files", "-",
            "Delete &All Duplicate && Empty Files", "-", "&Open Selected Duplicate Files",
            "O&pen Selected Orginal Files", "-", "&Remove Selected Items From List", "-",
            "Move Selected Duplicates To &Trash (1 file, 1.00 KB)",
            "Replace Selected Duplicates With &Hard Links (1 file, 1.00 KB)",
            "Replace Selected Duplicates With &Clones (1 file, 1.00 KB)", "Open Containing &Folder",
            "Show &Group", "-", "Sort &By"}));
    // What the selection frees is counted when the menu opens.
    Select({0, 1});
    const std::vector<std::string> texts = MenuShownBy([&] { Dlg().m_results->OnRightClick(); });
    ASSERT_EQ(texts.size(), 17u);
    EXPECT_EQ(texts[10], "Move Selected Duplicates To &Trash (2 files, 2.00 KB)");
}

// From the keyboard the menu opens below the row with the selection mark, wherever the
// pointer is, and only when there is a mark.
TEST_F(ResultCommands, MenuKeyAndShiftF10OpenTheMenuAtTheCurrentRow) {
    SearchPairs(3);
    Dlg().show();
    Dlg().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dlg()));
    QTreeView* list = Dlg().m_listResults;
    list->setFocus();
    // The pointer is parked at the top right, away from row 2, so a menu opened at the pointer
    // would fail the position check below.
    QCursor::setPos(list->mapToGlobal(QPoint(list->width() - 5, 5)));
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[] = {{"Menu", Qt::Key_Menu, Qt::NoModifier},
                        {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier}};
    for (const Key& k : keys) {
        Select({});
        // The mark is the current index, which clearing a selection does not drop in Qt. Without
        // this the second round could start with the mark left by the first.
        list->selectionModel()->clearCurrentIndex();
        EXPECT_FALSE(MenuSeenAfter([&] { QTest::keyClick(list, k.key, k.modifiers); }))
            << k.name << " without a selection mark";
        Select({2});
        const QRect row = list->visualRect(Dlg().m_resultModel.index(2, 0));
        const std::optional<MenuSeen> seen =
            MenuSeenAfter([&] { QTest::keyClick(list, k.key, k.modifiers); });
        ASSERT_TRUE(seen) << k.name;
        // visualRect gives viewport coordinates, so the point is mapped through the viewport;
        // mapping it through the list would be off by the header's height.
        EXPECT_EQ(seen->at, list->viewport()->mapToGlobal(row.bottomLeft())) << k.name;
        // The list's own items and, below a separator, the additions.
        EXPECT_EQ(seen->texts.size(), 17u) << k.name;
        EXPECT_EQ(seen->texts.front(), "&Delete Selected Duplicate && Empty Files") << k.name;
    }
    // Plain F10 opens nothing.
    EXPECT_FALSE(MenuSeenAfter([&] { QTest::keyClick(list, Qt::Key_F10); }));
}

// A command chosen from the keyboard menu reaches its handler.
TEST_F(ResultCommands, CommandChosenFromTheKeyboardMenuRuns) {
    SearchPairs(3);
    Dlg().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dlg()));
    Select({0});
    const std::string removed = Column(CResultListModel::ColumnDuplicate)[0];
    // Armed before the key press because the menu runs its own event loop and keyClick comes back
    // only after it closes. The timer fires inside that loop, picks the item by its command number
    // and presses Return.
    QTimer::singleShot(50, [] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                if (action->data().toInt() == ID_RESULTS_REMOVE_SELECTED)
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        }
    });
    QTest::keyClick(Dlg().m_listResults, Qt::Key_Menu);
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(RowOf(removed), -1);
    EXPECT_TRUE(m_boxes.empty());
}

// Under a German user's locale the summary and the deletion's line still read "1.00 KB".
TEST_F(ResultCommands, SummaryAndDeletionLineKeepTheirPointUnderACommaLocale) {
    // Must be set up before the search, since the summary is already formatted under this locale.
    // It lasts until the test ends.
    const CommaLocale locale;
    if (!locale.Active())
        GTEST_SKIP() << CommaLocale::Missing();
    SearchPairs(1);
    EXPECT_EQ(Status(), " Duplicate Files: 1, Wasted Space: 1.00 KB, Unaccessable: 0, Total "
                        "Files: 2, Total Directories: 0");
    Select({0});
    Command(ID_RESULTS_DELETE_SELECTED_DUPLICATES);
    EXPECT_EQ(Status(), "Duplicates Deleted: 1, Wasted Space: 0.00 bytes, Unaccessable Files: 0");
}

TEST_F(ResultCommands, DoubleClickShowsTheMarkedRow) {
    SearchPairs(3);
    Dlg().resize(900, 600);
    Dlg().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dlg()));
    Select({1});
    // The record behind the marked row, kept so that the dialog's fields can be compared with the
    // core's own data.
    const int k = Dlg().m_resultModel.RecordAt(1);
    std::vector<std::string> fields;
    // Has to be in place before the double click that brings up the dialog. Returning false leaves
    // any other modal window unanswered; the fields are found by object names that are their
    // control numbers in decimal.
    ModalAnswerer answerer({[&](QWidget* modal) {
        if (modal->windowTitle() != "Duplcate Info")
            return false;
        for (int id : {IDC_INFO_ORIGINAL, IDC_INFO_DUPLICATE, IDC_INFO_CRC, IDC_INFO_SIZE})
            fields.push_back(
                modal->findChild<QLineEdit*>(QString::number(id))->text().toStdString());
        modal->close();
        return true;
    }});
    // Below the last row: the dialog is for the row with the selection mark.
    QWidget* viewport = Dlg().m_listResults->viewport();
    // At this window size three rows leave the bottom of the list blank, so the click hits no row
    // and the mark alone decides which record is shown.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(20, viewport->height() - 5));
    ASSERT_TRUE(WaitFor([&] { return answerer.AllAnswered(); }, 5000));
    const CSearchCore& core = Dlg().m_core;
    const CRecordView record = RecordOf(core, k);
    EXPECT_EQ(fields,
              (std::vector<std::string>{std::string(record.original), std::string(record.duplicate),
                                        std::string(record.crc), std::string(record.size)}));
}

TEST_F(ResultCommands, DoubleClickWithoutASelectionMarkOpensNothing) {
    SearchPairs(1);
    Dlg().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dlg()));
    // A search leaves no row marked, which is the starting point this test depends on.
    ASSERT_FALSE(Dlg().m_listResults->selectionModel()->currentIndex().isValid());
    QWidget* viewport = Dlg().m_listResults->viewport();
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(20, viewport->height() - 5));
    // Gives a dialog opened through a delayed event the time to appear, so the check below is not
    // passed merely by looking too early.
    QTest::qWait(100);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ResultCommands, RowsAreReadableThroughAccessibility) {
    SearchPairs(2);
    Dlg().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dlg()));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Dlg().m_listResults);
    ASSERT_NE(list, nullptr);
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->columnCount(), 4);
    // Every cell's accessible name must equal the text the list itself shows in that row and
    // column, 2 * 4 = 8 cells.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(table->cellAt(r, c)->text(QAccessible::Name).toStdString(), Column(c)[r]);
}

} // namespace
