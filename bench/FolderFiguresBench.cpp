// Where the wasted space lies, for a run of 1,000,000 records in 102,222 folders: the records
// gathered by original, the folder figures (each folder's waste, the ranking, the pairs), the
// treemap's nested layout of them in a window-sized rectangle and its painting, and the window
// that shows them (offscreen): opened, repainted, resized.
#include "FolderBenchTree.h"
#include "FolderFigures.h"
#include "NullReporter.h"
#include "ResultGroups.h"
#include "TreemapLayout.h"
#include "TreemapPainter.h"
#include "TreemapView.h"
#include "WasteWindow.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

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

std::unique_ptr<const CFolderFigures> TakeFigures() {
    Run& run = TheRun();
    const CResultGroups groups(run.core);
    return std::make_unique<const CFolderFigures>(run.tree.Tree(), run.tree.Files(), run.core,
                                                  groups);
}

// The cells of the default style in 1200 x 800 pixels painted, labels and all, into an image.
void BM_TreemapPaint(benchmark::State& state) {
    const std::unique_ptr<const CFolderFigures> figures = TakeFigures();
    QImage image(1200, 800, QImage::Format_RGB32);
    const QFont font;
    const std::vector<CTreemapCell> cells = LayoutFolders(
        *figures, CFolderFigures::kNone, {0, 0, 1200, 800}, TreemapStyleFor(QFontMetricsF(font)));
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setFont(font);
        PaintTreemap(painter, *figures, cells);
    }
    state.counters["cells"] = static_cast<double>(cells.size());
}

// As the window menu opens it: the figures taken, the window made, shown and painted.
void BM_WasteWindowOpen(benchmark::State& state) {
    for (auto _ : state) {
        CWasteWindow window(TakeFigures(), QStringLiteral("now"));
        window.show();
        window.Treemap()->repaint();
        QCoreApplication::processEvents();
    }
}

// The open window's treemap painted again as it is (its layout kept), and painted at a new
// size (laid out again), as a resize does.
void BM_WasteWindowRepaint(benchmark::State& state) {
    CWasteWindow window(TakeFigures(), QStringLiteral("now"));
    window.show();
    QCoreApplication::processEvents();
    const bool resize = state.range(0) != 0;
    int step = 0;
    for (auto _ : state) {
        if (resize)
            window.resize(1100 + (++step % 2) * 40, 700);
        window.Treemap()->repaint();
    }
    state.counters["cells"] = static_cast<double>(window.Treemap()->Cells().size());
}

BENCHMARK(BM_Groups)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FolderFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreemapLayout)->Arg(6)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreemapPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WasteWindowOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WasteWindowRepaint)->ArgName("resize")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

// The treemap's painting and the window need a GUI application; offscreen unless a platform is
// named.
int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
