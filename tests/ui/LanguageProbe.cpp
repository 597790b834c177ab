// Prints the Start Search button's text and the first status line in the language the program
// picks from its environment, for the tests that run it under each locale.
#include "ControlText.h"
#include "CoreTexts.h"
#include "Strings.h"
#include "Translations.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const CTranslations translations{QLocale()};
    std::printf("%s\n%s\n", ControlText::FromTemplate(res::kStartSearchText).toUtf8().constData(),
                StatusReady().c_str());
    return 0;
}
