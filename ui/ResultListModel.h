#pragma once

#include <QAbstractTableModel>

#include <vector>

class CSearchCore;

// The result list: one row per listed record, newest at the top unless the user sorted it.
// A row holds only its record index; its texts are read from the core when the view asks for
// them, so a run's paths are held once. The rows of a record reach the model only after the
// worker has appended the record (through the reporter's hand-over), and every read of the
// texts holds the core's record lock, so a run may append and Delete All may blank meanwhile.
class CResultListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColumnCrc, ColumnSize, ColumnOriginal, ColumnDuplicate, ColumnCount };
    // The record index a row carries, as the list view's item data.
    static constexpr int RecordRole = Qt::UserRole;
    // The column that sort() takes for the order found: newest first.
    static constexpr int FoundOrder = -1;

    explicit CResultListModel(const CSearchCore& core, QObject* parent = nullptr);

    // Header text and initial width in pixels of each column.
    static QString ColumnHeader(int column);
    static int ColumnWidth(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Adds the rows of these records, given in the order found, at the top: the last one
    // ends up first. Rows come only from a search, which starts in the order found (Clear)
    // and during which the list, and so its header, is disabled: they never arrive into a
    // sorted list.
    void AddRows(const std::vector<int>& records);
    // No rows, in the order found.
    void Clear();
    int RecordAt(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    // The column the rows are ordered by (FoundOrder when none), and which way.
    int SortColumn() const { return m_sortColumn; }
    Qt::SortOrder SortOrder() const { return m_sortOrder; }

    // Removes the given rows (ascending, no repeats) in one pass. Selection and current row of
    // the remaining rows are kept.
    void RemoveRows(const std::vector<int>& ascendingRows);
    // Removes the rows of the given records, wherever they stand.
    void RemoveRecords(const std::vector<int>& records);

    // Orders the rows by a column's texts: the size as a number, checksums and paths as bytes;
    // ties, and FoundOrder, in the order found. Descending is the exact reverse of ascending.
    // Selection and current row follow their rows.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    // Rows were removed (their records blanked, or their files freed): what the rows add up to
    // has changed.
    void RowsDropped();

private:
    // Makes `rows` the rows, where old row r becomes row moved[r] (-1: gone), in one layout
    // change: scattered removals of half a million rows one range at a time would update every
    // persistent index once per range.
    void ChangeLayout(std::vector<int> rows, const std::vector<int>& moved);
    void DropRows(const std::vector<char>& drop);

    const CSearchCore& m_core;
    std::vector<int> m_rows; // the record of each row, top first
    int m_sortColumn = FoundOrder;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
