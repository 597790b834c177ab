#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class CFolderFigures;
class QFont;
class QSize;

enum class PictureFormat { Png, Svg };

// The format a file's name asks for by its end (.png or .svg, in any case), or none.
std::optional<PictureFormat> PictureFormatOfName(const QString& path);

// Writes the treemap below root, laid out in `size` with labels in `font`, to the file at path.
// Returns why it could not be written, or an empty text once it was.
QString SaveTreemapPicture(const CFolderFigures& figures, std::uint32_t root, const QSize& size,
                           const QFont& font, PictureFormat format, const QString& path);
