/*
 * Names the application and sets its icon, then runs one modal dialog whose result is ignored, so
 * the exit status is 0 however it closes.
 */
#include "SearchApp.h"

#include "AppIcon.h"
#include "ControlText.h"
#include "SearchDlg.h"
#include "Version.h"

#include <QString>
#include <QTimer>

CSearchApp::CSearchApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("corvena"));
    setApplicationVersion(ControlText::FromTemplate(res::kProductVersion));
    setDesktopFileName(QStringLiteral("corvena"));
    setWindowIcon(res::AppIcon());
}

int CSearchApp::InitInstance(const std::vector<std::string>& folders) {
    CSearchDlg dialog;
    // Once the window shows, so that a refusal's box opens over it.
    if (!folders.empty())
        QTimer::singleShot(0, &dialog, [&dialog, &folders] { dialog.AddSearchPaths(folders); });
    // Blocks until the dialog closes, so the folders captured by reference outlive the queued
    // call.
    dialog.exec();
    return 0;
}

#include "moc_SearchApp.cpp"
