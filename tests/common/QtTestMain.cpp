// Test main for suites that need widgets: headless by default, with a real font, and the
// program's settings in a folder of their own rather than the user's.
#include <QApplication>
#include <QFontInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    if (QFontInfo(QApplication::font()).family().isEmpty()) {
        std::fprintf(stderr, "no font found: install fonts-dejavu-core\n");
        return 1;
    }
    const QTemporaryDir settings;
    if (!settings.isValid()) {
        std::fprintf(stderr, "no temp folder for the settings\n");
        return 1;
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    return RUN_ALL_TESTS();
}
