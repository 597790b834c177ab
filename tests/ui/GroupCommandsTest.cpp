// The group window over a real search, opened from the main window: at a row's group, and
// freeing marked copies on the rows' worker with one copy refused, the pair list following.
#include "ResultsWindow.h"

#include "FolderPicker.h"
#include "GroupWindow.h"
#include "OptionsDlg.h"
#include "TrashHome.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTreeView>

#include <fstream>
#include <sys/stat.h>

namespace {

using namespace res;

// Each test calls SearchGroups first and then opens the group window by a command; Groups and
// Button need that window to exist.
class GroupCommands : public ResultsWindow {
protected:
    void SetUp() override { TrashHome(); }
    // x in o, d and e (three copies), y in o and d; 1024 bytes each, o searched first.
    void SearchGroups() {
        for (const char* folder : {"o", "d", "e"})
            m_tmp.WriteFile(std::string(folder) + "/x", std::string(1024, 'x'));
        for (const char* folder : {"o", "d"})
            m_tmp.WriteFile(std::string(folder) + "/y", std::string(1024, 'y'));
        Dlg().m_core.m_saSearchPaths = {m_tmp / "o", m_tmp / "d", m_tmp / "e"};
        SearchAll();
        // The folders' order decides the originals: o/x and o/y come first, which leaves the pairs
        // d/x, e/x and d/y, so three rows.
        ASSERT_EQ(Rows(), 3);
    }
    // The check is an EXPECT because the fatal ASSERT forms work only in functions returning void.
    CGroupWindow& Groups() {
        EXPECT_NE(Dlg().GroupWindow(), nullptr);
        return *Dlg().GroupWindow();
    }
    // Equal inode numbers on one file system mean one file under two names. lstat does not follow
    // symbolic links, so such a link would show its own number and not pass for a hard link.
    static ino_t Inode(const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
        return st.st_ino;
    }
    // The text is compared with its & marker included, so callers have to pass it as well.
    QPushButton* Button(const char* text) {
        for (QPushButton* button : Groups().findChildren<QPushButton*>())
            if (button->text() == QString::fromLatin1(text))
                return button;
        ADD_FAILURE() << "no button " << text;
        return nullptr;
    }
};

TEST_F(GroupCommands, ShowGroupOpensTheWindowAtTheRowsDuplicate) {
    SearchGroups();
    Select({RowOf(m_tmp / "e/x")});
    Dlg().OnCommand(ID_RESULTS_SHOW_GROUP);
    ASSERT_TRUE(Groups().isVisible());
    const QModelIndex current = Groups().Tree()->currentIndex();
    // A valid parent shows that the current row is a copy inside a group and not the group's own
    // row.
    ASSERT_TRUE(current.parent().isValid());
    EXPECT_TRUE(Groups().Tree()->isExpanded(current.parent()));
    EXPECT_EQ(current.data().toString().toStdString(), "x");
    EXPECT_EQ(
        current.siblingAtColumn(CGroupTreeModel::ColumnFolder).data().toString().toStdString(),
        m_tmp / "e");
    // The groups of a new search replace the old ones.
    std::filesystem::remove(m_tmp / "e/x");
    SearchAll();
    // Both groups remain after e/x is gone; the first, x, is down to o/x and d/x.
    EXPECT_EQ(Groups().Model().rowCount(), 2);
    EXPECT_EQ(Groups().Model().rowCount(Groups().Model().index(0, 0)), 2);
}

TEST_F(GroupCommands, DeleteMarkedCopiesWithOneRefused) {
    SearchGroups();
    Dlg().OnCommand(IDM_GROUPS);
    Button("&Mark All But Keepers")->click();
    // The keepers are o/x and o/y, so d/x, e/x and d/y are marked: 3 * 1024 bytes are 3.00 KB.
    EXPECT_EQ(Groups().StatusText().toStdString(), "3 files, 3.00 KB in 2 groups");
    // Makes e/x 1025 bytes long after the search, so it no longer matches its record and is
    // refused. The temporary stream closes at the end of the statement, so the change is on disk
    // before the action starts.
    std::ofstream(m_tmp / "e/x", std::ios::app) << 'x';
    {
        ModalAnswerer answers({ModalAnswerer::AnswerBox(&m_boxes, QMessageBox::Yes)});
        Groups().OnAction(ReclaimAction::Delete);
        EXPECT_TRUE(answers.AllAnswered());
    }
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "Delete 3 files (3.00 KB)? This cannot be undone.");
    EXPECT_EQ(m_boxes[0].icon, QMessageBox::Warning);
    // On the rows' worker: the marks can't change meanwhile, Cancel is there.
    EXPECT_EQ(Dlg().GetRunState(), RunState::Freeing);
    // These checks have to come before WaitIdle, while the run is still going on.
    EXPECT_FALSE(Button("&Mark All But Keepers")->isEnabled());
    EXPECT_FALSE(Button("Cancel")->isHidden());
    // The files, counts and texts below are final only once the worker has ended.
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(Button("Cancel")->isHidden());
    EXPECT_TRUE(Button("&Mark All But Keepers")->isEnabled());
    EXPECT_FALSE(Exists(m_tmp / "d/x"));
    EXPECT_FALSE(Exists(m_tmp / "d/y"));
    EXPECT_TRUE(Exists(m_tmp / "e/x"));
    EXPECT_TRUE(Exists(m_tmp / "o/x"));
    EXPECT_TRUE(Exists(m_tmp / "o/y"));
    const std::string result =
        "Duplicates Deleted: 2, Wasted Space: 1.00 KB, Unaccessable Files: 1";
    EXPECT_EQ(Status(), result);
    EXPECT_EQ(Groups().ProgressText().toStdString(), result);
    // The refused copy stays listed and marked; the group of y has no duplicate left.
    EXPECT_EQ(Column(CResultListModel::ColumnDuplicate), std::vector<std::string>{m_tmp / "e/x"});
    ASSERT_EQ(Groups().Model().rowCount(), 1);
    // The keeper o/x and the refused e/x.
    EXPECT_EQ(Groups().Model().rowCount(Groups().Model().index(0, 0)), 2);
    EXPECT_EQ(Groups().StatusText().toStdString(), "1 file, 1.00 KB in 1 group");
    // The search's 3072 wasted bytes less two freed copies of 1024. The refused copy counts with
    // its recorded size, not with the 1025 bytes it has now.
    EXPECT_EQ(Dlg().m_core.m_nWastedBytes, 1024);
}

TEST_F(GroupCommands, ProtectingAFolderInOptionsTakesItsCopiesMarks) {
    SearchGroups();
    Dlg().OnCommand(IDM_GROUPS);
    Button("&Mark All But Keepers")->click();
    ModalAnswerer answerer({[&](QWidget* modal) {
        auto* options = qobject_cast<COptionsDlg*>(modal);
        // Any other modal window is left alone and the step waits for the options dialog.
        if (!options)
            return false;
        options->DlgItem<QPlainTextEdit>(IDC_OPTIONS_PROTECTED)
            ->setPlainText(QString::fromStdString(m_tmp / "e"));
        options->accept();
        return true;
    }});
    Dlg().OnCommand(IDM_OPTIONS);
    EXPECT_TRUE(answerer.AllAnswered());
    // The mark on e/x is gone, which leaves d/x and d/y with 2 * 1024 bytes.
    EXPECT_EQ(Groups().StatusText().toStdString(), "2 files, 2.00 KB in 2 groups");
    const QModelIndex x = Groups().Model().index(0, 0);
    // Protection takes the mark but not the row: the group still lists o/x, d/x and e/x, with e/x
    // last.
    ASSERT_EQ(Groups().Model().rowCount(x), 3);
    const QModelIndex e = Groups().Model().index(2, 0, x);
    EXPECT_EQ(e.data(Qt::AccessibleTextRole).toString().toStdString(), "x, protected");
    // Without the checkable flag the copy can't be marked again by hand.
    EXPECT_FALSE(Groups().Model().flags(e) & Qt::ItemIsUserCheckable);
    // The saved options go with the test.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "corvena", "corvena").clear();
}

// A keeper changed since the search: its group's copies are refused, nothing of it is lost.
TEST_F(GroupCommands, KeeperChangedSinceTheSearchRefusesItsGroup) {
    SearchGroups();
    Dlg().OnCommand(IDM_GROUPS);
    Button("&Mark All But Keepers")->click();
    // The keeper itself changes here, while d/x and e/x stay as the search saw them.
    std::ofstream(m_tmp / "o/x", std::ios::app) << 'x';
    {
        ModalAnswerer answers({ModalAnswerer::AnswerBox(&m_boxes, QMessageBox::Yes)});
        Groups().OnAction(ReclaimAction::Trash);
        EXPECT_TRUE(answers.AllAnswered());
    }
    ASSERT_TRUE(WaitIdle());
    // Both copies of x are refused, leaving 2 * 1024 bytes wasted. The group of y is not affected,
    // so d/y is moved.
    EXPECT_EQ(Status(),
              "Duplicates Moved To Trash: 1, Wasted Space: 2.00 KB, Unaccessable Files: 2");
    for (const char* path : {"o/x", "d/x", "e/x", "o/y"})
        EXPECT_TRUE(Exists(m_tmp / path)) << path;
    EXPECT_FALSE(Exists(m_tmp / "d/y"));
    // The content is found in the trash, so the copy was moved there and not just deleted.
    EXPECT_EQ(TrashedContent(m_tmp / "d/y"), std::string(1024, 'y'));
    EXPECT_EQ(Rows(), 2);
    ASSERT_EQ(Groups().Model().rowCount(), 1);
    // The refused d/x and e/x keep their marks.
    EXPECT_EQ(Groups().StatusText().toStdString(), "2 files, 2.00 KB in 1 group");
}

// Kept below a folder: the original is freed like any other copy, linked to the keeper.
TEST_F(GroupCommands, LinksToAKeeperThatIsNotTheOriginal) {
    SearchGroups();
    Dlg().OnCommand(IDM_GROUPS);
    // Stands in for the folder chooser during both the choice in the combo box and the button
    // click, and is put back after them. The answer d makes d/x and d/y the keepers.
    const auto previous = platform::FolderPicker::Replace([&](QWidget*, const QString&) {
        return QUrl::fromLocalFile(QString::fromStdString(m_tmp / "d"));
    });
    Groups().findChild<QComboBox*>()->setCurrentIndex(5);
    Button("Apply To &All Groups")->click();
    platform::FolderPicker::Replace(previous);
    Button("&Mark All But Keepers")->click();
    {
        ModalAnswerer answers({ModalAnswerer::AnswerBox(&m_boxes, QMessageBox::Yes)});
        Groups().OnAction(ReclaimAction::HardLink);
        EXPECT_TRUE(answers.AllAnswered());
    }
    ASSERT_TRUE(WaitIdle());
    // The three freed copies are o/x, e/x and o/y; the first and last are the search's originals.
    EXPECT_EQ(Status(), "Duplicates Linked: 3, Wasted Space: 0.00 bytes, Unaccessable Files: 0");
    for (const char* name : {"x", "y"}) {
        const ino_t keeper = Inode(m_tmp / ("d/" + std::string(name)));
        EXPECT_EQ(Inode(m_tmp / ("o/" + std::string(name))), keeper) << name;
    }
    // Checked apart from the loop because e has no y.
    EXPECT_EQ(Inode(m_tmp / "e/x"), Inode(m_tmp / "d/x"));
    // Linked copies waste nothing more, so they leave the pair list, and their groups go too.
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Groups().Model().rowCount(), 0);
}

} // namespace
