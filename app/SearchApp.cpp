#include "SearchApp.h"

#include "AppIcon.h"
#include "ControlText.h"
#include "SearchDlg.h"
#include "Version.h"

#include <QString>

CSearchApp::CSearchApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("corvena"));
    setApplicationVersion(ControlText::FromTemplate(res::kProductVersion));
    setDesktopFileName(QStringLiteral("corvena"));
    setWindowIcon(res::AppIcon());
}

int CSearchApp::InitInstance() {
    CSearchDlg dialog;
    dialog.exec();
    return 0;
}

#include "moc_SearchApp.cpp"
