#pragma once

#include <vector>

class QItemSelectionModel;

// The selected rows from the top of the list down, each once. Built from the selection's
// ranges: asking the selection model row by row costs time in proportion to the number of
// ranges for every row, which a list with half a million separately selected rows cannot pay.
std::vector<int> SelectedRowsTopDown(const QItemSelectionModel& selection);
