#pragma once

#include "ResultRow.h"

#include <QAbstractTableModel>

#include <vector>

// The result list: one row per listed record, newest at the top. Rows are kept in the order
// they were added, so adding at the top is an append and row r is entry size-1-r. Cells are
// formatted only when the view asks for them.
class CResultListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColumnCrc, ColumnSize, ColumnOriginal, ColumnDuplicate, ColumnCount };
    // The record index a row carries, as the list view's item data.
    static constexpr int RecordRole = Qt::UserRole;

    explicit CResultListModel(QObject* parent = nullptr);

    // Header text and initial width in pixels of each column.
    static QString ColumnHeader(int column);
    static int ColumnWidth(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Adds rows in the order they were found: the last one ends up at the top.
    void AddRows(std::vector<CResultRow>&& rows);
    void Clear();
    int RecordAt(int row) const { return Entry(row).k; }

    // Removes the given rows (ascending, no repeats) in one pass. Selection and current row of
    // the remaining rows are kept.
    void RemoveRows(const std::vector<int>& ascendingRows);
    // Removes the rows of the given records, wherever they stand.
    void RemoveRecords(const std::vector<int>& records);

private:
    const CResultRow& Entry(int row) const { return m_rows[m_rows.size() - 1 - row]; }
    // Drops the entries flagged in 'drop' (indexed by entry, not by row).
    void Compact(const std::vector<char>& drop);

    std::vector<CResultRow> m_rows;
};
