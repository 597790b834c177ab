#pragma once

#include <QFont>
#include <QRect>

// Converts dialog units to pixels as the dialog manager does: a horizontal unit is a quarter
// of the font's average character width, a vertical unit an eighth of its height. Templates
// thereby keep their proportions at any font size.
class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font);

    int BaseX() const { return m_baseX; }
    int BaseY() const { return m_baseY; }

    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QRect ToPixels(int x, int y, int cx, int cy) const;

private:
    int m_baseX;
    int m_baseY;
};
