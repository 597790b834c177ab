#include "ControlText.h"
#include "SearchApp.h"
#include "StartOptions.h"
#include "Version.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    // The arguments are read before the window's application exists, so --help and --version
    // work without a display. Only the program's name reaches the application: Qt's own options
    // are not offered.
    int appArgc = argv[0] ? 1 : 0;
    char* appArgs[] = {argv[0], nullptr};
    CStartOptions options;
    {
        QCoreApplication reader(appArgc, appArgs);
        QCoreApplication::setApplicationName(QStringLiteral("corvena"));
        QCoreApplication::setApplicationVersion(ControlText::FromTemplate(res::kProductVersion));
        options = ParseStartOptions(argc, argv);
    }
    switch (options.action) {
    case CStartOptions::Action::Help:
    case CStartOptions::Action::Version:
        std::fputs(options.text.c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    case CStartOptions::Action::BadArguments:
        std::fputs(options.text.c_str(), stderr);
        return kStartBadArguments;
    case CStartOptions::Action::Run:
        break;
    }
    CSearchApp app(appArgc, appArgs);
    return app.InitInstance(options.folders);
}
