// A result list of a million rows in a real view: the time to add them in the batches the
// window's timer hands over, and to remove half of them selected, as "&Remove Selected Items
// From List" does (the selected-row walk, the blanking, the one-pass removal, the relayout).
#include "ResultListModel.h"
#include "SelectedRows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double Ms(const QElapsedTimer& t) {
    return t.nsecsElapsed() / 1e6;
}

void Settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int batch = argc > 2 ? std::atoi(argv[2]) : 20000;

    CResultListModel model;
    QTreeView view;
    view.setRootIsDecorated(false);
    view.setUniformRowHeights(true);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setModel(&model);
    view.resize(800, 400);
    view.show();
    Settle();

    QElapsedTimer total;
    total.start();
    double longestBatch = 0;
    for (int first = 0; first < rows; first += batch) {
        std::vector<CResultRow> chunk;
        const int count = std::min(batch, rows - first);
        chunk.reserve(count);
        for (int k = first; k < first + count; ++k)
            chunk.push_back({k, "1234ABCD", std::to_string(1000 + k % 5000),
                             "/srv/data/originals/folder" + std::to_string(k / 100) + "/file" +
                                 std::to_string(k) + ".dat",
                             "/srv/data/copies/folder" + std::to_string(k / 100) + "/file" +
                                 std::to_string(k) + ".dat"});
        QElapsedTimer one;
        one.start();
        model.AddRows(std::move(chunk));
        Settle();
        longestBatch = std::max(longestBatch, Ms(one));
    }
    std::printf("add %d rows in batches of %d: %.0f ms (longest batch incl. relayout %.1f ms)\n",
                rows, batch, Ms(total), longestBatch);

    // Every other row selected: the worst case, half a million separate ranges.
    QItemSelection selection;
    for (int r = 0; r < rows; r += 2)
        selection.select(model.index(r, 0), model.index(r, CResultListModel::ColumnCount - 1));
    QElapsedTimer t;
    t.start();
    view.selectionModel()->select(selection, QItemSelectionModel::Select);
    Settle();
    std::printf("select every other row: %.0f ms\n", Ms(t));

    t.restart();
    const std::vector<int> walk = SelectedRowsTopDown(*view.selectionModel());
    const double walkMs = Ms(t);
    model.RemoveRows(walk);
    Settle();
    std::printf("remove %zu selected rows: %.0f ms (walk %.0f ms), %d rows left\n", walk.size(),
                Ms(t), walkMs, model.rowCount());
    return model.rowCount() == rows - static_cast<int>(walk.size()) ? 0 : 1;
}
