// Where the wasted space lies, for a run of 1,000,000 records in 102,222 folders: the records
// gathered by original, the folder figures (each folder's waste, the ranking, the pairs), and
// the treemap's nested layout of them in a window-sized rectangle.
#include "FolderBenchTree.h"
#include "FolderFigures.h"
#include "NullReporter.h"
#include "ResultGroups.h"
#include "TreemapLayout.h"

#include <benchmark/benchmark.h>

namespace {

struct Run {
    NullReporter reporter;
    CSearchCore core{reporter};
    CFolderBenchTree tree{core};
};

Run& TheRun() {
    static Run run;
    return run;
}

void BM_Groups(benchmark::State& state) {
    Run& run = TheRun();
    for (auto _ : state)
        benchmark::DoNotOptimize(CResultGroups(run.core).Count());
    state.counters["records"] = static_cast<double>(run.core.RecordCount());
}

void BM_FolderFigures(benchmark::State& state) {
    Run& run = TheRun();
    const CResultGroups groups(run.core);
    std::size_t pairs = 0, full = 0;
    for (auto _ : state) {
        const CFolderFigures figures(run.tree.Tree(), run.tree.Files(), run.core, groups);
        pairs = figures.Pairs().size();
        full = figures.FullCopies();
        benchmark::DoNotOptimize(figures.Ranked().size());
    }
    state.counters["folders"] = static_cast<double>(run.tree.Tree().Count());
    state.counters["pairs"] = static_cast<double>(pairs);
    state.counters["full"] = static_cast<double>(full);
}

// Every folder with waste laid out in 1200 x 800 pixels, as far down as there is room; the
// argument is the smallest side that still gets the folders inside it laid out.
void BM_TreemapLayout(benchmark::State& state) {
    Run& run = TheRun();
    const CResultGroups groups(run.core);
    const CFolderFigures figures(run.tree.Tree(), run.tree.Files(), run.core, groups);
    CTreemapStyle style;
    style.minSide = static_cast<double>(state.range(0));
    std::size_t cells = 0;
    for (auto _ : state)
        cells = LayoutFolders(figures, CFolderFigures::kNone, {0, 0, 1200, 800}, style).size();
    state.counters["cells"] = static_cast<double>(cells);
}

BENCHMARK(BM_Groups)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FolderFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreemapLayout)->Arg(6)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
