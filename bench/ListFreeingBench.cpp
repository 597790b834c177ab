// Freeing the selected rows of the result list from its menu, offscreen: PAIRS pairs of 4 KiB
// files are made in FOLDER and searched through the main window (not timed); every row is
// selected and its duplicate moved to the trash, or replaced with a hard link, on the rows'
// worker. Timed from the Yes on the question until the window is idle again, with the longest
// time the UI thread went without handling its events meanwhile (a 1 ms timer's longest gap).
// The trash is HOME and XDG_DATA_HOME set to a folder beside the pairs, so the home trash is on
// their file system, as a user's would be.
//
//     bench_list_freeing FOLDER [PAIRS [trash|link]]   (default 10,000 pairs, trash)
#include "FreeingBench.h"
#include "ResourceIds.h"

#include <QPushButton>
#include <QTreeView>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_list_freeing FOLDER [PAIRS [trash|link]]\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "list-freeing";
    const int pairs = argc > 2 ? std::atoi(argv[2]) : 10000;
    const bool link = argc > 3 && std::strcmp(argv[3], "link") == 0;
    std::filesystem::remove_all(folder);
    ::setenv("HOME", folder.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    QApplication app(argc, argv);
    for (int p = 0; p < pairs; ++p) {
        std::string bytes(4096, 'x');
        std::snprintf(bytes.data(), bytes.size(), "%d", p);
        for (const char* copy : {"o", "d"})
            WriteFile(folder / copy / std::to_string(p % 100) / std::to_string(p), bytes);
    }

    CSearchDlg dialog;
    dialog.resize(900, 600);
    dialog.show();
    dialog.m_core.m_saSearchPaths = {(folder / "o").string(), (folder / "d").string()};
    dialog.DlgItem<QPushButton>(res::IDC_SEARCH_START)->click();
    WaitIdle(dialog);
    const int rows = dialog.m_resultModel.rowCount();
    dialog.m_listResults->selectAll();
    Settle();

    QElapsedTimer run;
    UiGapClock gaps;
    CYesAnswer answer(run, gaps);
    dialog.m_results->OnReclaimSelected(link ? ReclaimAction::HardLink : ReclaimAction::Trash);
    WaitIdle(dialog);
    gaps.Stop();
    std::printf("| %s %d selected rows from the result list | %.0f ms | longest UI gap %.1f ms "
                "| %d rows left |\n",
                link ? "link" : "trash", rows, Ms(run), gaps.LongestMs(),
                dialog.m_resultModel.rowCount());
    std::filesystem::remove_all(folder);
    return 0;
}
