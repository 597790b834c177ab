#pragma once

#include <cstdint>
#include <span>
#include <vector>

class CFolderFigures;

struct CTreemapRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double Area() const { return width * height; }
    bool Contains(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
};

// The squarified layout (Bruls, Huizing and van Wijk, 2000): rectangles that fill the bounds,
// each with an area in proportion to its weight, laid in rows along the shorter side, a row
// taking one more weight (heaviest first) for as long as that makes its worst rectangle nearer
// to a square. In the order of the weights; a weight of zero or less gets an empty rectangle.
std::vector<CTreemapRect> SquarifiedLayout(std::span<const double> weights,
                                           const CTreemapRect& bounds);

// How the nested layout frames each folder: a margin inside its rectangle, a strip at the top
// for its name where the rectangle is tall and wide enough, and the smallest side a rectangle
// must have for the folders below it to be laid out inside it.
struct CTreemapStyle {
    double margin = 2;
    double header = 16;
    double headerMinWidth = 40;
    double minSide = 6;
};

// A folder's place in the nested layout.
struct CTreemapCell {
    std::uint32_t folder;
    CTreemapRect rect;
    int depth;
    bool header; // its top strip is kept for its name
};

// The folders below root (the search paths' folders for CFolderFigures::kNone; root itself
// filling the bounds otherwise) that hold wasted space, each inside the folder above it, sized
// by wasted space: the folders right below a folder share its inside with its own duplicates,
// which keep the part the folder itself shows. Parents come before the folders inside them.
// Only what has room is laid out, so the work is bounded by the bounds' area, not the folders.
std::vector<CTreemapCell> LayoutFolders(const CFolderFigures& figures, std::uint32_t root,
                                        const CTreemapRect& bounds, const CTreemapStyle& style);
