// The group window's tree: groups biggest waste first with their copies below, the keeper and
// the protected copies without a check box, marks through the check boxes, sorting, and the
// groups after their records changed.
#include "GroupTreeModel.h"

#include "GroupRecords.h"

#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Model = CGroupTreeModel;

// Every test works on the same starting records: a group of two 7-byte files found first and a
// group of three 10-byte files found second. The expected rows and sums below all follow from
// these.
class GroupTreeModelTest : public GroupRecords {
protected:
    // Reads a cell through the index as a view would. A role without a value comes back as an
    // empty string, so a missing text fails a comparison instead of crashing.
    std::string Text(const QModelIndex& index, int role = Qt::DisplayRole) {
        return index.data(role).toString().toStdString();
    }
    // The column's texts of the top-level rows, top first.
    std::vector<std::string> Column(int column) {
        std::vector<std::string> texts;
        // rowCount() without a parent counts the groups; their copies are rows below a group and
        // are not among these texts.
        for (int r = 0; r < m_model.rowCount(); ++r)
            texts.push_back(Text(m_model.index(r, column)));
        return texts;
    }

    // Built on the base class's m_core, which exists by then because a base is constructed before
    // the derived class's members. A test calls Reload itself, after it has finished arranging
    // records and protected folders.
    Model m_model{m_core};
};

TEST_F(GroupTreeModelTest, GroupsBiggestWasteFirstWithTheirCopiesBelow) {
    m_model.Reload();
    ASSERT_EQ(m_model.rowCount(), 2);
    EXPECT_EQ(Column(Model::ColumnName), (std::vector<std::string>{"o", "o"}));
    EXPECT_EQ(Column(Model::ColumnFolder), (std::vector<std::string>{m_tmp / "c", m_tmp / "a"}));
    EXPECT_EQ(Column(Model::ColumnCopies), (std::vector<std::string>{"3", "2"}));
    EXPECT_EQ(Column(Model::ColumnSize), (std::vector<std::string>{"10.00 bytes", "7.00 bytes"}));
    // Wasted is the size times the copies beyond the one kept: 10 * (3 - 1) = 20 and 7 * (2 - 1) =
    // 7. That puts the group found second on top.
    EXPECT_EQ(Column(Model::ColumnWasted), (std::vector<std::string>{"20.00 bytes", "7.00 bytes"}));
    EXPECT_EQ(Column(Model::ColumnChecksum), (std::vector<std::string>{"0000000B", "0000000A"}));
    const QModelIndex group = m_model.index(0, 0);
    EXPECT_TRUE(m_model.hasChildren(group));
    ASSERT_EQ(m_model.rowCount(group), 3);
    EXPECT_EQ(Text(m_model.index(1, Model::ColumnName, group)), "1");
    EXPECT_EQ(Text(m_model.index(2, Model::ColumnFolder, group)), m_tmp / "p");
    EXPECT_EQ(Text(m_model.index(2, Model::ColumnSize, group)), "10.00 bytes");
    // index() and parent() have to agree, or a tree view loses its place when it walks up from a
    // copy.
    EXPECT_EQ(m_model.parent(m_model.index(2, 0, group)), group);
    EXPECT_FALSE(m_model.hasChildren(m_model.index(2, 0, group)));
    EXPECT_EQ(m_model.rowCount(m_model.index(2, 0, group)), 0);
}

TEST_F(GroupTreeModelTest, KeeperAndProtectedCopiesHaveNoCheckBox) {
    ASSERT_TRUE(m_core.m_protected.Add(m_tmp / "p"));
    m_model.Reload();
    // Row 0 is the big group, which was found second. SetKeeper takes its number in the order
    // found, 1, and not its row.
    const QModelIndex group = m_model.index(0, 0);
    // The protected copy is the keeper the rule prefers; hand the keeping to the original.
    m_model.Marks()->SetKeeper(1, 0);
    struct Case {
        int row;
        bool checkable;
        const char* said;
        bool bold;
    };
    const Case cases[] = {
        {0, false, "o, keeper", true},
        {1, true, "1, free this copy", false},
        {2, false, "2, protected", false},
    };
    for (const Case& c : cases) {
        const QModelIndex copy = m_model.index(c.row, Model::ColumnName, group);
        EXPECT_EQ(bool(m_model.flags(copy) & Qt::ItemIsUserCheckable), c.checkable) << c.row;
        // An invalid value means no check box is drawn at all; Unchecked would still draw an empty
        // one.
        EXPECT_EQ(copy.data(Qt::CheckStateRole).isValid(), c.checkable) << c.row;
        EXPECT_EQ(Text(copy, Qt::AccessibleTextRole), c.said) << c.row;
        EXPECT_EQ(copy.data(Qt::FontRole).value<QFont>().bold(), c.bold) << c.row;
        // setData must refuse by itself, since a caller can reach it without looking at the flags.
        EXPECT_EQ(m_model.setData(copy, Qt::Checked, Qt::CheckStateRole), c.checkable) << c.row;
    }
    // Three copies were tried and two refused, so the mark on row 1 is the one that counts.
    EXPECT_EQ(m_model.Marks()->MarkedTotals().files, 1);
}

TEST_F(GroupTreeModelTest, CheckBoxesMarkAndSayWhatChanged) {
    m_model.Reload();
    // The spies start after Reload, so signals from loading do not enter the counts.
    QSignalSpy marks(&m_model, &Model::MarksChanged);
    QSignalSpy cells(&m_model, &QAbstractItemModel::dataChanged);
    const QModelIndex copy = m_model.index(2, 0, m_model.index(0, 0));
    ASSERT_TRUE(m_model.setData(copy, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(copy.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(marks.count(), 1);
    EXPECT_EQ(cells.count(), 1);
    // One marked copy of 10 bytes frees 10 bytes, although its group wastes 20.
    const CGroupMarks::Totals totals = m_model.Marks()->MarkedTotals();
    EXPECT_EQ(totals.files, 1);
    EXPECT_EQ(totals.bytes, 10);
    EXPECT_EQ(totals.groups, 1);
    ASSERT_TRUE(m_model.setData(copy, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(m_model.Marks()->MarkedTotals().files, 0);
    // Only the name's cell holds the check box.
    EXPECT_FALSE(m_model.setData(copy.siblingAtColumn(Model::ColumnFolder), Qt::Checked,
                                 Qt::CheckStateRole));
}

TEST_F(GroupTreeModelTest, SortsByEveryColumnWithTiesInTheOrderFound) {
    Pair("b/o", "b/1", "20", "00000001"); // group 2: 20 wasted, found last
    m_model.Reload();
    // The new group ties with the big one at 20 wasted bytes and comes after it because it was
    // found later.
    EXPECT_EQ(Column(Model::ColumnChecksum),
              (std::vector<std::string>{"0000000B", "00000001", "0000000A"}));
    struct Case {
        int column;
        Qt::SortOrder order;
        std::vector<std::string> checksums;
    };
    // Equal keys stay in the order found in both directions. By copies, 0000000A and 00000001 have
    // two each: 0000000A comes first ascending and also descending, so a descending sort is not
    // the ascending one reversed.
    const Case cases[] = {
        {Model::ColumnWasted, Qt::AscendingOrder, {"0000000A", "0000000B", "00000001"}},
        {Model::ColumnSize, Qt::DescendingOrder, {"00000001", "0000000B", "0000000A"}},
        {Model::ColumnCopies, Qt::DescendingOrder, {"0000000B", "0000000A", "00000001"}},
        {Model::ColumnCopies, Qt::AscendingOrder, {"0000000A", "00000001", "0000000B"}},
        {Model::ColumnFolder, Qt::AscendingOrder, {"0000000A", "00000001", "0000000B"}},
        {Model::ColumnChecksum, Qt::AscendingOrder, {"00000001", "0000000A", "0000000B"}},
        {Model::ColumnModified, Qt::DescendingOrder, {"0000000A", "0000000B", "00000001"}},
    };
    // The sorts run one after another on the same model, so ties must not depend on the rows'
    // previous order. Sorting by size leaves 00000001 above 0000000A, yet the next case, by
    // copies, expects 0000000A first again.
    for (const Case& c : cases) {
        m_model.sort(c.column, c.order);
        EXPECT_EQ(Column(Model::ColumnChecksum), c.checksums) << c.column << " " << c.order;
    }
}

TEST_F(GroupTreeModelTest, RefreshDropsGroupsLeftWithoutADuplicate) {
    m_model.Reload();
    // Marks the big group's second copy, the one that outlives the refresh.
    ASSERT_TRUE(
        m_model.setData(m_model.index(1, 0, m_model.index(0, 0)), Qt::Checked, Qt::CheckStateRole));
    // Persistent indexes are updated by the model as rows move and turn invalid when their row is
    // removed. A plain QModelIndex kept across Refresh could not show this.
    const QPersistentModelIndex small = m_model.index(1, Model::ColumnWasted);
    const QPersistentModelIndex copy = m_model.index(2, 0, m_model.index(0, 0));
    // The small group's only duplicate leaves the list; the big group loses one copy.
    m_core.BlankRecord(0);
    // Record 2 is the big group's third copy, the row that `copy` points to.
    m_core.BlankRecord(2);
    m_model.Refresh();
    ASSERT_EQ(m_model.rowCount(), 1);
    EXPECT_FALSE(small.isValid());
    EXPECT_FALSE(copy.isValid());
    // Two copies of 10 bytes are left, so the waste falls from 20 to 10 * (2 - 1) = 10.
    EXPECT_EQ(Text(m_model.index(0, Model::ColumnWasted)), "10.00 bytes");
    EXPECT_EQ(m_model.rowCount(m_model.index(0, 0)), 2);
    // The mark of the copy that stays is carried over.
    EXPECT_EQ(m_model.Marks()->MarkedTotals().files, 1);
    // The keeper takes row 0 of the group, so the copy of record 1 is at row 1. A record that has
    // left the list gives an invalid index.
    EXPECT_EQ(m_model.IndexOfRecord(1), m_model.index(1, 0, m_model.index(0, 0)));
    EXPECT_FALSE(m_model.IndexOfRecord(0).isValid());
}

} // namespace
