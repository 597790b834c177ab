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

} // namespace

CTranslations::CTranslations(const QLocale& locale) {
    // The language of the program's own translation decides: Qt's goes with it, so that a
    // German window never gets French buttons from a second choice in the list.
    if (!m_own.load(locale, QStringLiteral("corvena"), QStringLiteral("_"),
                    QStringLiteral(":/i18n")))
        return;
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
