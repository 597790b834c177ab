// A result list of a million rows in a real view, its texts read from the core: the time to add
// them in the batches the window's timer hands over, to sort them by size and by path (both
// ways, with half of them selected), and to remove the selected half as "&Remove Selected Items
// From List" does (the selected-row walk, the blanking, the one-pass removal, the relayout).
#include "ResultListModel.h"
#include "ResultSorting.h"
#include "SearchCore.h"
#include "SelectedRows.h"
#include "WindowBench.h"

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

// Records as a search leaves them: sizes, checksums and paths that sort in another order than
// the order found.
void FillRecords(CSearchCore& core, int count) {
    for (int k = 0; k < count; ++k) {
        const int scrambled = static_cast<int>((k * 7919LL) % count);
        const std::string name = "/file" + std::to_string(scrambled) + ".dat";
        core.AppendRecord("1234ABCD", std::to_string(1000 + scrambled % 50000),
                          "/srv/data/originals/folder" + std::to_string(k / 100) + name,
                          "/srv/data/copies/folder" + std::to_string(scrambled / 100) + name,
                          {{}, {}, true});
    }
}

} // namespace

// Usage: bench_result_list [ROWS [BATCH [--no-selection]]]
int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int batch = argc > 2 ? std::atoi(argv[2]) : 20000;

    NullReporter reporter;
    CSearchCore core(reporter);
    FillRecords(core, rows);
    CResultListModel model(core);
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
        const int count = std::min(batch, rows - first);
        std::vector<int> chunk(count);
        for (int i = 0; i < count; ++i)
            chunk[i] = first + i;
        QElapsedTimer one;
        one.start();
        model.AddRows(chunk);
        Settle();
        longestBatch = std::max(longestBatch, Ms(one));
    }
    std::printf("add %d rows in batches of %d: %.0f ms (longest batch incl. relayout %.1f ms)\n",
                rows, batch, Ms(total), longestBatch);

    QElapsedTimer t;
    t.start();
    // Every other row selected: the worst case, half a million separate ranges.
    const bool select = !(argc > 3 && std::string(argv[3]) == "--no-selection");
    if (select) {
        QItemSelection selection;
        for (int r = 0; r < rows; r += 2)
            selection.select(model.index(r, 0), model.index(r, CResultListModel::ColumnCount - 1));
        view.selectionModel()->select(selection, QItemSelectionModel::Select);
        Settle();
        std::printf("select every other row: %.0f ms\n", Ms(t));
    }

    // As the Sort By submenu does it, each with the selection carried along.
    const struct {
        const char* name;
        int column;
        Qt::SortOrder order;
    } sorts[] = {
        {"size", CResultListModel::ColumnSize, Qt::AscendingOrder},
        {"size, reversed", CResultListModel::ColumnSize, Qt::DescendingOrder},
        {"duplicate path", CResultListModel::ColumnDuplicate, Qt::AscendingOrder},
        {"duplicate path, reversed", CResultListModel::ColumnDuplicate, Qt::DescendingOrder},
        {"original path", CResultListModel::ColumnOriginal, Qt::AscendingOrder},
        {"order found", CResultListModel::FoundOrder, Qt::AscendingOrder},
    };
    for (const auto& sort : sorts) {
        t.restart();
        SortResultsKeepingSelection(view, model, sort.column, sort.order);
        Settle();
        const double ms = Ms(t);
        std::printf("sort by %s: %.0f ms, %zu rows still selected\n", sort.name, ms,
                    SelectedRowsTopDown(*view.selectionModel()).size());
    }

    t.restart();
    SortResultsKeepingSelection(view, model, CResultListModel::ColumnDuplicate, Qt::AscendingOrder);
    Settle();
    const double sortMs = Ms(t);
    t.restart();
    const std::vector<int> walk = SelectedRowsTopDown(*view.selectionModel());
    const double walkMs = Ms(t);
    for (int row : walk)
        core.BlankRecord(model.RecordAt(row));
    model.RemoveRows(walk);
    Settle();
    std::printf("sorted by path (%.0f ms), remove %zu selected rows: %.0f ms (walk %.0f ms), "
                "%d rows left\n",
                sortMs, walk.size(), Ms(t), walkMs, model.rowCount());

    // Delete All's walk: every row's record, top row first.
    t.restart();
    std::vector<int> all;
    all.reserve(model.rowCount());
    for (int row = 0; row < model.rowCount(); ++row)
        all.push_back(model.RecordAt(row));
    std::printf("walk all %zu rows for Delete All: %.1f ms\n", all.size(), Ms(t));
    return model.rowCount() == rows - static_cast<int>(walk.size()) ? 0 : 1;
}
