#include "TreemapPainter.h"

#include "FolderFigures.h"
#include "FormatSize.h"
#include "PathText.h"
#include "WasteShare.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

QRectF RectOf(const CTreemapRect& r) {
    return {r.x, r.y, r.width, r.height};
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
                  const std::vector<CTreemapCell>& cells, std::uint32_t selected,
                  const QColor& highlight) {
    const QFontMetricsF metrics(painter.font());
    const QColor frame(0, 0, 0, 90);
    painter.setPen(frame);
    const CTreemapCell* selectedCell = nullptr;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const CTreemapCell& cell = cells[i];
        const QRectF rect = RectOf(cell.rect);
        const double share = ShareOf(figures, cell.folder);
        painter.setBrush(WasteColour(share));
        painter.drawRect(rect);
        if (cell.folder == selected)
            selectedCell = &cell;
        // A name needs a line's height and room for a few letters, and goes in the top strip
        // or in a rectangle with no folders drawn inside it (they come right after it).
        const bool inner = i + 1 < cells.size() && cells[i + 1].depth > cell.depth;
        if ((inner && !cell.header) || rect.height() < metrics.height() + 2 ||
            rect.width() < 6 * metrics.averageCharWidth())
            continue;
        QString label = platform::PathText::ToDisplay(figures.NameOf(cell.folder));
        QRectF textRect = rect.adjusted(3, 1, -3, -1);
        if (cell.header) {
            textRect.setHeight(metrics.height() + 2);
            // The wasted space goes with the name where both fit; else the name alone.
            const QString withSize =
                label + QStringLiteral("  ") +
                QString::fromStdString(FormatSize(figures.WasteOf(cell.folder).wastedBytes));
            if (metrics.horizontalAdvance(withSize) <= textRect.width())
                label = withSize;
        }
        const QString shown = metrics.elidedText(label, Qt::ElideMiddle, textRect.width());
        painter.setPen(TextColour(share));
        painter.drawText(textRect,
                         (cell.header ? Qt::AlignLeft : Qt::AlignCenter) | Qt::AlignVCenter, shown);
        painter.setPen(frame);
    }
    if (selectedCell) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(highlight, 3));
        painter.drawRect(RectOf(selectedCell->rect).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}
