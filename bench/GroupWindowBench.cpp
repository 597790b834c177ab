// The group window over 200,000 groups in a real view, offscreen: the time to read the groups
// and show them, to scroll from the top to the bottom a page at a time and open groups on the
// way, to mark all but the keepers, to sort by a column of texts and back, and to read the
// groups again after a tenth of their duplicates left the list, and to mark the duplicates of
// every record in a window that has read no group yet.
//
//     bench_group_window [GROUPS [COPIES]]   (default 200,000 groups of 3 copies)
//
// No file exists: what is measured is the window's work on the records, not the disk's.
#include "GroupWindow.h"
#include "SearchCore.h"
#include "WindowBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Groups as matching records them (each original's duplicates one after another), of sizes
// spread so that the waste orders them otherwise than the order found.
void FillRecords(CSearchCore& core, int groups, int copies) {
    for (int g = 0; g < groups; ++g) {
        const std::string folder = "/home/user/Pictures/" + std::to_string(g % 1000) + "/";
        const std::string size = std::to_string(1024 + (g * 7919LL) % 1000000);
        for (int d = 1; d < copies; ++d) {
            CRecordIdentity id;
            id.hasOriginal = true;
            id.original.mtimeNs = g * 1000000000LL;
            id.duplicate.mtimeNs = (g * 7919LL + d) * 1000000000LL;
            core.AppendRecord("1234ABCD", size, folder + std::to_string(g) + ".jpg",
                              "/media/backup/" + std::to_string(d) + "/" + folder +
                                  std::to_string(g) + ".jpg",
                              id);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int groups = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int copies = argc > 2 ? std::max(2, std::atoi(argv[2])) : 3;

    NullReporter reporter;
    CSearchCore core(reporter);
    FillRecords(core, groups, copies);
    std::printf("%d groups of %d copies, %zu records\n", groups, copies, core.RecordCount());

    CGroupWindow window(core, nullptr);
    window.resize(1000, 700);
    window.show();
    Settle();
    QElapsedTimer t;
    t.start();
    window.Reload();
    Settle();
    std::printf("| read and show the groups | %.0f ms |\n", Ms(t));

    // From the top to the bottom in 500 even jumps, a page down after each, every tenth jump
    // opening the first group it shows.
    QTreeView* tree = window.Tree();
    QScrollBar* bar = tree->verticalScrollBar();
    constexpr int kJumps = 500;
    t.restart();
    double longest = 0;
    for (int jump = 0; jump < kJumps; ++jump) {
        QElapsedTimer one;
        one.start();
        bar->setValue(static_cast<int>(static_cast<long long>(bar->maximum()) * jump / kJumps));
        if (jump % 10 == 0)
            tree->expand(tree->indexAt(QPoint(1, 1)));
        tree->viewport()->repaint();
        bar->setValue(bar->value() + bar->pageStep());
        tree->viewport()->repaint();
        Settle();
        longest = std::max(longest, Ms(one));
    }
    std::printf("| scroll to the bottom in %d jumps of a page each, every tenth opening a group | "
                "%.0f ms | longest jump %.1f ms |\n",
                kJumps, Ms(t), longest);

    t.restart();
    ButtonOf(window, "&Mark All But Keepers")->click();
    Settle();
    std::printf("| mark all but keepers | %.0f ms | %s |\n", Ms(t),
                window.StatusText().toStdString().c_str());

    const struct {
        const char* name;
        int column;
        Qt::SortOrder order;
    } sorts[] = {
        {"name", CGroupTreeModel::ColumnName, Qt::AscendingOrder},
        {"folder", CGroupTreeModel::ColumnFolder, Qt::DescendingOrder},
        {"wasted, biggest first", CGroupTreeModel::ColumnWasted, Qt::DescendingOrder},
    };
    for (const auto& sort : sorts) {
        t.restart();
        tree->sortByColumn(sort.column, sort.order);
        Settle();
        std::printf("| sort by %s | %.0f ms |\n", sort.name, Ms(t));
    }

    // As after freeing: one duplicate of every tenth group gone from the list.
    for (int g = 0; g < groups; g += 10)
        core.BlankRecord(g * (copies - 1));
    t.restart();
    window.Refresh();
    Settle();
    std::printf("| read the groups again after %d duplicates left | %.0f ms | %s |\n",
                (groups + 9) / 10, Ms(t), window.StatusText().toStdString().c_str());

    // A folder above every duplicate chosen in the window of wasted space, in a window whose
    // groups are not read yet: each is read to mark its duplicates.
    CGroupWindow fresh(core, nullptr);
    fresh.resize(1000, 700);
    fresh.show();
    fresh.Reload();
    Settle();
    std::vector<int> records(core.RecordCount());
    for (std::size_t k = 0; k < records.size(); ++k)
        records[k] = static_cast<int>(k);
    t.restart();
    fresh.MarkRecords(records);
    Settle();
    std::printf("| mark the duplicates of every record, no group read before | %.0f ms | %s |\n",
                Ms(t), fresh.StatusText().toStdString().c_str());
    return window.Model().rowCount() > 0 ? 0 : 1;
}
