// Test main for suites that need widgets: headless by default, with a real font.
#include <QApplication>
#include <QFontInfo>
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
    return RUN_ALL_TESTS();
}
