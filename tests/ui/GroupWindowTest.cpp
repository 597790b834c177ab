// The group window driven as a user drives it: the marking buttons, Space, the rule bar, a
// protected copy, the actions' question and the Menu key, and the status line throughout.
#include "GroupWindow.h"

#include "FolderPicker.h"
#include "GroupRecords.h"
#include "MenuSeen.h"
#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

class GroupWindowTest : public GroupRecords {
protected:
    void SetUp() override {
        m_window.show();
        m_window.Reload();
    }
    std::string Status() { return m_window.StatusText().toStdString(); }
    QPushButton* Button(const char* text) {
        for (QPushButton* button : m_window.findChildren<QPushButton*>())
            if (button->text() == QString::fromLatin1(text))
                return button;
        ADD_FAILURE() << "no button " << text;
        return nullptr;
    }
    // Group row r's copy c, as the tree shows it; the group row for c < 0.
    QModelIndex Row(int r, int c = -1) {
        const QModelIndex group = m_window.Model().index(r, 0);
        return c < 0 ? group : m_window.Model().index(c, 0, group);
    }
    void MakeCurrent(const QModelIndex& index) {
        if (index.parent().isValid())
            m_window.Tree()->expand(index.parent());
        m_window.Tree()->setCurrentIndex(index);
    }
    bool Bold(const QModelIndex& index) { return index.data(Qt::FontRole).value<QFont>().bold(); }
    void ChooseRule(int item) {
        auto* rule = m_window.findChild<QComboBox*>();
        ASSERT_NE(rule, nullptr);
        rule->setCurrentIndex(item);
    }

    CGroupWindow m_window{m_core, nullptr};
};

TEST_F(GroupWindowTest, MarkingButtonsAndSpaceShowWhatTheMarksFree) {
    EXPECT_EQ(Status(), "0 files, 0.00 bytes in 0 groups");
    Button("&Mark All But Keepers")->click();
    EXPECT_EQ(Status(), "3 files, 27.00 bytes in 2 groups");
    Button("&Invert Marks")->click();
    EXPECT_EQ(Status(), "0 files, 0.00 bytes in 0 groups");
    // Space on a copy toggles its mark; on the keeper and on a group's row it does nothing.
    MakeCurrent(Row(0, 1));
    QTest::keyClick(m_window.Tree(), Qt::Key_Space);
    EXPECT_EQ(Status(), "1 file, 10.00 bytes in 1 group");
    EXPECT_EQ(Row(0, 1).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    MakeCurrent(Row(0, 0));
    QTest::keyClick(m_window.Tree(), Qt::Key_Space);
    MakeCurrent(Row(1));
    QTest::keyClick(m_window.Tree(), Qt::Key_Space);
    EXPECT_EQ(Status(), "1 file, 10.00 bytes in 1 group");
    Button("&Invert Marks")->click();
    EXPECT_EQ(Status(), "2 files, 17.00 bytes in 2 groups");
    Button("&Unmark All")->click();
    EXPECT_EQ(Status(), "0 files, 0.00 bytes in 0 groups");
}

TEST_F(GroupWindowTest, RuleBarChoosesTheKeepersOfAllOrSelectedGroups) {
    ChooseRule(2); // Newest: the duplicates are newer than their originals
    Button("Apply To &All Groups")->click();
    EXPECT_TRUE(Bold(Row(0, 1)));
    EXPECT_TRUE(Bold(Row(1, 1)));
    EXPECT_FALSE(Bold(Row(0, 0)));
    // First found, for the small group only.
    ChooseRule(0);
    m_window.Tree()->selectionModel()->select(Row(1), QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
    Button("Apply To &Selected Groups")->click();
    EXPECT_TRUE(Bold(Row(0, 1)));
    EXPECT_TRUE(Bold(Row(1, 0)));
    // Below a folder: the picker's folder holds the big group's third copy only.
    const auto previous = platform::FolderPicker::Replace([&](QWidget*, const QString&) {
        return QUrl::fromLocalFile(QString::fromStdString(m_tmp / "p"));
    });
    ChooseRule(5);
    Button("&Mark All But Keepers")->click();
    Button("Apply To &All Groups")->click();
    platform::FolderPicker::Replace(previous);
    EXPECT_TRUE(Bold(Row(0, 2)));
    EXPECT_TRUE(Bold(Row(1, 0)));
    // Marked all but the keepers before, so still after.
    EXPECT_EQ(Row(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(Status(), "3 files, 27.00 bytes in 2 groups");
}

TEST_F(GroupWindowTest, ProtectedCopyIsNeverMarked) {
    ASSERT_TRUE(m_core.m_protected.Add(m_tmp / "p"));
    m_window.Reload();
    // Kept first; the original made the keeper by hand, the protected copy still can't be
    // marked.
    EXPECT_TRUE(Bold(Row(0, 2)));
    MakeCurrent(Row(0, 0));
    m_window.KeepCurrentCopy();
    EXPECT_TRUE(Bold(Row(0, 0)));
    MakeCurrent(Row(0, 2));
    QTest::keyClick(m_window.Tree(), Qt::Key_Space);
    EXPECT_EQ(Status(), "0 files, 0.00 bytes in 0 groups");
    Button("&Mark All But Keepers")->click();
    EXPECT_EQ(Status(), "2 files, 17.00 bytes in 2 groups");
    EXPECT_FALSE(Row(0, 2).data(Qt::CheckStateRole).isValid());
    EXPECT_EQ(Row(0, 2).data(Qt::AccessibleTextRole).toString().toStdString(), "2, protected");
}

TEST_F(GroupWindowTest, ActionsAskWithWhatTheMarksFree) {
    std::vector<std::pair<std::vector<CFreeAct>, ReclaimAction>> confirmed;
    QObject::connect(&m_window, &CGroupWindow::FreeingConfirmed,
                     [&](std::vector<CFreeAct> acts, ReclaimAction action) {
                         confirmed.emplace_back(std::move(acts), action);
                     });
    // Nothing marked: nothing to ask.
    m_window.OnAction(ReclaimAction::Trash);
    Button("&Mark All But Keepers")->click();
    std::vector<ModalAnswerer::BoxSeen> boxes;
    {
        ModalAnswerer answers({ModalAnswerer::AnswerBox(&boxes, QMessageBox::No),
                               ModalAnswerer::AnswerBox(&boxes, QMessageBox::Yes)});
        m_window.OnAction(ReclaimAction::Delete);
        m_window.OnAction(ReclaimAction::HardLink);
        EXPECT_TRUE(answers.AllAnswered());
    }
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Delete 3 files (27.00 bytes)? This cannot be undone.");
    EXPECT_EQ(boxes[1].text, "Replace 3 files (27.00 bytes) with hard links?");
    EXPECT_EQ(boxes[1].caption, "Are you Sure?");
    ASSERT_EQ(confirmed.size(), 1u);
    const auto& [acts, action] = confirmed[0];
    EXPECT_EQ(action, ReclaimAction::HardLink);
    // Group by group in the order found, each copy against its group's keeper.
    ASSERT_EQ(acts.size(), 3u);
    const char* keepers[] = {"a/o", "c/o", "c/o"};
    for (std::size_t i = 0; i < acts.size(); ++i) {
        ASSERT_TRUE(acts[i].keeper) << acts[i].copy.path;
        EXPECT_EQ(acts[i].keeper->path, m_tmp / keepers[i]) << acts[i].copy.path;
    }
}

TEST_F(GroupWindowTest, MenuKeyOpensTheActionsBelowTheCurrentRowEscapeCloses) {
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    EXPECT_EQ(QApplication::focusWidget(), m_window.Tree());
    MakeCurrent(Row(0, 1));
    const QRect row = m_window.Tree()->visualRect(Row(0, 1));
    const std::optional<MenuSeen> seen =
        MenuSeenAfter([&] { QTest::keyClick(m_window.Tree(), Qt::Key_Menu); });
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->at, m_window.Tree()->viewport()->mapToGlobal(row.bottomLeft()));
    EXPECT_EQ(seen->texts, (std::vector<std::string>{"Move To &Trash", "Replace With &Hard Links",
                                                     "Replace With &Clones", "&Delete", "-",
                                                     "&Keep This Copy"}));
    // Escape closes the window; the groups stay for the next time it opens.
    QTest::keyClick(m_window.Tree(), Qt::Key_Escape);
    EXPECT_FALSE(m_window.isVisible());
    EXPECT_EQ(m_window.Model().rowCount(), 2);
}

TEST_F(GroupWindowTest, EveryControlHasAnAccessibleName) {
    std::vector<QWidget*> controls;
    for (QAbstractButton* button : m_window.findChildren<QAbstractButton*>())
        controls.push_back(button);
    controls.push_back(m_window.findChild<QComboBox*>());
    controls.push_back(m_window.Tree());
    for (QWidget* control : controls) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(face, nullptr);
        EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << control->metaObject()->className();
    }
    // The status line says what it is and what the marks free.
    Button("&Mark All But Keepers")->click();
    const QList<QLabel*> labels = m_window.findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* label) {
        return label->accessibleName() == "Marked: 3 files, 27.00 bytes in 2 groups";
    }));
    // The keeper says so to a screen reader.
    EXPECT_EQ(Row(0, 0).data(Qt::AccessibleTextRole).toString().toStdString(), "o, keeper");
}

} // namespace
