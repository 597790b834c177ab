#include "Translations.h"

#include "CoreTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// The core's status lines from the translations installed now.
void TranslateCore() {
    TranslateCoreTexts([](const char* english) {
        return QCoreApplication::translate("Core", english).toStdString();
    });
}

// English is the language the texts are written in: a user who puts it before a language we
// have a translation for gets it.
bool IsEnglish(const QString& language) {
    const QLocale::Language named = QLocale(language).language();
    return named == QLocale::English || named == QLocale::C;
}

} // namespace

CTranslations::CTranslations(const QLocale& locale) {
    for (QString language : locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (IsEnglish(language))
            return;
        // "corvena_de_AT", then "corvena_de".
        if (m_own.load(QStringLiteral("corvena_") + language, QStringLiteral(":/i18n")))
            break;
    }
    if (m_own.isEmpty())
        return;
    // Qt's translation in the same language, so that a German window never gets French
    // buttons from a second choice in the list.
    if (m_qt.load(QStringLiteral("qtbase_") + m_own.language(),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
    QCoreApplication::installTranslator(&m_own);
    TranslateCore();
}

CTranslations::~CTranslations() {
    QCoreApplication::removeTranslator(&m_own);
    QCoreApplication::removeTranslator(&m_qt);
    TranslateCore();
}
