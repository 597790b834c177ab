#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QWidget>

#include <string>

// Counts the paint events one widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int m_count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override;
};

// Shows a top-level widget and waits until it can paint; false when it never became exposed.
bool ShowAndWait(QWidget& widget);

// Runs the event loop until nothing is posted any more.
void Settle();

// Moves the pointer onto `point` of `widget`, coming from outside every window, so that the
// widget sees a fresh mouse move however the previous test left the pointer.
void MovePointerOnto(QWidget& widget, QPoint point);

// The widget as it paints itself, in 32-bit RGB.
QImage Grab(QWidget& widget);

// Writes the image next to the test's output, named after the running test, when that test
// has failed so far; returns the file name written or an empty string.
std::string SaveIfFailed(const QImage& image, const std::string& what);

// Writes the image to `folder` (created as needed) as `name`.png; returns the path.
std::string SaveImage(const QImage& image, const std::string& folder, const std::string& name);

inline bool SameRgb(QRgb pixel, const QColor& colour) {
    return pixel == colour.rgb();
}
