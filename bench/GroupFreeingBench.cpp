// Freeing 10,000 marked copies from the group window, offscreen: GROUPS groups of three 4 KiB
// files are made in FOLDER and searched through the main window (not timed); the group window
// marks all but the keepers and deletes them, or replaces them with hard links, on the rows'
// worker. Timed from the Yes on the question until both windows are idle again with the
// groups read anew, with the longest time the UI thread went without handling its events
// meanwhile (a 1 ms timer's longest gap).
//
//     bench_group_freeing FOLDER [GROUPS [delete|link]]   (default 5,000 groups, delete)
#include "CLabelProgressCtrl.h"
#include "FreeingBench.h"
#include "GroupWindow.h"
#include "ResourceIds.h"

#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_group_freeing FOLDER [GROUPS [delete|link]]\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "group-freeing";
    const int groups = argc > 2 ? std::atoi(argv[2]) : 5000;
    const bool link = argc > 3 && std::strcmp(argv[3], "link") == 0;
    std::filesystem::remove_all(folder);
    for (int g = 0; g < groups; ++g) {
        std::string bytes(4096, 'x');
        std::snprintf(bytes.data(), bytes.size(), "%d", g);
        for (const char* copy : {"o", "d1", "d2"})
            WriteFile(folder / copy / (std::to_string(g % 100)) / std::to_string(g), bytes);
    }

    CSearchDlg dialog;
    dialog.resize(900, 600);
    dialog.show();
    dialog.m_core.m_saSearchPaths = {(folder / "o").string(), (folder / "d1").string(),
                                     (folder / "d2").string()};
    dialog.DlgItem<QPushButton>(res::IDC_SEARCH_START)->click();
    WaitIdle(dialog);
    dialog.OnGroups();
    CGroupWindow& window = *dialog.GroupWindow();
    window.resize(1000, 700);
    ButtonOf(window, "&Mark All But Keepers")->click();
    const long long marked = window.Model().Marks()->MarkedTotals().files;
    std::printf("%d groups, %s marked\n", groups, window.StatusText().toStdString().c_str());

    QElapsedTimer run;
    UiGapClock gaps;
    CYesAnswer answer(run, gaps);
    window.OnAction(link ? ReclaimAction::HardLink : ReclaimAction::Delete);
    WaitIdle(dialog);
    gaps.Stop();
    const double ms = Ms(run);
    std::printf("| %s %lld marked copies from the group window | %.0f ms | longest UI gap "
                "%.1f ms | %s | %d groups left |\n",
                link ? "link" : "delete", marked, ms, gaps.LongestMs(),
                window.ProgressText().toStdString().c_str(), window.Model().rowCount());
    std::filesystem::remove_all(folder);
    return 0;
}
