/*
 * Builds dialogs and popup menus from their template tables and checks the resulting Qt widgets
 * against those tables. Positions and sizes go through CDialogUnits, which turns template units
 * into pixels from the dialog's font, so its arithmetic is tested first and then relied on.
 * Geometry, hidden state and captions are compared with the template itself, while tab orders and
 * menu entries are compared with lists written out in the test cases. Further checks measure the
 * texts in the font in use, since a template that fits in one font may clip in another.
 */
#include "TemplateDialog.h"

#include "ControlText.h"
#include "DialogTemplate.h"
#include "MenuTemplate.h"
#include "PopupMenu.h"
#include "ResourceIds.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace res;

TEST(DialogUnitsTest, ConvertsFromTheFontsAverageCharacterSize) {
    QFont font = QApplication::font();
    font.setPointSize(8);
    const CDialogUnits units(font);
    // Rules out a base size so small that the equalities below would prove little.
    ASSERT_GT(units.BaseX(), 3);
    ASSERT_GT(units.BaseY(), 8);
    // Four horizontal units make one average character width and eight vertical units one height.
    // Rounding adds half the divisor: with a base width of 7, two units give (14 + 2) / 4 = 4,
    // where truncating would give 3.
    EXPECT_EQ(units.ToPixelsX(4), units.BaseX());
    EXPECT_EQ(units.ToPixelsY(8), units.BaseY());
    EXPECT_EQ(units.ToPixelsX(0), 0);
    // Rounded to the nearest pixel, not truncated.
    EXPECT_EQ(units.ToPixelsX(2), (units.BaseX() * 2 + 2) / 4);
    // Position and size are converted separately, and a QRect built this way takes width and
    // height, not the opposite corner.
    EXPECT_EQ(units.ToPixels(7, 10, 72, 14), QRect(units.ToPixelsX(7), units.ToPixelsY(10),
                                                   units.ToPixelsX(72), units.ToPixelsY(14)));
}

TEST(DialogUnitsTest, TemplatesKeepTheirProportionsAtALargerFont) {
    QFont small = QApplication::font();
    small.setPointSize(8);
    QFont large = small;
    large.setPointSize(16);
    const CDialogUnits a(small), b(large);
    // 388 units are 97 character widths, so the ratio is that of the two base widths. These are
    // whole pixels and need not double exactly: going from 6 to 13 gives about 2.17, which the
    // tolerance of 0.25 allows.
    const double widthRatio = double(b.ToPixelsX(388)) / a.ToPixelsX(388);
    const double heightRatio = double(b.ToPixelsY(204)) / a.ToPixelsY(204);
    EXPECT_NEAR(widthRatio, 2.0, 0.25);
    EXPECT_NEAR(heightRatio, 2.0, 0.25);
}

// The template is held by pointer and must outlive the test; the cases below point to global
// tables.
struct TemplateCase {
    const char* name;
    const DialogTemplate* dialog;
    std::vector<int> tabOrder; // focusable controls, as the dialog's description orders them
};

void PrintTo(const TemplateCase& c, std::ostream* os) {
    *os << c.name;
}

class BuiltTemplateTest : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(BuiltTemplateTest, EveryControlSitsWhereItsTemplatePutsIt) {
    const DialogTemplate& t = *GetParam().dialog;
    CTemplateDialog dialog(t, nullptr);
    EXPECT_EQ(dialog.windowTitle().toStdString(), t.caption);
    // The template's size is that of the client area, without the window frame, which is what
    // size() returns.
    EXPECT_EQ(dialog.size(), QSize(dialog.Units().ToPixelsX(t.cx), dialog.Units().ToPixelsY(t.cy)));
    for (const ControlTemplate& c : t.controls) {
        // Controls with this id share it, so GetDlgItem could not tell them apart.
        if (c.id == IDC_STATIC)
            continue;
        QWidget* widget = dialog.GetDlgItem(c.id);
        ASSERT_NE(widget, nullptr) << c.id;
        EXPECT_EQ(widget->geometry(), dialog.Units().ToPixels(c.x, c.y, c.cx, c.cy)) << c.id;
        // The dialog is not shown here, so isVisible would be false for each control; isHidden
        // tells whether the control itself was hidden.
        EXPECT_EQ(widget->isHidden(), bool(c.style & kHidden)) << c.id;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // Compared with the access-key ampersands still in place.
            EXPECT_EQ(button->text().toStdString(), c.text) << c.id;
        }
    }
}

TEST_P(BuiltTemplateTest, TabOrderFollowsTheTemplate) {
    CTemplateDialog dialog(*GetParam().dialog, nullptr);
    std::vector<int> order;
    // front() needs a case with at least one control in its tab order.
    QWidget* first = dialog.GetDlgItem(GetParam().tabOrder.front());
    ASSERT_NE(first, nullptr);
    QWidget* w = first;
    // The focus chain is a ring, so the walk ends when it is back at the first control. The test
    // comes at the end because the walk also begins there.
    do {
        // Labels and the dialog itself drop out by their focus policy. Hidden controls count too,
        // as just the policy is looked at. The object name holds the control id as a number; a
        // name that is no number would give 0 and fail the comparison.
        if (w->focusPolicy() & Qt::TabFocus)
            order.push_back(w->objectName().toInt());
        w = w->nextInFocusChain();
    } while (w != first);
    // The focus chain runs through the dialog itself once; start the list at the first control.
    EXPECT_EQ(order, GetParam().tabOrder);
}

// The dialog font here is not the one the templates were drawn for: check that every text
// still fits its control, and that no two controls overlap, so nothing is clipped.
TEST_P(BuiltTemplateTest, TextsFitTheirControlsAndNothingOverlaps) {
    CTemplateDialog dialog(*GetParam().dialog, nullptr);
    const QRect client = dialog.rect();
    std::vector<QWidget*> widgets;
    // Takes direct children that are widgets; a child that is a window of its own is not laid out
    // inside the dialog.
    for (QObject* child : dialog.children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow())
            widgets.push_back(w);
    for (QWidget* w : widgets) {
        const QRect g = w->geometry();
        EXPECT_TRUE(client.contains(g)) << w->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            // The height the text needs once it is laid out in the width the template gives the
            // label.
            EXPECT_LE(label->heightForWidth(g.width()), g.height()) << label->text().toStdString();
        }
        if (auto* box = qobject_cast<QCheckBox*>(w)) {
            // The size hint of a check box covers the indicator as well as the text, so it can be
            // compared directly.
            EXPECT_LE(box->sizeHint().width(), g.width()) << box->text().toStdString();
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            // The style's minimum button width says nothing about the text; measure the text.
            const int text = button->fontMetrics().horizontalAdvance(
                ControlText::WithoutAccessKey(button->text()));
            // The access-key ampersand is not drawn, so it is taken out before measuring; 6 pixels
            // are kept beyond the text.
            EXPECT_LE(text + 6, g.width()) << button->text().toStdString();
        }
        for (QWidget* other : widgets) {
            // A group box is drawn around other controls, so overlapping them is its purpose.
            if (other == w || other->inherits("QGroupBox") || w->inherits("QGroupBox"))
                continue;
            // intersects needs a shared pixel, so controls that merely touch edge to edge pass.
            EXPECT_FALSE(g.intersects(other->geometry()))
                << w->objectName().toStdString() << " / " << other->objectName().toStdString();
        }
    }
}

// Each template runs through all three tests above. The tab orders are written out by hand, so
// reordering the controls of a template means changing its list here too.
INSTANTIATE_TEST_SUITE_P(
    Templates, BuiltTemplateTest,
    ::testing::Values(
        TemplateCase{"About", &kAboutTemplate, {IDOK, IDC_ABOUT_DONATE}},
        TemplateCase{"Search",
                     &kSearchTemplate,
                     {IDC_SEARCH_ADD_PATH, IDC_SEARCH_START, IDC_SEARCH_CANCEL_DELETE,
                      IDC_SEARCH_INCLUDE_EMPTY, IDC_SEARCH_FAST_CRC, IDC_SEARCH_PATH_LIST,
                      IDC_SEARCH_RESULT_LIST}},
        TemplateCase{"AddPath",
                     &kAddPathTemplate,
                     {IDC_ADD_PATH_EDIT, IDC_ADD_PATH_BROWSE, IDC_ADD_PATH_OK, IDCANCEL}},
        TemplateCase{"Info",
                     &kInfoTemplate,
                     {IDCANCEL, IDC_INFO_OPEN_ORIGINAL, IDC_INFO_OPEN_DUPLICATE, IDC_INFO_ORIGINAL,
                      IDC_INFO_DUPLICATE, IDC_INFO_CRC, IDC_INFO_SIZE}}),
    [](const auto& info) { return std::string(info.param.name); });

// Enter presses the default button of a dialog: in the add-path dialog that must be OK and not
// Browse, and in the search dialog none of the three listed buttons may have that role.
TEST(TemplateDialogTest, OnlyTheDefaultButtonIsDefault) {
    CTemplateDialog addPath(kAddPathTemplate, nullptr);
    EXPECT_TRUE(addPath.DlgItem<QPushButton>(IDC_ADD_PATH_OK)->isDefault());
    EXPECT_FALSE(addPath.DlgItem<QPushButton>(IDC_ADD_PATH_BROWSE)->isDefault());
    CTemplateDialog search(kSearchTemplate, nullptr);
    for (int id : {IDC_SEARCH_ADD_PATH, IDC_SEARCH_START, IDC_SEARCH_CANCEL_DELETE})
        EXPECT_FALSE(search.DlgItem<QPushButton>(id)->isDefault()) << id;
}

TEST(TemplateDialogTest, StaticTextShowsAmpersandsAsTheTemplateAsks) {
    CTemplateDialog about(kAboutTemplate, nullptr);
    // Stays false when no label holds the word, so a missing text fails just like a wrongly drawn
    // ampersand.
    bool donationText = false;
    for (QLabel* label : about.findChildren<QLabel*>())
        if (label->text().contains(u"development"))
            donationText = label->text().contains(u"development & versions.");
    EXPECT_TRUE(donationText);
}

// Assistive tools read this name aloud, so the ampersand that marks an access key must not be in
// it.
TEST(TemplateDialogTest, AccessibleNamesAreTheTextsWithoutAccessKeys) {
    CTemplateDialog search(kSearchTemplate, nullptr);
    EXPECT_EQ(search.GetDlgItem(IDC_SEARCH_ADD_PATH)->accessibleName(), u"Add a Search Path");
    EXPECT_EQ(search.GetDlgItem(IDC_SEARCH_FAST_CRC)->accessibleName(), u"Fast CRC Checking");
}

// The place of a submenu among a menu's commands.
constexpr int kSubmenu = -1;

// commands and texts run in parallel and are read with the same index. A separator therefore needs
// an entry in both, 0 and an empty text, or the texts after it would shift.
struct MenuCase {
    const char* name;
    const MenuTemplate* menu;
    std::vector<int> commands; // 0 for a separator
    std::vector<const char*> texts;
    // Empty by default, for menus without a submenu.
    std::vector<int> submenu = {}; // the commands of the one submenu
};

void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuTest : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuTest, ItemsComeInTemplateOrderWithTheirCommands) {
    // Declared before the menu so that it is destroyed after it. The menu then leaves its parent's
    // list of children first, and the parent does not delete it a second time.
    QWidget owner;
    const std::unique_ptr<QMenu> menu(PopupMenu::Create(*GetParam().menu, &owner));
    const QList<QAction*> actions = menu->actions();
    // Stops the test on a wrong count, since the loop indexes the expected lists by the menu's
    // positions.
    ASSERT_EQ(actions.size(), qsizetype(GetParam().commands.size()));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const int command = GetParam().commands[size_t(i)];
        EXPECT_EQ(actions[i]->isSeparator(), command == 0) << i;
        if (command == 0)
            continue;
        // kSubmenu is a marker and not a command, so this entry is checked by its text and its own
        // items, and must not reach the comparison of commands below.
        if (command == kSubmenu) {
            ASSERT_NE(actions[i]->menu(), nullptr) << i;
            EXPECT_EQ(actions[i]->text().toStdString(), GetParam().texts[size_t(i)]);
            std::vector<int> commands;
            for (const QAction* item : actions[i]->menu()->actions())
                commands.push_back(item->data().toInt());
            EXPECT_EQ(commands, GetParam().submenu);
            continue;
        }
        EXPECT_EQ(actions[i]->data().toInt(), command);
        EXPECT_EQ(actions[i]->text().toStdString(), GetParam().texts[size_t(i)]);
        EXPECT_TRUE(actions[i]->isEnabled());
        EXPECT_FALSE(actions[i]->isCheckable());
    }
}

// Texts must match letter for letter, including the spelling; "&&" is how Qt writes a literal
// ampersand. In the results menu the last of 17 entries, index 16, is the submenu, whose five sort
// commands are listed apart.
INSTANTIATE_TEST_SUITE_P(
    Menus, MenuTest,
    ::testing::Values(
        MenuCase{"Paths",
                 &kPathsMenu,
                 {ID_PATHS_ADD, ID_PATHS_REMOVE_SELECTED, ID_PATHS_REMOVE_ALL},
                 {"&Add Search Path", "&Remove Selected Search Paths", "R&emove All Search Paths"}},
        MenuCase{"Results",
                 &kResultsMenu,
                 {ID_RESULTS_DELETE_SELECTED_DUPLICATES, ID_RESULTS_DELETE_SELECTED_ORIGINALS, 0,
                  ID_RESULTS_DELETE_ALL, 0, ID_RESULTS_OPEN_SELECTED_DUPLICATES,
                  ID_RESULTS_OPEN_SELECTED_ORIGINALS, 0, ID_RESULTS_REMOVE_SELECTED, 0,
                  ID_RESULTS_TRASH_SELECTED, ID_RESULTS_LINK_SELECTED, ID_RESULTS_CLONE_SELECTED,
                  ID_RESULTS_OPEN_CONTAINING_FOLDER, ID_RESULTS_SHOW_GROUP, 0, kSubmenu},
                 {"&Delete Selected Duplicate && Empty Files", "D&elete Selected Orginal Files", "",
                  "Delete &All Duplicate && Empty Files", "", "&Open Selected Duplicate Files",
                  "O&pen Selected Orginal Files", "", "&Remove Selected Items From List", "",
                  "Move Selected Duplicates To &Trash",
                  "Replace Selected Duplicates With &Hard Links",
                  "Replace Selected Duplicates With &Clones", "Open Containing &Folder",
                  "Show &Group", "", "Sort &By"},
                 {ID_RESULTS_SORT_CRC, ID_RESULTS_SORT_SIZE, ID_RESULTS_SORT_ORIGINAL,
                  ID_RESULTS_SORT_DUPLICATE, ID_RESULTS_SORT_FOUND}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
