/*
 * Answers the view by looking up a row's record index and reading that record's text from the core
 * on the spot. Removing and sorting both work out a new row vector and a map from old row to new,
 * then pass the two to ChangeLayout, which swaps the rows and re-points persistent indexes.
 * m_sortColumn and m_sortOrder tell how m_rows stands, so sort can return early, or just reverse
 * the rows when only the direction changes.
 */
#include "ResultListModel.h"

#include "ControlText.h"
#include "ListColumns.h"
#include "OpenListedFile.h"
#include "RowOrder.h"
#include "SearchCore.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace {

static_assert(res::kResultColumns.size() == CResultListModel::ColumnCount);

// The record text a column shows; columns are in the order of the fields.
using Field = CRecordView::Field;
// TextOf casts a column number straight to a Field, so the two enums must agree number for number.
static_assert(int(Field::Crc) == CResultListModel::ColumnCrc &&
              int(Field::Size) == CResultListModel::ColumnSize &&
              int(Field::Original) == CResultListModel::ColumnOriginal &&
              int(Field::Duplicate) == CResultListModel::ColumnDuplicate);

// Record k's text in a column; empty for an index outside the records.
std::string_view TextOf(const CSearchCore& core, int k, int column) {
    const std::optional<CRecordView> record = core.Record(k);
    return record ? record->Shown(static_cast<Field>(column)) : std::string_view();
}

} // namespace

CResultListModel::CResultListModel(const CSearchCore& core, QObject* parent)
    : QAbstractTableModel(parent), m_core(core) {}

QString CResultListModel::ColumnHeader(int column) {
    return ControlText::FromTemplate(res::kResultColumns.at(column).header);
}

int CResultListModel::ColumnWidth(int column) {
    return res::kResultColumns.at(column).width;
}

int CResultListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CResultListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CResultListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    const int k = RecordAt(index.row());
    if (role == RecordRole)
        return k;
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    // The text points into the record, so the lock has to last until the return value is built
    // from it.
    const auto lock = m_core.LockRecords();
    const std::string_view text = TextOf(m_core, k, index.column());
    if (index.column() == ColumnCrc || index.column() == ColumnSize)
        return QString::fromLatin1(text.data(), qsizetype(text.size()));
    return ListedFileText(text);
}

QVariant CResultListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return {};
    return ColumnHeader(section);
}

void CResultListModel::AddRows(const std::vector<int>& records) {
    if (records.empty())
        return;
    // Qt takes the first and last new row, both inclusive; an empty list would give 0 to -1, hence
    // the return above.
    beginInsertRows({}, 0, static_cast<int>(records.size()) - 1);
    // Records 5, 6, 7 added above rows 4, 3 give 7, 6, 5, 4, 3.
    m_rows.insert(m_rows.begin(), records.rbegin(), records.rend());
    endInsertRows();
}

void CResultListModel::Clear() {
    beginResetModel();
    m_rows.clear();
    m_rows.shrink_to_fit();
    // Reset with the rows: AddRows puts new rows on top without sorting, and sort trusts these two
    // fields to describe the list.
    m_sortColumn = FoundOrder;
    m_sortOrder = Qt::AscendingOrder;
    endResetModel();
}

void CResultListModel::RemoveRows(const std::vector<int>& ascendingRows) {
    std::vector<char> drop(m_rows.size(), 0);
    for (int row : ascendingRows)
        drop[static_cast<std::size_t>(row)] = 1;
    DropRows(drop);
}

void CResultListModel::RemoveRecords(const std::vector<int>& records) {
    if (records.empty())
        return;
    const std::unordered_set<int> gone(records.begin(), records.end());
    std::vector<char> drop(m_rows.size(), 0);
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        drop[r] = gone.count(m_rows[r]) ? 1 : 0;
    DropRows(drop);
}

void CResultListModel::DropRows(const std::vector<char>& drop) {
    if (std::find(drop.begin(), drop.end(), 1) == drop.end())
        return;
    std::vector<int> rows;
    rows.reserve(m_rows.size());
    // Of rows holding records 9, 8, 7 with the middle one dropped, rows becomes 9, 7 and moved
    // becomes 0, -1, 1.
    std::vector<int> moved(m_rows.size(), -1);
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        if (drop[r])
            continue;
        moved[r] = static_cast<int>(rows.size());
        rows.push_back(m_rows[r]);
    }
    ChangeLayout(std::move(rows), moved);
    emit RowsDropped();
}

void CResultListModel::sort(int column, Qt::SortOrder order) {
    // The order found has one direction, so a repeated request for it, whichever way, meets the
    // early return below.
    if (column == FoundOrder)
        order = Qt::AscendingOrder;
    // Rows keep their order as they are removed, and come in only in the order found.
    if (column == m_sortColumn && order == m_sortOrder)
        return;
    const bool reverse = column == m_sortColumn;
    m_sortColumn = column;
    m_sortOrder = order;
    if (reverse) {
        std::vector<int> rows(m_rows.rbegin(), m_rows.rend());
        std::vector<int> moved(m_rows.size());
        for (std::size_t r = 0; r < moved.size(); ++r)
            moved[r] = static_cast<int>(moved.size() - 1 - r);
        ChangeLayout(std::move(rows), moved);
        return;
    }
    std::vector<CRowKey> keys(m_rows.size());
    {
        // The keys point into the records; a sort happens only between runs, but a reader
        // holds the lock however long it reads.
        const auto lock = m_core.LockRecords();
        for (std::size_t r = 0; r < m_rows.size(); ++r) {
            const int k = m_rows[r];
            // For FoundOrder the texts are all empty, so the rule for ties, later record first,
            // decides the whole order.
            keys[r] = {column == FoundOrder ? std::string_view() : TextOf(m_core, k, column), k,
                       static_cast<int>(r)};
        }
        SortRowKeys(keys, column == ColumnSize);
    }
    // This turns ties round as well, which is what lets a later change of direction simply reverse
    // the rows.
    if (order == Qt::DescendingOrder)
        std::reverse(keys.begin(), keys.end());

    // The lock is released by now, so only k and row of the keys may be read, not the text.
    std::vector<int> rows(keys.size());
    std::vector<int> moved(keys.size());
    for (std::size_t r = 0; r < keys.size(); ++r) {
        rows[r] = keys[r].k;
        // A key that came from row 5 and now stands at position 2 sets moved[5] to 2.
        moved[static_cast<std::size_t>(keys[r].row)] = static_cast<int>(r);
    }
    ChangeLayout(std::move(rows), moved);
}

void CResultListModel::ChangeLayout(std::vector<int> rows, const std::vector<int>& moved) {
    // Emitted before the persistent indexes are listed, because a selection model may create more
    // of them in answer to it.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from) {
        // Indexes of a dropped row become invalid instead of pointing at the row that took its
        // place.
        const int row = moved[static_cast<std::size_t>(index.row())];
        to.append(row < 0 ? QModelIndex() : createIndex(row, index.column()));
    }
    changePersistentIndexList(from, to);
    m_rows = std::move(rows);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

#include "moc_ResultListModel.cpp"
