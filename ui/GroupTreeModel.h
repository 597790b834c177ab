#pragma once

#include "GroupMarks.h"

#include <QAbstractItemModel>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CSearchCore;

// The group window's tree: one top-level row per group that still lists a duplicate, the
// biggest waste first unless sorted otherwise; its children are the group's copies, the
// original first, each with a check box that marks it to be freed (none for the keeper or a
// protected copy). A group's copies are read only when the view first asks for them, and its
// row's texts are formatted only when shown, so 200,000 groups open at once.
//
// Reads the core's records under their lock, and only for the rows the view shows, so it may
// paint while a worker frees copies; what the worker changed reaches the rows through Refresh,
// once it is done. No search runs while it holds groups: a search's start clears them first.
class CGroupTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Column {
        ColumnName,
        ColumnFolder,
        ColumnCopies,
        ColumnSize,
        ColumnWasted,
        ColumnModified,
        ColumnChecksum,
        ColumnCount
    };

    explicit CGroupTreeModel(const CSearchCore& core, QObject* parent = nullptr);
    ~CGroupTreeModel() override;

    // The groups of the records as they are now, biggest waste first, no mark set.
    void Reload();
    // No groups.
    void Clear();
    // The records changed (copies freed, rows removed from the list): the groups that changed
    // are read again, those left without a duplicate go.
    void Refresh();
    // Every mark or keeper may have changed at once.
    void MarksReset();

    // While locked (a worker frees copies), no check box can be changed.
    void SetLocked(bool locked);

    // The decisions; null before Reload.
    CGroupMarks* Marks() { return m_marks.get(); }
    // The group of a group's or a copy's row, and the copy (none for a group's row).
    std::optional<std::size_t> GroupOf(const QModelIndex& index) const;
    std::optional<std::size_t> CopyOf(const QModelIndex& index) const;
    QModelIndex GroupIndex(std::size_t g, int column = 0) const;
    // The row of record k's duplicate, or of its group when none; invalid when not shown.
    QModelIndex IndexOfRecord(int k);
    int SortColumn() const { return m_sortColumn; }
    Qt::SortOrder SortOrder() const { return m_sortOrder; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Orders the groups by a column: waste, size and copies as numbers, modified by time,
    // names, folders (the original's path) and checksums as bytes; ties in the order found.
    // A group's copies stay in the order found.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    // A mark changed: what the marks free is to be shown again.
    void MarksChanged();

private:
    QVariant GroupData(std::size_t g, int column, int role) const;
    QVariant CopyData(std::size_t g, std::size_t c, int column, int role) const;
    // Makes `rows` the top-level rows in one layout change; copies of the groups in `changed`
    // lose their persistent indexes, the others keep them.
    void ChangeLayout(std::vector<std::uint32_t> rows, const std::vector<char>& changed);
    std::vector<std::uint32_t> SortedRows(std::vector<std::uint32_t> rows) const;

    const CSearchCore& m_core;
    // Mutable: a group's copies are read when the view first asks for them.
    mutable std::unique_ptr<CGroupMarks> m_marks;
    std::vector<std::uint32_t> m_rows; // the group of each top-level row
    std::vector<std::int32_t> m_rowOf; // the top-level row of each group, or -1
    int m_sortColumn = ColumnWasted;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
    bool m_locked = false;
};
