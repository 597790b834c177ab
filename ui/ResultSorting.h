#pragma once

#include <Qt>

class CResultListModel;
class QTreeView;

// Sorts the result list as its Sort By menu asks, keeping the selected rows and the current row
// on their records. The selection is carried as record indexes and given back as one selection
// of merged ranges: a half-million-row selection of scattered rows kept through the model's
// layout change as persistent indexes costs many times the sort itself.
void SortResultsKeepingSelection(QTreeView& view, CResultListModel& model, int column,
                                 Qt::SortOrder order);
