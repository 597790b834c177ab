#include "SearchDlg.h"

#include "CLabelProgressCtrl.h"
#include "ModalAnswerer.h"
#include "ResourceIds.h"
#include "SearchFlags.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using RunState = CSearchDlg::RunState;
using namespace res;

// Key presses reach only the active window.
void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST(SearchDlgTest, StartsIdleWithEverythingReset) {
    g_bSearchActive = 1;
    g_bStopRequested = 1;
    CSearchDlg dialog;
    EXPECT_EQ(g_bSearchActive, 0);
    EXPECT_EQ(g_bStopRequested, 0);
    EXPECT_EQ(dialog.m_core.m_bFastCrc, 0);
    EXPECT_EQ(dialog.m_core.m_bIncludeEmptyFiles, 0);
    EXPECT_EQ(dialog.GetRunState(), RunState::Idle);
    EXPECT_EQ(dialog.windowTitle(), u"Twinlook 2.0");
    EXPECT_FALSE(dialog.windowIcon().isNull());
    EXPECT_FALSE(dialog.DlgItem<QCheckBox>(IDC_SEARCH_INCLUDE_EMPTY)->isChecked());
    EXPECT_FALSE(dialog.DlgItem<QCheckBox>(IDC_SEARCH_FAST_CRC)->isChecked());

    EXPECT_EQ(dialog.m_progress->GetWindowText(), "Ready");
    EXPECT_EQ(dialog.m_progress->GetRange(true), 0);
    EXPECT_EQ(dialog.m_progress->GetRange(false), 100);
    EXPECT_EQ(dialog.m_progress->GetPos(), 0);
    EXPECT_EQ(dialog.m_progress->text(), u"Ready"); // the label is shown

    ShowActive(dialog);
    EXPECT_EQ(QApplication::focusWidget(), dialog.GetDlgItem(IDC_SEARCH_ADD_PATH));
}

TEST(SearchDlgTest, ListsHaveTheirColumnsFullRowsSeveralRowsAndNoHeaderSorts) {
    CSearchDlg dialog;
    struct Column {
        QTreeView* list;
        int column;
        const char* header;
        int width;
    };
    const Column columns[] = {
        {dialog.m_listPaths, 0, "Search Paths", 490},
        {dialog.m_listResults, 0, "CRC", 75},
        {dialog.m_listResults, 1, "Size", 75},
        {dialog.m_listResults, 2, "Orginal Files", 195},
        {dialog.m_listResults, 3, "Duplicate Files", 195},
    };
    for (const Column& c : columns) {
        EXPECT_EQ(c.list->model()->headerData(c.column, Qt::Horizontal).toString().toStdString(),
                  c.header);
        EXPECT_EQ(c.list->columnWidth(c.column), c.width) << c.header;
    }
    // Screen readers tell the two lists apart by name.
    EXPECT_EQ(dialog.m_listPaths->accessibleName(), u"Search Paths");
    EXPECT_EQ(dialog.m_listResults->accessibleName(), u"Search Results");
    EXPECT_EQ(dialog.m_listPaths->model()->columnCount(), 1);
    EXPECT_EQ(dialog.m_listResults->model()->columnCount(), 4);
    for (QTreeView* list : {dialog.m_listPaths, dialog.m_listResults}) {
        EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    }
    // Neither header is a button; the result list is ordered from its menu, starting in the
    // order found.
    for (QTreeView* list : {dialog.m_listPaths, dialog.m_listResults}) {
        EXPECT_FALSE(list->isSortingEnabled());
        EXPECT_FALSE(list->header()->sectionsClickable());
        EXPECT_FALSE(list->header()->isSortIndicatorShown());
    }
    EXPECT_EQ(dialog.m_resultModel.SortColumn(), CResultListModel::FoundOrder);
}

TEST(SearchDlgTest, WindowMenuHasAboutOnTopThenItsCommandsThenClose) {
    CSearchDlg dialog;
    const QList<QAction*> actions = dialog.WindowMenu()->actions();
    ASSERT_EQ(actions.size(), 9);
    EXPECT_EQ(actions[0]->text(), u"&About Corvena...");
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->text(), u"&Options...");
    EXPECT_EQ(actions[3]->text(), u"Open &Results...");
    EXPECT_EQ(actions[4]->text(), u"&Save Results...");
    EXPECT_EQ(actions[5]->text(), u"&Groups...");
    EXPECT_EQ(actions[6]->text(), u"&Wasted Space by Folder...");
    EXPECT_TRUE(actions[7]->isSeparator());
    EXPECT_EQ(actions[8]->text(), u"&Close");
}

// What each state makes of every control and menu item.
struct StateCase {
    const char* name;
    RunState state;
    bool idleControls; // 1004, 1006, 1007, both lists, the Options, Open, Save, Groups, Wasted
                       // Space and Close items
    bool startEnabled;
    const char* startText;
    bool cancelShown;
};

void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.name;
}

class StateTableTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(StateTableTest, EveryControlAndMenuItemFollowsTheState) {
    const StateCase& c = GetParam();
    CSearchDlg dialog;
    dialog.show();
    // From a different state first, so that nothing passes by staying as it was.
    dialog.ApplyRunState(c.state == RunState::Idle ? RunState::DeletingAll : RunState::Idle);
    dialog.ApplyRunState(c.state);
    EXPECT_EQ(dialog.GetRunState(), c.state);
    for (int id : {IDC_SEARCH_ADD_PATH, IDC_SEARCH_INCLUDE_EMPTY, IDC_SEARCH_FAST_CRC,
                   IDC_SEARCH_PATH_LIST, IDC_SEARCH_RESULT_LIST})
        EXPECT_EQ(dialog.GetDlgItem(id)->isEnabled(), c.idleControls) << id;
    auto* start = dialog.DlgItem<QPushButton>(IDC_SEARCH_START);
    EXPECT_EQ(start->isEnabled(), c.startEnabled);
    EXPECT_EQ(start->text().toStdString(), c.startText);
    QWidget* cancel = dialog.GetDlgItem(IDC_SEARCH_CANCEL_DELETE);
    EXPECT_EQ(cancel->isVisible(), c.cancelShown);
    if (c.cancelShown) {
        EXPECT_TRUE(cancel->isEnabled());
    }
    const QList<QAction*> menu = dialog.WindowMenu()->actions();
    EXPECT_TRUE(menu[0]->isEnabled());  // About, in every state
    for (int item : {2, 3, 4, 5, 6, 8}) // Options, Open, Save, Groups, Wasted Space, Close
        EXPECT_EQ(menu[item]->isEnabled(), c.idleControls) << item;

    // Closing is refused while a worker runs, as the grayed Close item says.
    dialog.close();
    EXPECT_EQ(dialog.isVisible(), !c.idleControls);
}

INSTANTIATE_TEST_SUITE_P(
    States, StateTableTest,
    ::testing::Values(
        StateCase{"Idle", RunState::Idle, true, true, "&Start Search", false},
        StateCase{"Searching", RunState::Searching, false, true, "&Stop Search", false},
        StateCase{"Stopping", RunState::Stopping, false, true, "&Stopping Search...", false},
        StateCase{"DeletingAll", RunState::DeletingAll, false, false, "&Start Search", true},
        StateCase{"Opening", RunState::Opening, false, false, "&Start Search", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SearchDlgTest, EscapeNeverClosesTheWindow) {
    CSearchDlg dialog;
    ShowActive(dialog);
    for (int id :
         {IDC_SEARCH_ADD_PATH, IDC_SEARCH_FAST_CRC, IDC_SEARCH_PATH_LIST, IDC_SEARCH_RESULT_LIST}) {
        QWidget* control = dialog.GetDlgItem(id);
        control->setFocus();
        ASSERT_TRUE(control->hasFocus()) << id;
        QTest::keyClick(control, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible()) << id;
    }
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
}

// Enter with the focus on a control that is not a button ends the program, but only while no
// worker runs.
struct EnterCase {
    const char* name;
    int focus;
    RunState state;
    bool ends;
};

void PrintTo(const EnterCase& c, std::ostream* os) {
    *os << c.name;
}

class EnterTest : public ::testing::TestWithParam<EnterCase> {};

TEST_P(EnterTest, EndsTheDialogOnlyWhenIdle) {
    const EnterCase& c = GetParam();
    CSearchDlg dialog;
    ShowActive(dialog);
    dialog.ApplyRunState(c.state);
    QWidget* control = dialog.GetDlgItem(c.focus);
    control->setEnabled(true); // a disabled control cannot take the focus
    control->setFocus();
    ASSERT_TRUE(control->hasFocus());
    QTest::keyClick(control, Qt::Key_Return);
    EXPECT_EQ(dialog.isVisible(), !c.ends);
    if (c.ends) {
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Focus, EnterTest,
    ::testing::Values(
        EnterCase{"PathListIdle", IDC_SEARCH_PATH_LIST, RunState::Idle, true},
        EnterCase{"ResultListIdle", IDC_SEARCH_RESULT_LIST, RunState::Idle, true},
        EnterCase{"CheckBoxIdle", IDC_SEARCH_FAST_CRC, RunState::Idle, true},
        EnterCase{"PathListSearching", IDC_SEARCH_PATH_LIST, RunState::Searching, false},
        EnterCase{"ResultListDeleting", IDC_SEARCH_RESULT_LIST, RunState::DeletingAll, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SearchDlgTest, EnterOnAFocusedButtonPressesIt) {
    CSearchDlg dialog;
    ShowActive(dialog);
    auto* add = dialog.DlgItem<QPushButton>(IDC_SEARCH_ADD_PATH);
    add->setFocus();
    bool addPathOpened = false;
    ModalAnswerer answerer({[&](QWidget* modal) {
        addPathOpened = modal->windowTitle() == u"Add a Search Path";
        QTest::keyClick(modal, Qt::Key_Escape);
        return true;
    }});
    QTest::keyClick(add, Qt::Key_Return);
    EXPECT_TRUE(addPathOpened);
    EXPECT_TRUE(dialog.isVisible());

    // Start has no handler of its own here, but Enter on it must not end the program.
    auto* start = dialog.DlgItem<QPushButton>(IDC_SEARCH_START);
    start->setFocus();
    bool clicked = false;
    QObject::connect(start, &QPushButton::clicked, [&] { clicked = true; });
    QTest::keyClick(start, Qt::Key_Return);
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(dialog.isVisible());
}

// The window menu opens on the dialog's own background only; its About item and F1 open the
// About box.
TEST(SearchDlgTest, RightClickOnTheBackgroundOpensTheWindowMenu) {
    CSearchDlg dialog;
    ShowActive(dialog);
    std::vector<std::string> seen;
    auto rightClick = [&](QPoint pos) {
        QTimer::singleShot(50, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                seen.push_back(menu->actions().value(0)->text().toStdString());
                menu->close();
            }
        });
        // Sent where the mouse would send it: to the control under the pointer, if any.
        QWidget* target = dialog.childAt(pos) ? dialog.childAt(pos) : &dialog;
        QContextMenuEvent event(QContextMenuEvent::Mouse, target->mapFrom(&dialog, pos),
                                dialog.mapToGlobal(pos));
        QApplication::sendEvent(target, &event);
        QTest::qWait(100);
    };
    const QRect addButton = dialog.GetDlgItem(IDC_SEARCH_ADD_PATH)->geometry();
    rightClick(QPoint(addButton.right() + 3, addButton.center().y())); // between the buttons
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "&About Corvena...");
    rightClick(addButton.center()); // on a button: no window menu
    EXPECT_EQ(seen.size(), 1u);
}

// Whichever control has the focus, even a list that searches its rows as keys are typed.
TEST(SearchDlgTest, AltSpaceOpensTheWindowMenuAtTheWindowsTopLeft) {
    CSearchDlg dialog;
    for (const int id : {IDC_SEARCH_START, IDC_SEARCH_RESULT_LIST, IDC_SEARCH_PATH_LIST}) {
        SCOPED_TRACE(id);
        // The menu closed last time gives the focus back to the window in its own time.
        ShowActive(dialog);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QGuiApplication::focusWindow() == dialog.windowHandle(); }));
        QWidget* focused = dialog.GetDlgItem(id);
        focused->setFocus();
        QMenu* shown = nullptr;
        QPoint at;
        QTimer::singleShot(0, [&] {
            shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (shown) {
                at = shown->pos();
                shown->close();
            }
        });
        QTest::keyClick(focused, Qt::Key_Space, Qt::AltModifier);
        EXPECT_EQ(shown, dialog.WindowMenu());
        EXPECT_EQ(at, dialog.mapToGlobal(QPoint(0, 0)));
    }
}

TEST(SearchDlgTest, AboutOpensFromTheMenuAndFromF1EvenDuringARun) {
    CSearchDlg dialog;
    ShowActive(dialog);
    dialog.ApplyRunState(RunState::Searching);
    int aboutBoxes = 0;
    auto closeAbout = [&](QWidget* modal) {
        if (modal->windowTitle() != u"About...")
            return false;
        ++aboutBoxes;
        QTest::keyClick(modal, Qt::Key_Escape);
        return true;
    };
    {
        ModalAnswerer answerer({closeAbout});
        dialog.WindowMenu()->actions()[0]->trigger();
        EXPECT_TRUE(answerer.AllAnswered());
    }
    {
        ModalAnswerer answerer({closeAbout});
        // The lists are disabled during a run; the focus is on the Start/Stop button then.
        ShowActive(dialog);
        dialog.GetDlgItem(IDC_SEARCH_START)->setFocus();
        QTest::keyClick(dialog.GetDlgItem(IDC_SEARCH_START), Qt::Key_F1);
        QTest::qWait(50);
        EXPECT_TRUE(answerer.AllAnswered());
    }
    EXPECT_EQ(aboutBoxes, 2);
    EXPECT_TRUE(dialog.isVisible());
    dialog.ApplyRunState(RunState::Idle);
}

} // namespace
