/*
 * Lays out and draws the treemap at a requested size, with no widget involved, and saves it as
 * pixels or as vector shapes. Both formats go through one paint routine, so they show the same
 * cells; only the device differs. The file is opened first and committed last, and each failure
 * ends the save with its error text.
 */
#include "TreemapPicture.h"

#include "ControlText.h"
#include "FolderFigures.h"
#include "TreemapPainter.h"
#include "WasteStrings.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

// Paints the treemap on a device that is ready for it.
void Paint(QPaintDevice& device, const CFolderFigures& figures, std::uint32_t root,
           const QSize& size, const QFont& font) {
    QPainter painter(&device);
    painter.setFont(font);
    // A new QImage starts with undefined pixels, so the whole area is filled before the cells,
    // which may leave parts uncovered.
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    const std::vector<CTreemapCell> cells =
        LayoutFolders(figures, root, {0, 0, double(size.width()), double(size.height())},
                      TreemapStyleFor(QFontMetricsF(font)));
    PaintTreemap(painter, figures, cells);
}

} // namespace

// Only the end of the name counts: "map.PNG" gives Png, "map.png.bak" gives none.
std::optional<PictureFormat> PictureFormatOfName(const QString& path) {
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return PictureFormat::Png;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return PictureFormat::Svg;
    return std::nullopt;
}

QString SaveTreemapPicture(const CFolderFigures& figures, std::uint32_t root, const QSize& size,
                           const QFont& font, PictureFormat format, const QString& path) {
    // Written under a temporary name and renamed into place: a picture that could not be
    // written whole leaves what was there before.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (format == PictureFormat::Png) {
        QImage image(size, QImage::Format_RGB32);
        Paint(image, figures, root, size, font);
        QImageWriter writer(&file, "png");
        // Returning before the commit makes QSaveFile drop its temporary file.
        if (!writer.write(image))
            return writer.errorString();
    } else {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(ControlText::FromTemplate(res::kWasteTreemapName));
        Paint(svg, figures, root, size, font);
    }
    // Paint's painter has ended by now, which is what completes the SVG text; committing earlier
    // would save a partial drawing.
    if (!file.commit())
        return file.errorString();
    return {};
}
