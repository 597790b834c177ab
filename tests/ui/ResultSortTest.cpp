// Sorting the result list from its Sort By menu, and the commands on the rows as sorted.
#include "ResultsWindow.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

using namespace res;

class ResultSort : public ResultsWindow {
protected:
    // Pairs o/i and d/i whose sizes do not follow the order found.
    void SearchPairs() {
        for (int i = 0; i < int(kSizes.size()); ++i) {
            const std::string bytes(kSizes[i], char('a' + i));
            m_tmp.WriteFile("o/" + std::to_string(i), bytes);
            m_tmp.WriteFile("d/" + std::to_string(i), bytes);
        }
        Dlg().m_core.m_saSearchPaths = {m_tmp / "o", m_tmp / "d"};
        SearchAll();
        ASSERT_EQ(Rows(), int(kSizes.size()));
    }
    void ClickHeader(int column) {
        QHeaderView* header = Dlg().m_listResults->header();
        const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    void SortBy(int command) { Dlg().OnCommand(command); }
    std::vector<std::string> Sizes() { return Column(CResultListModel::ColumnSize); }
    std::string Dup(int i) { return m_tmp / ("d/" + std::to_string(i)); }

    const std::vector<int> kSizes{3000, 100, 2000, 100000, 20};
};

TEST_F(ResultSort, SortBySortsReversesAndANewSearchReturnsToTheOrderFound) {
    Dlg().show();
    SearchPairs();
    const std::vector<std::string> found = Column(CResultListModel::ColumnDuplicate);

    // The rows of 2000 and 100000 bytes selected, the latter current: they stay so.
    Select({RowOf(Dup(2)), RowOf(Dup(3))});
    SortBy(ID_RESULTS_SORT_SIZE);
    EXPECT_EQ(Sizes(), (std::vector<std::string>{"20", "100", "2000", "3000", "100000"}));
    EXPECT_EQ(SelectedRows(), (std::vector<int>{2, 4}));
    EXPECT_EQ(Dlg().m_listResults->selectionModel()->currentIndex().row(), 4);
    SortBy(ID_RESULTS_SORT_SIZE);
    EXPECT_EQ(Sizes(), (std::vector<std::string>{"100000", "3000", "2000", "100", "20"}));
    EXPECT_EQ(SelectedRows(), (std::vector<int>{0, 2}));
    EXPECT_EQ(Dlg().m_listResults->selectionModel()->currentIndex().row(), 0);
    // Another column starts ascending; the order found has no reverse.
    SortBy(ID_RESULTS_SORT_DUPLICATE);
    std::vector<std::string> byPath = found;
    std::sort(byPath.begin(), byPath.end());
    EXPECT_EQ(Column(CResultListModel::ColumnDuplicate), byPath);
    for (int twice = 0; twice < 2; ++twice) {
        SortBy(ID_RESULTS_SORT_FOUND);
        EXPECT_EQ(Column(CResultListModel::ColumnDuplicate), found);
    }

    // The header is no button: a click on it leaves the rows as they are.
    SortBy(ID_RESULTS_SORT_SIZE);
    ClickHeader(CResultListModel::ColumnDuplicate);
    EXPECT_EQ(Sizes(), (std::vector<std::string>{"20", "100", "2000", "3000", "100000"}));

    StartButton()->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Column(CResultListModel::ColumnDuplicate), found);
    EXPECT_EQ(Dlg().m_resultModel.SortColumn(), CResultListModel::FoundOrder);
}

// The Sort By submenu checks the order shown.
TEST_F(ResultSort, TheMenuChecksTheOrderShown) {
    Dlg().show();
    SearchPairs();
    Select({0});
    SortBy(ID_RESULTS_SORT_ORIGINAL);
    QMenu* shown = nullptr;
    std::vector<int> checked;
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!shown)
            return;
        for (const QAction* item : shown->actions())
            if (item->menu())
                for (const QAction* sort : item->menu()->actions())
                    if (sort->isChecked())
                        checked.push_back(sort->data().toInt());
        shown->close();
    });
    Dlg().m_results->OnRightClick();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(checked, std::vector<int>{ID_RESULTS_SORT_ORIGINAL});
}

TEST_F(ResultSort, CommandsWorkOnTheRowsAsShown) {
    Dlg().show();
    SearchPairs();
    SortBy(ID_RESULTS_SORT_SIZE); // 20, 100, 2000, 3000, 100000
    const std::vector<std::string> dups = Column(CResultListModel::ColumnDuplicate);

    // The top two rows, as sorted: the two smallest duplicates.
    Select({0, 1});
    Command(ID_RESULTS_DELETE_SELECTED_DUPLICATES);
    EXPECT_FALSE(Exists(dups[0]));
    EXPECT_FALSE(Exists(dups[1]));
    EXPECT_EQ(Sizes(), (std::vector<std::string>{"2000", "3000", "100000"}));

    // Delete All walks from the top down as shown: the rows that fail stay on top in the
    // sorted order.
    ::chmod(dups[2].c_str(), 0444);
    ::chmod(dups[4].c_str(), 0444);
    Command(ID_RESULTS_DELETE_ALL);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Column(CResultListModel::ColumnDuplicate),
              (std::vector<std::string>{dups[2], dups[4]}));
    EXPECT_FALSE(Exists(dups[3]));
    EXPECT_EQ(Status(), "Duplicates Deleted: 1, Wasted Space: 99.61 KB Unaccessable Files: 2");
}

} // namespace
