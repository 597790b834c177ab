#pragma once

#include "TreemapLayout.h"

#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <vector>

class CFolderFigures;

// The treemap of wasted space: the folders holding it as nested rectangles, sized by their
// wasted bytes and coloured by the share of each folder that is waste, below a root folder
// (every search path's folder for CFolderFigures::kNone). Laid out and drawn again only when
// its size, root, figures, font or colours change; a paint shows the picture kept and outlines
// the chosen folder on it. A click names the folder under the pointer,
// a double-click asks to zoom into it; the tooltip tells its figures, and accessibility
// describes the folders wasting the most.
class CTreemapView : public QWidget {
    Q_OBJECT

public:
    explicit CTreemapView(const CFolderFigures& figures, QWidget* parent = nullptr);

    // Other figures of the same search's folders, which outlive the view or the next call: the
    // root and the selection stay.
    void SetFigures(const CFolderFigures& figures);
    std::uint32_t Root() const { return m_root; }
    void SetRoot(std::uint32_t folder);
    std::uint32_t Selected() const { return m_selected; }
    void SetSelected(std::uint32_t folder);

    // The layout at the widget's present size, parents before the folders inside them.
    const std::vector<CTreemapCell>& Cells() const;
    // The innermost folder under a point, or CFolderFigures::kNone.
    std::uint32_t FolderAt(QPointF point) const;
    // The figures of a folder as the tooltip gives them.
    QString ToolTipOf(std::uint32_t folder) const;

    QSize sizeHint() const override;

signals:
    void FolderClicked(std::uint32_t folder);
    void FolderDoubleClicked(std::uint32_t folder);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Describe();
    // The layout and the picture are made again at the next paint.
    void Invalidate();

    const CFolderFigures* m_figures;
    std::uint32_t m_root;
    std::uint32_t m_selected;
    mutable std::vector<CTreemapCell> m_cells;
    mutable QSize m_laidOutFor; // invalid when the layout must be made again
    QPixmap m_picture;          // the cells as drawn, null when they must be drawn again
};
