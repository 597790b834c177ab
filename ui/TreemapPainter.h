#pragma once

#include "TreemapLayout.h"

#include <QColor>

#include <cstdint>
#include <vector>

class CFolderFigures;
class QFontMetricsF;
class QPainter;

// The frame of the nested layout for a font: the top strip holds one line of it.
CTreemapStyle TreemapStyleFor(const QFontMetricsF& metrics);

// The fill of a folder whose bytes are this share (0 to 1) waste: a pale yellow for a little,
// through orange, to a deep red for a folder that is all copies.
QColor WasteColour(double share);

// Draws the cells of a nested layout, parents first: each filled by its folder's share of
// waste (in whole percents) and framed, its name (and wasted space) in its top strip where the
// layout kept one, else centred where the name fits.
void PaintTreemap(QPainter& painter, const CFolderFigures& figures,
                  const std::vector<CTreemapCell>& cells);
// Outlines a cell drawn so, as the chosen one.
void OutlineTreemapCell(QPainter& painter, const CTreemapRect& rect, const QColor& colour);
