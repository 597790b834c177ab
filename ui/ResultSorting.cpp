/*
 * Sorts the result list with its selection set aside: the selected and current records are noted,
 * the selection is cleared, the model is sorted, and the records' new rows are then looked up and
 * selected again.
 */
#include "ResultSorting.h"

#include "ResultListModel.h"
#include "SelectedRows.h"

#include <QItemSelectionModel>
#include <QTreeView>

#include <algorithm>
#include <unordered_set>
#include <vector>

void SortResultsKeepingSelection(QTreeView& view, CResultListModel& model, int column,
                                 Qt::SortOrder order) {
    QItemSelectionModel& selection = *view.selectionModel();
    std::unordered_set<int> selected;
    for (int row : SelectedRowsTopDown(selection))
        selected.insert(model.RecordAt(row));
    const QModelIndex current = selection.currentIndex();
    // With no current row this stays -1, and the last loop does not run.
    const int currentRecord = current.isValid() ? model.RecordAt(current.row()) : -1;
    selection.clear();

    model.sort(column, order);

    QItemSelection ranges;
    const int last = CResultListModel::ColumnCount - 1;
    for (int row = 0; row < model.rowCount() && !selected.empty();) {
        if (!selected.count(model.RecordAt(row))) {
            ++row;
            continue;
        }
        // Selected rows 2, 3, 4 and 7 become two ranges, 2 to 4 and 7 to 7.
        int end = row + 1;
        while (end < model.rowCount() && selected.count(model.RecordAt(end)))
            ++end;
        ranges.append(QItemSelectionRange(model.index(row, 0), model.index(end - 1, last)));
        row = end;
    }
    selection.select(ranges, QItemSelectionModel::Select);
    for (int row = 0; currentRecord >= 0 && row < model.rowCount(); ++row)
        if (model.RecordAt(row) == currentRecord) {
            // NoUpdate moves the current row without changing the selection just restored.
            selection.setCurrentIndex(model.index(row, current.column()),
                                      QItemSelectionModel::NoUpdate);
            break;
        }
}
