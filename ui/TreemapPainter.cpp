#include "TreemapPainter.h"

#include "FolderFigures.h"
#include "PathText.h"
#include "SizeText.h"
#include "WasteShare.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

QRectF RectOf(const CTreemapRect& r) {
    return {r.x, r.y, r.width, r.height};
}

// The whole pixels a rectangle covers, its edges rounded: filled and framed as pixels, which
// is many times quicker than as shapes with fractional edges.
QRect PixelsOf(const CTreemapRect& r) {
    const int left = static_cast<int>(std::lround(r.x));
    const int top = static_cast<int>(std::lround(r.y));
    return {QPoint(left, top), QPoint(static_cast<int>(std::lround(r.x + r.width)) - 1,
                                      static_cast<int>(std::lround(r.y + r.height)) - 1)};
}

// A cell's fill by its share of waste in whole percents, and its frame: the fill with a third
// of black over it. Made once; a colour made anew for each of tens of thousands of cells would
// cost more than filling them.
struct CShade {
    QColor fill, frame;
};
const CShade& ShadeOf(double share) {
    static const std::array<CShade, 101> shades = [] {
        std::array<CShade, 101> made;
        for (std::size_t percent = 0; percent < made.size(); ++percent) {
            const QColor fill = WasteColour(static_cast<double>(percent) / 100).toRgb();
            made[percent] = {fill, QColor::fromRgbF(fill.redF() * 0.65f, fill.greenF() * 0.65f,
                                                    fill.blueF() * 0.65f)};
        }
        return made;
    }();
    return shades[static_cast<std::size_t>(std::lround(std::clamp(share, 0.0, 1.0) * 100))];
}

double ShareOf(const CFolderFigures& figures, std::uint32_t f) {
    return WasteShare(figures.WasteOf(f).wastedBytes, figures.Tree()[f].bytesBelow);
}

// Dark text on the pale fills, white on the deep ones.
QColor TextColour(double share) {
    return share > 0.6 ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace

CTreemapStyle TreemapStyleFor(const QFontMetricsF& metrics) {
    CTreemapStyle style;
    style.header = metrics.height() + 4;
    style.headerMinWidth = metrics.averageCharWidth() * 6;
    return style;
}

QColor WasteColour(double share) {
    const double s = std::clamp(share, 0.0, 1.0);
    // Hue 55 (yellow) down to 0 (red), paler and lighter for a smaller share.
    return QColor::fromHsvF(static_cast<float>(55.0 / 360.0 * (1 - s)),
                            static_cast<float>(0.25 + 0.65 * s), static_cast<float>(1.0 - 0.2 * s));
}

void PaintTreemap(QPainter& painter, const CFolderFigures& figures,
                  const std::vector<CTreemapCell>& cells) {
    const QFontMetricsF metrics(painter.font());
    const double lineHeight = metrics.height();
    const double labelWidth = 6 * metrics.averageCharWidth();
    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const CTreemapCell& cell = cells[i];
        const QRect pixels = PixelsOf(cell.rect);
        if (pixels.isEmpty())
            continue;
        const QRectF rect = RectOf(cell.rect);
        const double share = ShareOf(figures, cell.folder);
        const CShade& shade = ShadeOf(share);
        painter.fillRect(pixels, shade.fill);
        painter.setPen(shade.frame);
        painter.drawRect(pixels.adjusted(0, 0, -1, -1));
        // A name needs a line's height and room for a few letters, and goes in the top strip
        // or in a rectangle with no folders drawn inside it (they come right after it).
        const bool inner = i + 1 < cells.size() && cells[i + 1].depth > cell.depth;
        if ((inner && !cell.header) || rect.height() < lineHeight + 2 || rect.width() < labelWidth)
            continue;
        QString label = platform::PathText::ToDisplay(figures.NameOf(cell.folder));
        QRectF textRect = rect.adjusted(3, 1, -3, -1);
        if (cell.header) {
            textRect.setHeight(lineHeight + 2);
            // The wasted space goes with the name where both fit; else the name alone.
            const QString withSize =
                label + QStringLiteral("  ") + SizeText(figures.WasteOf(cell.folder).wastedBytes);
            if (metrics.horizontalAdvance(withSize) <= textRect.width())
                label = withSize;
        }
        const QString shown = metrics.elidedText(label, Qt::ElideMiddle, textRect.width());
        painter.setPen(TextColour(share));
        painter.drawText(textRect,
                         (cell.header ? Qt::AlignLeft : Qt::AlignCenter) | Qt::AlignVCenter, shown);
    }
}

void OutlineTreemapCell(QPainter& painter, const CTreemapRect& rect, const QColor& colour) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 3));
    painter.drawRect(RectOf(rect).adjusted(1.5, 1.5, -1.5, -1.5));
}
