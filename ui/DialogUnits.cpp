#include "DialogUnits.h"

#include <QFontMetrics>

#include <cmath>

namespace {

// a * b / c rounded half away from zero, as the dialog manager's conversion rounds.
int MulDiv(int a, int b, int c) {
    return int(std::lround(double(a) * b / c));
}

} // namespace

CDialogUnits::CDialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    // The average width is taken over the 52 letters, rounded to the nearest pixel.
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_baseX = (letters / 26 + 1) / 2;
    m_baseY = metrics.height();
}

int CDialogUnits::ToPixelsX(int units) const {
    return MulDiv(units, m_baseX, 4);
}

int CDialogUnits::ToPixelsY(int units) const {
    return MulDiv(units, m_baseY, 8);
}

QRect CDialogUnits::ToPixels(int x, int y, int cx, int cy) const {
    return QRect(ToPixelsX(x), ToPixelsY(y), ToPixelsX(cx), ToPixelsY(cy));
}
