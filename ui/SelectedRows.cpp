/*
 * Turns a Qt selection into an ascending list of row numbers, and such a list back into a
 * selection.
 */
#include "SelectedRows.h"

#include <QItemSelectionModel>

#include <algorithm>

std::vector<int> SelectedRowsTopDown(const QItemSelectionModel& selection) {
    std::vector<int> rows;
    const QItemSelection ranges = selection.selection();
    for (const QItemSelectionRange& range : ranges)
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    // Ranges come in no set order and can share a row; unique drops only neighbouring repeats, so
    // the sort must come first.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void SelectRowsTopDown(QItemSelectionModel& selection, const std::vector<int>& rows) {
    const QAbstractItemModel& model = *selection.model();
    const int lastColumn = model.columnCount() - 1;
    QItemSelection ranges;
    for (std::size_t at = 0; at < rows.size();) {
        std::size_t end = at + 1;
        // Rows 2, 3, 4, 7 become two ranges: 2 to 4, and 7 alone.
        while (end < rows.size() && rows[end] == rows[end - 1] + 1)
            ++end;
        ranges.select(model.index(rows[at], 0), model.index(rows[end - 1], lastColumn));
        at = end;
    }
    selection.select(ranges, QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current index without changing the selection just made.
    if (!rows.empty())
        selection.setCurrentIndex(model.index(rows.front(), 0), QItemSelectionModel::NoUpdate);
}
