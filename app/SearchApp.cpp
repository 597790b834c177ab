#include "SearchApp.h"

#include "AppIcon.h"
#include "SearchDlg.h"
#include "Version.h"

#include <QString>

CSearchApp::CSearchApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("corvena"));
    setApplicationVersion(
        QString::fromUtf8(res::kProductVersion.data(), qsizetype(res::kProductVersion.size())));
    setDesktopFileName(QStringLiteral("corvena"));
    setWindowIcon(res::AppIcon());
}

int CSearchApp::InitInstance() {
    CSearchDlg dialog;
    dialog.exec();
    return 0;
}
