/*
 * Drives real widgets for the tests: shows them, moves the pointer, grabs what they painted and
 * stores it as PNG. ShowAndWait and MovePointerOnto end in Settle, so handlers for the events they
 * caused have had their turn before the test goes on.
 */
#include "WidgetTestSupport.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>

bool PaintCounter::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint)
        ++m_count;
    // False passes the event on, so the widget still paints while being counted.
    return false;
}

bool ShowAndWait(QWidget& widget) {
    widget.show();
    const bool exposed = QTest::qWaitForWindowExposed(&widget);
    Settle();
    return exposed;
}

void Settle() {
    // Handling one event can post another, hence several passes.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void MovePointerOnto(QWidget& widget, QPoint point) {
    QCursor::setPos(-1000, -1000);
    Settle();
    QTest::mouseMove(&widget, point);
    Settle();
}

QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

std::string SaveImage(const QImage& image, const std::string& folder, const std::string& name) {
    QDir().mkpath(QString::fromStdString(folder));
    const std::string path = folder + "/" + name + ".png";
    image.save(QString::fromStdString(path));
    return path;
}

std::string SaveIfFailed(const QImage& image, const std::string& what) {
    if (!::testing::Test::HasFailure())
        return {};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised tests have slashes in their names, which would be read as folders in the path.
    std::string name = std::string(info->test_suite_name()) + "." + info->name() + "." + what;
    for (char& c : name)
        if (c == '/')
            c = '_';
    const std::string path = SaveImage(image, "failed-images", name);
    std::fprintf(stderr, "image of the failure: %s/%s\n",
                 QDir::current().absolutePath().toUtf8().constData(), path.c_str());
    return path;
}
