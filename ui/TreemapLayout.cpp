#include "TreemapLayout.h"

#include "FolderFigures.h"

#include <algorithm>
#include <numeric>

namespace {

// The worst ratio of the longer to the shorter side in a row of these areas laid along a side
// of this length: the largest or the smallest area is the worst (the paper's worst()).
double Worst(double sum, double largest, double smallest, double side) {
    const double sideSquared = side * side;
    const double sumSquared = sum * sum;
    return std::max(sideSquared * largest / sumSquared, sumSquared / (sideSquared * smallest));
}

} // namespace

std::vector<CTreemapRect> SquarifiedLayout(std::span<const double> weights,
                                           const CTreemapRect& bounds) {
    std::vector<CTreemapRect> rects(weights.size(), CTreemapRect{bounds.x, bounds.y, 0, 0});
    std::vector<std::size_t> order;
    double total = 0;
    for (std::size_t i = 0; i < weights.size(); ++i)
        if (weights[i] > 0) {
            order.push_back(i);
            total += weights[i];
        }
    if (order.empty() || bounds.Area() <= 0)
        return rects;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return weights[a] > weights[b]; });
    const double scale = bounds.Area() / total;
    const auto area = [&](std::size_t at) { return weights[order[at]] * scale; };

    CTreemapRect free = bounds;
    for (std::size_t begin = 0; begin < order.size();) {
        const double side = std::min(free.width, free.height);
        // The row grows while its worst rectangle comes nearer to a square; areas fall, so
        // its first is its largest and its last its smallest.
        std::size_t end = begin + 1;
        double sum = area(begin);
        while (end < order.size() && Worst(sum + area(end), area(begin), area(end), side) <=
                                         Worst(sum, area(begin), area(end - 1), side)) {
            sum += area(end);
            ++end;
        }
        // The last row takes what is left, so that rounding leaves no gap at the far side.
        const bool last = end == order.size();
        const bool column = free.width >= free.height; // the row stands along the left side
        const double thickness =
            last ? (column ? free.width : free.height) : sum / (column ? free.height : free.width);
        double offset = 0;
        for (std::size_t at = begin; at < end; ++at) {
            const double length = at + 1 == end ? side - offset : area(at) / thickness;
            CTreemapRect& r = rects[order[at]];
            r = column ? CTreemapRect{free.x, free.y + offset, thickness, length}
                       : CTreemapRect{free.x + offset, free.y, length, thickness};
            offset += length;
        }
        if (column) {
            free.x += thickness;
            free.width -= thickness;
        } else {
            free.y += thickness;
            free.height -= thickness;
        }
        begin = end;
    }
    return rects;
}

namespace {

class CNestedLayout {
public:
    CNestedLayout(const CFolderFigures& figures, const CTreemapStyle& style)
        : m_figures(figures), m_style(style) {}

    void Folder(std::uint32_t f, const CTreemapRect& rect, int depth) {
        const bool header =
            rect.height >= 2 * m_style.header && rect.width >= m_style.headerMinWidth;
        m_cells.push_back({f, rect, depth, header});
        CTreemapRect inside{rect.x + m_style.margin, rect.y + m_style.margin,
                            rect.width - 2 * m_style.margin, rect.height - 2 * m_style.margin};
        if (header) {
            inside.y += m_style.header - m_style.margin;
            inside.height -= m_style.header - m_style.margin;
        }
        Children(f, inside, m_figures.WasteOf(f).ownWastedBytes, depth + 1);
    }

    void Children(std::uint32_t f, const CTreemapRect& inside, std::int64_t own, int depth) {
        if (inside.width < m_style.minSide || inside.height < m_style.minSide)
            return;
        const std::vector<std::uint32_t> children = m_figures.WastefulChildren(f);
        if (children.empty())
            return;
        std::vector<double> weights;
        weights.reserve(children.size() + 1);
        for (const std::uint32_t c : children)
            weights.push_back(static_cast<double>(m_figures.WasteOf(c).wastedBytes));
        weights.push_back(static_cast<double>(own));
        const std::vector<CTreemapRect> rects = SquarifiedLayout(weights, inside);
        for (std::size_t i = 0; i < children.size(); ++i)
            // Less than a pixel either way shows nothing.
            if (rects[i].width >= 1 && rects[i].height >= 1)
                Folder(children[i], rects[i], depth);
    }

    std::vector<CTreemapCell> Take() { return std::move(m_cells); }

private:
    const CFolderFigures& m_figures;
    const CTreemapStyle& m_style;
    std::vector<CTreemapCell> m_cells;
};

} // namespace

std::vector<CTreemapCell> LayoutFolders(const CFolderFigures& figures, std::uint32_t root,
                                        const CTreemapRect& bounds, const CTreemapStyle& style) {
    CNestedLayout layout(figures, style);
    if (root == CFolderFigures::kNone)
        layout.Children(root, bounds, 0, 0);
    else
        layout.Folder(root, bounds, 0);
    return layout.Take();
}
