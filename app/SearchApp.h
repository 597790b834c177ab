#pragma once

#include "Translations.h"

#include <QApplication>

// The application object: it names the program, runs the main dialog modally and ends the
// process when that closes. It has no window or settings of its own; it speaks the user's
// language where a translation exists.
class CSearchApp : public QApplication {
    Q_OBJECT

public:
    // Takes only the program's own name from the command line: the program has no arguments,
    // and Qt's own options are not offered either.
    CSearchApp(int& argc, char** argv);

    // Runs the program; returns the process's exit status.
    int InitInstance();

private:
    // The window in the user's language.
    CTranslations m_translations{QLocale()};
};
