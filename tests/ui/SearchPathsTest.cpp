/*
 * Checks the dialog's list of search paths by driving its real controls and then comparing two
 * views of the same state: the stored strings in m_core.m_saSearchPaths and the rows of the list
 * view. Paths go in through a click that opens a nested modal dialog, which a ModalAnswerer set up
 * beforehand fills in and closes. Stored entries stand in the order of adding while rows run the
 * other way, so a row carries its entry's index as item data, and removal has to keep both in
 * step. A fresh temp tree, made the current folder for the length of a test, gives the paths
 * something to name.
 */
#include "SearchDlg.h"

#include "AddPathDlg.h"
#include "ModalAnswerer.h"
#include "ResourceIds.h"

#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Box = ModalAnswerer::BoxSeen;

// A temp tree standing in for the drives and folders of the overlap examples; it is the
// current folder, so relative paths resolve in it.
class SearchPathsTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so no test runs on a half-built tree.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // mkpath also succeeds for a folder that exists, so pairs such as "photos" and "Photos"
        // pass on a file system that ignores case. "Docs" exists beside "Work/Docs" so that the
        // relative name "Docs" means a different folder from the stored one.
        for (const char* folder :
             {"A", "B", "C", "Data/sub", "DATA/sub", "Work/Docs", "Docs", "c/Music", "d/Music",
              "abc", "ab", "photos", "Photos", "data", "a"})
            ASSERT_TRUE(QDir(m_dir.path()).mkpath(folder));
        // The current folder belongs to the whole process, so it is saved before the change; other
        // tests in the same program would otherwise inherit it.
        m_previousCwd = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
    }
    // Runs before the members are destroyed, so the process has left the temp folder by the time
    // m_dir deletes it.
    void TearDown() override { QDir::setCurrent(m_previousCwd); }

    // "@" at the start stands for the temp folder.
    std::string Expand(const std::string& path) const {
        // substr(1) drops just the "@" and keeps the slash: "@/Data" becomes the temp path
        // followed by "/Data". "Work" passes unchanged and stays relative.
        return path.starts_with('@') ? m_dir.path().toStdString() + path.substr(1) : path;
    }

    // Runs Add as a click on button 1004 would, typing `path` into the add-path dialog and
    // pressing OK. Returns the boxes shown, each answered with OK.
    std::vector<Box> Add(CSearchDlg& dialog, const std::string& path) {
        std::vector<Box> boxes;
        // Must exist before the click below, which does not return until the modal dialogs are
        // closed. Each handler turns down what is not its own by returning false: the first takes
        // a CAddPathDlg, the second whatever is not one.
        ModalAnswerer answerer({
            [&](QWidget* modal) {
                auto* addPath = qobject_cast<CAddPathDlg*>(modal);
                if (!addPath)
                    return false;
                addPath->DlgItem<QLineEdit>(res::IDC_ADD_PATH_EDIT)
                    ->setText(QString::fromStdString(Expand(path)));
                addPath->DlgItem<QPushButton>(res::IDC_ADD_PATH_OK)->click();
                return true;
            },
            [&](QWidget* modal) {
                if (qobject_cast<CAddPathDlg*>(modal))
                    return false;
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    // Described before the click, because the click closes the box.
                    boxes.push_back(ModalAnswerer::Describe(box));
                    box->button(QMessageBox::Ok)->click();
                }
                return true;
            },
        });
        dialog.DlgItem<QPushButton>(res::IDC_SEARCH_ADD_PATH)->click();
        // An accepted path shows no box and leaves the second handler unused, so the check is
        // GaveUp and not AllAnswered.
        EXPECT_FALSE(answerer.GaveUp());
        return boxes;
    }

    // The rows from the top: their texts and their item data.
    static std::vector<std::pair<std::string, int>> Rows(const CSearchDlg& dialog) {
        std::vector<std::pair<std::string, int>> rows;
        const QAbstractItemModel* model = dialog.m_listPaths->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex index = model->index(r, 0);
            // The item data is the index of the row's entry in m_saSearchPaths. toInt gives 0 for
            // a row without data, which looks the same as the index of the first entry.
            rows.emplace_back(index.data().toString().toStdString(),
                              index.data(Qt::UserRole).toInt());
        }
        return rows;
    }

    // Takes row positions counted from the top, not entry indexes, and replaces the earlier
    // selection; an empty list leaves nothing selected.
    void SelectRows(CSearchDlg& dialog, std::initializer_list<int> rows) {
        QItemSelectionModel* selection = dialog.m_listPaths->selectionModel();
        selection->clear();
        for (int r : rows)
            selection->select(dialog.m_listPaths->model()->index(r, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    QTemporaryDir m_dir;
    QString m_previousCwd;
};

// Both paths may start with "@" and go through Expand. The name becomes part of the gtest name, so
// it has to be unique and made of letters and digits.
struct OverlapCase {
    const char* name;
    const char* stored; // added first
    const char* added;  // added second
    bool refused;
};

// gtest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.name;
}

// SearchPathsTest already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class OverlapTest : public SearchPathsTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTest, OverlappingPathsAreRefusedWithTheWarning) {
    const OverlapCase& c = GetParam();
    CSearchDlg dialog;
    ASSERT_TRUE(Add(dialog, c.stored).empty());
    const std::vector<Box> boxes = Add(dialog, c.added);
    if (!c.refused) {
        EXPECT_TRUE(boxes.empty());
        // An accepted path is appended after the first, exactly as it was typed.
        EXPECT_EQ(dialog.m_core.m_saSearchPaths,
                  (std::vector<std::string>{Expand(c.stored), Expand(c.added)}));
        return;
    }
    ASSERT_EQ(boxes.size(), 1u);
    // The box quotes the stored path, not the one just typed: in the case "Above", adding "@/Work"
    // names the temp folder's Work/Docs.
    EXPECT_EQ(boxes[0].text, "Cannot Add Search Path Because It Overlaps With Another Added "
                             "Path.\n\nAlready Added Path Is...\n" +
                                 Expand(c.stored));
    EXPECT_EQ(boxes[0].caption, "Cannot Add Search Path");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
    // A refusal must leave both the entries and the rows as they were.
    EXPECT_EQ(dialog.m_core.m_saSearchPaths, std::vector<std::string>{Expand(c.stored)});
    EXPECT_EQ(Rows(dialog).size(), 1u);
}

// Equal, below and above at a '/' refuse; siblings that merely share a prefix, another case,
// and a relative name that occurs inside a stored path do not.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapTest,
    ::testing::Values(OverlapCase{"Equal", "@/Data", "@/Data", true},
                      OverlapCase{"TrailingSeparator", "@/Data", "@/Data/", true},
                      OverlapCase{"Below", "@/Data", "@/Data/sub", true},
                      OverlapCase{"Above", "@/Work/Docs", "@/Work", true},
                      OverlapCase{"RelativeBelow", "Work", "Work/Docs", true},
                      OverlapCase{"ShorterSibling", "@/abc", "@/ab", false},
                      OverlapCase{"LongerSibling", "@/ab", "@/abc", false},
                      OverlapCase{"OtherCase", "@/photos", "@/Photos", false},
                      OverlapCase{"RelativeInsideAnotherName", "data", "a", false},
                      OverlapCase{"RelativeNameOfAStoredFolder", "@/Work/Docs", "Docs", false},
                      OverlapCase{"TwoDrives", "@/c/Music", "@/d/Music", false},
                      OverlapCase{"Siblings", "@/B", "@/C", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchPathsTest, RefusalNamesTheStoredPathAsItWasStored) {
    CSearchDlg dialog;
    ASSERT_TRUE(Add(dialog, "@/DATA/").empty());
    const std::vector<Box> boxes = Add(dialog, "@/DATA/sub");
    ASSERT_EQ(boxes.size(), 1u);
    // The trailing slash must survive storing: the overlap check sees past it, yet the text ends
    // in "DATA/" and not "DATA".
    EXPECT_TRUE(boxes[0].text.ends_with("\n" + Expand("@/DATA/"))) << boxes[0].text;
}

TEST_F(SearchPathsTest, CancelledAddChangesNothing) {
    CSearchDlg dialog;
    // Escape closes the dialog without OK. AllAnswered proves that a dialog did open; without it,
    // an OnAddPath that did nothing would pass as well.
    ModalAnswerer answerer({[](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key_Escape);
        return true;
    }});
    dialog.OnAddPath();
    EXPECT_TRUE(answerer.AllAnswered());
    EXPECT_TRUE(dialog.m_core.m_saSearchPaths.empty());
    EXPECT_TRUE(Rows(dialog).empty());
}

TEST_F(SearchPathsTest, RowsShowTheNewestFirstWithTheirEntryIndex) {
    CSearchDlg dialog;
    for (const char* path : {"@/A", "@/B", "@/C"})
        ASSERT_TRUE(Add(dialog, path).empty());
    EXPECT_EQ(dialog.m_core.m_saSearchPaths,
              (std::vector<std::string>{Expand("@/A"), Expand("@/B"), Expand("@/C")}));
    // With three entries, row r shows entry 2 - r, so the top row is C with index 2.
    const std::vector<std::pair<std::string, int>> expected{
        {Expand("@/C"), 2}, {Expand("@/B"), 1}, {Expand("@/A"), 0}};
    EXPECT_EQ(Rows(dialog), expected);
}

TEST_F(SearchPathsTest, RemovingCAndAFromCBALeavesB) {
    CSearchDlg dialog;
    for (const char* path : {"@/A", "@/B", "@/C"})
        ASSERT_TRUE(Add(dialog, path).empty());
    // Rows 0 and 2 are entries 2 and 0, with B between them. Erasing entry 0 first would move C
    // from index 2 to 1, so a removal that went on with old indexes would miss it.
    SelectRows(dialog, {0, 2}); // C and A
    dialog.OnCommand(res::ID_PATHS_REMOVE_SELECTED);
    EXPECT_EQ(dialog.m_core.m_saSearchPaths, std::vector<std::string>{Expand("@/B")});
    // B was entry 1 and must be renumbered to 0.
    const std::vector<std::pair<std::string, int>> expected{{Expand("@/B"), 0}};
    EXPECT_EQ(Rows(dialog), expected);
}

TEST_F(SearchPathsTest, RemovingKeepsTheRowsAndEntriesInStep) {
    CSearchDlg dialog;
    for (const char* path : {"@/A", "@/B", "@/C", "@/Data"})
        ASSERT_TRUE(Add(dialog, path).empty());
    // The rows are Data, C, B, A for entries 3, 2, 1, 0, so this removes entries 2 and 1, and Data
    // drops from index 3 to 1.
    SelectRows(dialog, {1, 2}); // C and B
    dialog.OnRemoveSelectedPaths();
    const std::vector<std::pair<std::string, int>> expected{{Expand("@/Data"), 1},
                                                            {Expand("@/A"), 0}};
    EXPECT_EQ(Rows(dialog), expected);
    // With nothing selected nothing changes.
    SelectRows(dialog, {});
    dialog.OnRemoveSelectedPaths();
    EXPECT_EQ(Rows(dialog), expected);
    // Paths can be added again once removed; the new one goes on top with the next index.
    ASSERT_TRUE(Add(dialog, "@/B").empty());
    // Two entries are left, so the new one gets index 2.
    EXPECT_EQ(Rows(dialog).front(), std::make_pair(Expand("@/B"), 2));
}

TEST_F(SearchPathsTest, ContextMenuAtThePointerRemovesAll) {
    CSearchDlg dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (const char* path : {"@/A", "@/B"})
        ASSERT_TRUE(Add(dialog, path).empty());
    std::vector<std::string> items;
    bool allEnabled = true;
    // Armed before the signal is emitted, since the menu is open just while the emit runs. The
    // timer fires in the menu's own event loop, and the items are checked as soon as the emit
    // returns.
    QTimer::singleShot(50, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no popup open the items stay empty, and the comparison below fails.
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            items.push_back(action->text().toStdString());
            allEnabled = allEnabled && action->isEnabled();
        }
        // Position 2 is the entry that removes all paths; Return triggers the active action and
        // closes the menu, which lets the emit return.
        menu->setActiveAction(menu->actions().at(2));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QWidget* viewport = dialog.m_listPaths->viewport();
    // On empty space below the rows, with no selection.
    emit dialog.m_listPaths->customContextMenuRequested(viewport->rect().bottomLeft());
    EXPECT_EQ(items, (std::vector<std::string>{"&Add Search Path", "&Remove Selected Search Paths",
                                               "R&emove All Search Paths"}));
    EXPECT_TRUE(allEnabled);
    EXPECT_TRUE(dialog.m_core.m_saSearchPaths.empty());
    EXPECT_TRUE(Rows(dialog).empty());
}

} // namespace
