// Where the wasted space lies, for a run of 1,000,000 records in 102,220 folders: the records
// gathered by original, then the folder figures (each folder's waste, the ranking, the pairs).
#include "FolderBenchTree.h"
#include "FolderFigures.h"
#include "NullReporter.h"
#include "ResultGroups.h"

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

BENCHMARK(BM_Groups)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FolderFigures)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
