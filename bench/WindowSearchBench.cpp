// A full search driven through the main window, offscreen: the wall time from the click on
// Start until the window is idle again with every row and the summary shown, and the longest
// time the UI thread went without handling its events meanwhile (a 1 ms timer's longest gap).
#include "SearchDlg.h"

#include "CLabelProgressCtrl.h"
#include "ResourceIds.h"
#include "WindowBench.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    bool fast = false;
    CStringList folders;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fast") == 0)
            fast = true;
        else
            folders.emplace_back(argv[i]);
    }
    if (folders.empty()) {
        std::fprintf(stderr, "usage: bench_window_search [--fast] FOLDER...\n");
        return 2;
    }

    CSearchDlg dialog;
    dialog.resize(900, 600);
    dialog.show();
    dialog.m_core.m_saSearchPaths = std::move(folders);
    dialog.DlgItem<QCheckBox>(res::IDC_SEARCH_FAST_CRC)->setChecked(fast);
    QCoreApplication::processEvents();

    QElapsedTimer run;
    UiGapClock gaps;
    // Connected after the dialog's own handler, so the window is idle when this runs.
    QObject::connect(&dialog.m_reporter, &CDialogReporter::ControlsUnlocked, &app,
                     [&] { QTimer::singleShot(0, &app, &QCoreApplication::quit); });

    QTimer::singleShot(0, [&] {
        run.start();
        gaps.Start();
        dialog.DlgItem<QPushButton>(res::IDC_SEARCH_START)->click();
    });
    app.exec();
    const double ms = run.nsecsElapsed() / 1e6;
    std::printf("%.1f ms, %d rows, longest UI gap %.1f ms\n%s\n", ms,
                dialog.m_resultModel.rowCount(), gaps.LongestMs(),
                dialog.m_progress->GetWindowText().c_str());
    return dialog.GetRunState() == CSearchDlg::RunState::Idle ? 0 : 1;
}
