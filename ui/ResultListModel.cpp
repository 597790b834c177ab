#include "ResultListModel.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <iterator>
#include <unordered_set>

namespace {

struct ColumnSpec {
    const char* header;
    int width;
};

// Headers and pixel widths of the four columns, in column order.
constexpr std::array<ColumnSpec, CResultListModel::ColumnCount> kColumns{{
    {"CRC", 75},
    {"Size", 75},
    {"Orginal Files", 195},
    {"Duplicate Files", 195},
}};

} // namespace

CResultListModel::CResultListModel(QObject* parent) : QAbstractTableModel(parent) {}

QString CResultListModel::ColumnHeader(int column) {
    return QString::fromLatin1(kColumns.at(column).header);
}

int CResultListModel::ColumnWidth(int column) {
    return kColumns.at(column).width;
}

int CResultListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CResultListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CResultListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CResultRow& row = Entry(index.row());
    if (role == RecordRole)
        return row.k;
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case ColumnCrc:
        return QString::fromLatin1(row.crc);
    case ColumnSize:
        return QString::fromLatin1(row.size);
    case ColumnOriginal:
        return QFile::decodeName(row.original.c_str());
    case ColumnDuplicate:
        return QFile::decodeName(row.duplicate.c_str());
    default:
        return {};
    }
}

QVariant CResultListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return {};
    return ColumnHeader(section);
}

void CResultListModel::AddRows(std::vector<CResultRow>&& rows) {
    if (rows.empty())
        return;
    // The new rows all go above the existing ones: rows 0 .. count-1.
    beginInsertRows({}, 0, static_cast<int>(rows.size()) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()),
                  std::make_move_iterator(rows.end()));
    endInsertRows();
}

void CResultListModel::Clear() {
    beginResetModel();
    m_rows.clear();
    m_rows.shrink_to_fit();
    endResetModel();
}

void CResultListModel::RemoveRows(const std::vector<int>& ascendingRows) {
    std::vector<char> drop(m_rows.size(), 0);
    for (int row : ascendingRows)
        drop[m_rows.size() - 1 - row] = 1;
    Compact(drop);
}

void CResultListModel::RemoveRecords(const std::vector<int>& records) {
    const std::unordered_set<int> gone(records.begin(), records.end());
    std::vector<char> drop(m_rows.size(), 0);
    for (std::size_t e = 0; e < m_rows.size(); ++e)
        drop[e] = gone.count(m_rows[e].k) ? 1 : 0;
    Compact(drop);
}

void CResultListModel::Compact(const std::vector<char>& drop) {
    if (std::find(drop.begin(), drop.end(), 1) == drop.end())
        return;
    // One layout change instead of a removal per row: scattered removals of half a million rows
    // one range at a time would update every persistent index once per range.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const int count = static_cast<int>(m_rows.size());
    std::vector<int> newEntry(count, -1);
    int kept = 0;
    for (int e = 0; e < count; ++e)
        if (!drop[e])
            newEntry[e] = kept++;

    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from) {
        const int entry = newEntry[count - 1 - index.row()];
        to.append(entry < 0 ? QModelIndex() : createIndex(kept - 1 - entry, index.column()));
    }
    changePersistentIndexList(from, to);

    int out = 0;
    for (int e = 0; e < count; ++e) {
        if (drop[e])
            continue;
        if (out != e)
            m_rows[out] = std::move(m_rows[e]);
        ++out;
    }
    m_rows.resize(out);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
