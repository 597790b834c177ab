#pragma once

#include <QLocale>
#include <QTranslator>

// The window's texts in a language: its own translations (built into the program) and Qt's
// (the standard buttons and the file choosers, from Qt's translations folder when installed),
// with the core's status lines. Where the language has no translation, the texts stay
// English. Only the words change: numbers are written as C writes them, and saved results,
// settings and the command line never see a translation.
class CTranslations {
public:
    // Chooses the translations from the locale's languages, in their order of preference (for
    // the user's locale: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG), and installs them.
    explicit CTranslations(const QLocale& locale);
    // Removes them: the texts made afterwards are English again.
    ~CTranslations();

    CTranslations(const CTranslations&) = delete;
    CTranslations& operator=(const CTranslations&) = delete;

private:
    QTranslator m_qt;
    QTranslator m_own;
};
