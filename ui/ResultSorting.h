#pragma once

#include <Qt>

class CResultListModel;
class QTreeView;

// Makes a click on a header of the result list sort by that column, a second click reverse it,
// starting in the order found.
void EnableResultSorting(QTreeView& view, CResultListModel& model);

// Sorts the result list as a header click asks, keeping the selected rows and the current row
// on their records. The selection is carried as record indexes and given back as one selection
// of merged ranges: a half-million-row selection of scattered rows kept through the model's
// layout change as persistent indexes costs many times the sort itself.
void SortResultsKeepingSelection(QTreeView& view, CResultListModel& model, int column,
                                 Qt::SortOrder order);
