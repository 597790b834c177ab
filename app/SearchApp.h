#pragma once

#include "Translations.h"

#include <QApplication>

#include <string>
#include <vector>

// The application object: it names the program, runs the main dialog modally and ends the
// process when that closes. It has no window or settings of its own; it speaks the user's
// language where a translation exists.
class CSearchApp : public QApplication {
    Q_OBJECT

public:
    // Takes only the program's own name from the command line: the arguments are read before
    // (StartOptions.h), and Qt's own options are not offered.
    CSearchApp(int& argc, char** argv);

    // Runs the program, the main dialog starting with these folders added in order (each
    // checked as the add-path dialog checks it); returns the process's exit status.
    int InitInstance(const std::vector<std::string>& folders = {});

private:
    // The window in the user's language.
    CTranslations m_translations{QLocale()};
};
