#include "ResultListModel.h"

#include <QFile>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTreeView>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Longer than a short-string buffer, so a lost text shows.
const std::string kLongFolder = "/a/folder/name/long/enough/";

CResultRow RowFor(int k) {
    return {k, "0000000" + std::to_string(k % 10), std::to_string(100 + k),
            "/o/" + std::to_string(k), kLongFolder + std::to_string(k)};
}

std::vector<CResultRow> RowsFor(int first, int count) {
    std::vector<CResultRow> rows;
    for (int k = first; k < first + count; ++k)
        rows.push_back(RowFor(k));
    return rows;
}

std::vector<int> Records(const CResultListModel& model) {
    std::vector<int> records;
    for (int r = 0; r < model.rowCount(); ++r)
        records.push_back(model.index(r, 0).data(CResultListModel::RecordRole).toInt());
    return records;
}

std::vector<int> SelectedRecords(const QItemSelectionModel& selection) {
    std::vector<int> records;
    for (const QModelIndex& index : selection.selectedRows())
        records.push_back(index.data(CResultListModel::RecordRole).toInt());
    std::sort(records.begin(), records.end());
    return records;
}

} // namespace

TEST(ResultListModel, NewRowsGoOnTopAndCarryTheirRecord) {
    CResultListModel model;
    model.AddRows(RowsFor(0, 1));
    model.AddRows(RowsFor(1, 2));
    EXPECT_EQ(Records(model), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(model.RecordAt(0), 2);
    EXPECT_EQ(model.index(2, CResultListModel::ColumnDuplicate).data().toString().toStdString(),
              kLongFolder + "0");
    EXPECT_EQ(model.index(0, CResultListModel::ColumnSize).data().toString(), "102");
}

TEST(ResultListModel, ColumnsAndEmptyFileRow) {
    CResultListModel model;
    const std::vector<std::pair<QString, int>> columns{
        {"CRC", 75}, {"Size", 75}, {"Orginal Files", 195}, {"Duplicate Files", 195}};
    ASSERT_EQ(model.columnCount(), 4);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(model.headerData(c, Qt::Horizontal).toString(), columns[c].first);
        EXPECT_EQ(CResultListModel::ColumnWidth(c), columns[c].second);
    }
    model.AddRows({{7, "00000000", "0", "No Original (Empty File)", "/t/empty"}});
    const QStringList expected{"00000000", "0", "No Original (Empty File)", "/t/empty"};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(model.index(0, c).data().toString(), expected[c]);
}

TEST(ResultListModel, PathThatIsNotUtf8IsStillShown) {
    CResultListModel model;
    model.AddRows({{0, "ABCDEF01", "3", "/t/caf\xe9.txt", "/t/ok.txt"}});
    const QString shown = model.index(0, CResultListModel::ColumnOriginal).data().toString();
    EXPECT_TRUE(shown.startsWith("/t/caf")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(".txt")) << shown.toStdString();
}

TEST(ResultListModel, OneInsertionPerBatch) {
    CResultListModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.AddRows(RowsFor(0, 500));
    model.AddRows({});
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 499);
}

// Removal keeps the selection and the current row of every row that stays: a row whose file
// could not be deleted must stay selected.
struct RemovalCase {
    const char* name;
    int rows;
    std::vector<int> selectedRows;
    std::vector<int> removedRows;
    std::vector<int> remainingRecords; // top to bottom
};

class ResultListRemoval : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(ResultListRemoval, RemovesExactlyTheRowsAndKeepsTheRest) {
    const RemovalCase& c = GetParam();
    CResultListModel model;
    model.AddRows(RowsFor(0, c.rows));
    QTreeView view;
    view.setModel(&model);
    QItemSelectionModel& selection = *view.selectionModel();
    for (int r : c.selectedRows)
        selection.select(model.index(r, 0),
                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    std::set<int> stillSelected;
    for (int r : c.selectedRows)
        if (std::find(c.removedRows.begin(), c.removedRows.end(), r) == c.removedRows.end())
            stillSelected.insert(model.RecordAt(r));
    const int currentRecord = c.selectedRows.empty() ? -1 : model.RecordAt(c.selectedRows.back());
    if (!c.selectedRows.empty())
        selection.setCurrentIndex(model.index(c.selectedRows.back(), 0),
                                  QItemSelectionModel::NoUpdate);
    const bool currentRemoved =
        !c.selectedRows.empty() && std::find(c.removedRows.begin(), c.removedRows.end(),
                                             c.selectedRows.back()) != c.removedRows.end();

    model.RemoveRows(c.removedRows);

    EXPECT_EQ(Records(model), c.remainingRecords);
    // Rows that stay keep their texts, also those that did not move.
    for (int r = 0; r < model.rowCount(); ++r)
        EXPECT_EQ(model.index(r, CResultListModel::ColumnDuplicate).data().toString().toStdString(),
                  kLongFolder + std::to_string(c.remainingRecords[r]));
    EXPECT_EQ(SelectedRecords(selection),
              std::vector<int>(stillSelected.begin(), stillSelected.end()));
    if (currentRemoved || currentRecord < 0)
        EXPECT_FALSE(selection.currentIndex().isValid());
    else
        EXPECT_EQ(selection.currentIndex().data(CResultListModel::RecordRole).toInt(),
                  currentRecord);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultListRemoval,
    ::testing::Values(RemovalCase{"TopAndBottomOfFive", 5, {0, 4}, {0, 4}, {3, 2, 1}},
                      RemovalCase{"OneOfThreeSelectedStays", 5, {1, 2, 3}, {1, 3}, {4, 2, 0}},
                      RemovalCase{"All", 4, {0, 1, 2, 3}, {0, 1, 2, 3}, {}},
                      RemovalCase{"Alternate", 6, {0, 2, 4}, {0, 2, 4}, {4, 2, 0}},
                      RemovalCase{"NothingRemoved", 3, {1}, {}, {2, 1, 0}},
                      RemovalCase{"UnselectedRowsMoveUp", 6, {5}, {1, 2}, {5, 2, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultListModel, RemovesRecordsWhereverTheyStand) {
    CResultListModel model;
    model.AddRows(RowsFor(0, 6));
    model.RemoveRecords({0, 3, 5, 42});
    EXPECT_EQ(Records(model), (std::vector<int>{4, 2, 1}));
}

TEST(ResultListModel, ClearEmptiesTheList) {
    CResultListModel model;
    model.AddRows(RowsFor(0, 3));
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
    model.AddRows(RowsFor(0, 1));
    EXPECT_EQ(Records(model), std::vector<int>{0});
}
