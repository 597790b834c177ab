#pragma once

#include <vector>

class QItemSelectionModel;

// The selected rows from the top of the list down, each once. Built from the selection's
// ranges: asking the selection model row by row costs time in proportion to the number of
// ranges for every row, which a list with half a million separately selected rows cannot pay.
std::vector<int> SelectedRowsTopDown(const QItemSelectionModel& selection);

// Makes these rows (ascending, no repeats) the whole selection, in one change made of runs of
// rows rather than one range per row; the first of them gets the selection mark.
void SelectRowsTopDown(QItemSelectionModel& selection, const std::vector<int>& rows);
