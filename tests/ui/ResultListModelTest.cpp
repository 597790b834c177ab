#include "ResultListModel.h"
#include "RecordLists.h"

#include "RecordingReporter.h"
#include "SearchCore.h"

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

// Records in a core, as a search leaves them, and the model over them.
struct Records {
    RecordingReporter reporter;
    CSearchCore core{reporter};
    CResultListModel model{core};

    // Record k: checksum 0000000(k%10), size 100+k, original /o/k, duplicate kLongFolder + k.
    void Add(int count) {
        for (int i = 0; i < count; ++i) {
            const int k = static_cast<int>(core.RecordCount());
            Add("0000000" + std::to_string(k % 10), std::to_string(100 + k),
                "/o/" + std::to_string(k), kLongFolder + std::to_string(k));
        }
    }
    int Add(const std::string& crc, const std::string& size, const std::string& original,
            const std::string& duplicate, bool hasOriginal = true) {
        return core.AppendRecord(crc, size, original, duplicate, {{}, {}, hasOriginal});
    }
};

std::vector<int> Range(int first, int count) {
    std::vector<int> records;
    for (int k = first; k < first + count; ++k)
        records.push_back(k);
    return records;
}

std::vector<int> RowRecords(const CResultListModel& model) {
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
    Records r;
    r.Add(3);
    CResultListModel& model = r.model;
    model.AddRows({0});
    model.AddRows({1, 2});
    EXPECT_EQ(RowRecords(model), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(model.RecordAt(0), 2);
    EXPECT_EQ(model.index(2, CResultListModel::ColumnDuplicate).data().toString().toStdString(),
              kLongFolder + "0");
    EXPECT_EQ(model.index(0, CResultListModel::ColumnSize).data().toString(), "102");
}

TEST(ResultListModel, ColumnsAndEmptyFileRow) {
    Records r;
    CResultListModel& model = r.model;
    const std::vector<std::pair<QString, int>> columns{
        {"CRC", 75}, {"Size", 75}, {"Orginal Files", 195}, {"Duplicate Files", 195}};
    ASSERT_EQ(model.columnCount(), 4);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(model.headerData(c, Qt::Horizontal).toString(), columns[c].first);
        EXPECT_EQ(CResultListModel::ColumnWidth(c), columns[c].second);
    }
    // The record keeps "0" as an empty file's checksum; its row shows eight zeros.
    model.AddRows({r.Add("0", "0", "No Original (Empty File)", "/t/empty", false)});
    const QStringList expected{"00000000", "0", "No Original (Empty File)", "/t/empty"};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(model.index(0, c).data().toString(), expected[c]);
}

TEST(ResultListModel, PathThatIsNotUtf8IsStillShown) {
    Records r;
    r.model.AddRows({r.Add("ABCDEF01", "3", "/t/caf\xe9.txt", "/t/ok.txt")});
    const QString shown = r.model.index(0, CResultListModel::ColumnOriginal).data().toString();
    EXPECT_TRUE(shown.startsWith("/t/caf")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(".txt")) << shown.toStdString();
}

TEST(ResultListModel, ShowsTheRecordAsItIsNow) {
    Records r;
    r.Add(2);
    r.model.AddRows({0, 1});
    // The texts are the core's, not a copy: a blanked record shows blank until its row goes.
    r.core.BlankRecord(1);
    EXPECT_EQ(r.model.index(0, CResultListModel::ColumnDuplicate).data().toString(), "");
    EXPECT_EQ(r.model.index(0, CResultListModel::ColumnOriginal).data().toString(), "");
    EXPECT_EQ(r.model.index(1, CResultListModel::ColumnOriginal).data().toString(), "/o/0");
}

TEST(ResultListModel, OneInsertionPerBatch) {
    Records r;
    r.Add(500);
    QSignalSpy inserted(&r.model, &QAbstractItemModel::rowsInserted);
    r.model.AddRows(Range(0, 500));
    r.model.AddRows({});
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
    Records records;
    records.Add(c.rows);
    CResultListModel& model = records.model;
    model.AddRows(Range(0, c.rows));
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

    EXPECT_EQ(RowRecords(model), c.remainingRecords);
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
    Records r;
    r.Add(6);
    r.model.AddRows(Range(0, 6));
    r.model.RemoveRecords({0, 3, 5, 42});
    EXPECT_EQ(RowRecords(r.model), (std::vector<int>{4, 2, 1}));
}

TEST(ResultListModel, ClearEmptiesTheList) {
    Records r;
    r.Add(3);
    r.model.AddRows(Range(0, 3));
    r.model.Clear();
    EXPECT_EQ(r.model.rowCount(), 0);
    r.model.AddRows({0});
    EXPECT_EQ(RowRecords(r.model), std::vector<int>{0});
}

// Sorting by a column, with a selection and a current row that must stay on their records.
// Records 0..5, found in that order (so shown 5..0): sizes that sort differently as numbers
// and as text, paths that differ in a byte above 0x7F, one empty file and a tie in each column.
struct SortCase {
    const char* name;
    int column;
    Qt::SortOrder order;
    std::vector<int> records; // top to bottom
};

class ResultListSort : public ::testing::TestWithParam<SortCase> {
protected:
    Records m_records;
    void SetUp() override {
        m_records.Add("B0000000", "9", "/o/b", "/d/\xc3\xa9");              // 0
        m_records.Add("A0000000", "10", "/o/a", "/d/z");                    // 1
        m_records.Add("0", "0", "No Original (Empty File)", "/d/e", false); // 2
        m_records.Add("B0000000", "100", "/o/a", "/d/Z");                   // 3
        m_records.Add("a0000000", "9", "/o/C", "/d/a");                     // 4
        m_records.Add("A0000000", "10", "/o/a", "/d/b");                    // 5
        m_records.model.AddRows(Range(0, 6));
    }
};

TEST_P(ResultListSort, OrdersTheRowsAndKeepsTheSelection) {
    const SortCase& c = GetParam();
    CResultListModel& model = m_records.model;
    QTreeView view;
    view.setModel(&model);
    QItemSelectionModel& selection = *view.selectionModel();
    // Records 4 and 1 selected, 1 current.
    for (int r : {1, 4})
        selection.select(model.index(r, 0),
                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection.setCurrentIndex(model.index(4, 0), QItemSelectionModel::NoUpdate);

    model.sort(c.column, c.order);

    EXPECT_EQ(RowRecords(model), c.records);
    EXPECT_EQ(SelectedRecords(selection), (std::vector<int>{1, 4}));
    EXPECT_EQ(selection.currentIndex().data(CResultListModel::RecordRole).toInt(), 1);
    // The commands read the rows as shown: the record and texts of a row agree.
    for (int r = 0; r < model.rowCount(); ++r)
        EXPECT_EQ(model.index(r, CResultListModel::ColumnDuplicate).data().toString(),
                  QFile::decodeName(
                      std::string(RecordOf(m_records.core, model.RecordAt(r)).duplicate).c_str()));

    // The order found comes back whatever came before.
    model.sort(CResultListModel::FoundOrder);
    EXPECT_EQ(RowRecords(model), (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(SelectedRecords(selection), (std::vector<int>{1, 4}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultListSort,
    ::testing::Values(
        // Ties stay in the order found: newest first.
        SortCase{
            "SizeAsANumber", CResultListModel::ColumnSize, Qt::AscendingOrder, {2, 4, 0, 5, 1, 3}},
        SortCase{"SizeReversedExactly",
                 CResultListModel::ColumnSize,
                 Qt::DescendingOrder,
                 {3, 1, 5, 0, 4, 2}},
        // The empty file's row sorts by the eight zeros it shows; case matters. Its original
        // text sorts as the bytes shown too.
        SortCase{"CrcAsText", CResultListModel::ColumnCrc, Qt::AscendingOrder, {2, 5, 1, 3, 0, 4}},
        SortCase{"OriginalAsBytes",
                 CResultListModel::ColumnOriginal,
                 Qt::AscendingOrder,
                 {4, 5, 3, 1, 0, 2}},
        // 0xC3 sorts after every ASCII byte.
        SortCase{"DuplicateAsBytes",
                 CResultListModel::ColumnDuplicate,
                 Qt::AscendingOrder,
                 {3, 4, 5, 2, 1, 0}},
        SortCase{"DuplicateReversed",
                 CResultListModel::ColumnDuplicate,
                 Qt::DescendingOrder,
                 {0, 1, 2, 5, 4, 3}},
        SortCase{
            "OrderFound", CResultListModel::FoundOrder, Qt::AscendingOrder, {5, 4, 3, 2, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });
