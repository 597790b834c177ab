/*
 * Shows the treemap from two caches, the cell layout and a pixmap of it, and turns pointer
 * positions back into folders. Setters only drop the caches; the layout is made again by whichever
 * asks first, a paint or a hit test, so both work on the same cells. Clicks and double-clicks are
 * only reported: selection and root change when the owner calls the setters. The accessible
 * description is built apart from the layout, straight from the figures.
 */
#include "TreemapView.h"

#include "ControlText.h"
#include "FolderFigures.h"
#include "PathText.h"
#include "SizeText.h"
#include "TreemapPainter.h"
#include "WasteShare.h"
#include "WasteStrings.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

// The folders the accessible description names.
constexpr std::size_t kDescribedFolders = 5;

} // namespace

CTreemapView::CTreemapView(const CFolderFigures& figures, QWidget* parent)
    : QWidget(parent), m_figures(&figures), m_root(CFolderFigures::kNone),
      m_selected(CFolderFigures::kNone) {
    setAccessibleName(ControlText::FromTemplate(res::kWasteTreemapName));
    setFocusPolicy(Qt::StrongFocus);
    // Qt then doesn't clear the background before a paint, so paintEvent must cover the whole
    // widget; the picture's base fill does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Describe();
}

// The pointer changes first because Describe reads the new figures at once, while the layout waits
// until it is next needed.
void CTreemapView::SetFigures(const CFolderFigures& figures) {
    m_figures = &figures;
    Invalidate();
    Describe();
}

void CTreemapView::SetRoot(std::uint32_t folder) {
    m_root = folder;
    Invalidate();
    Describe();
}

// A default QSize is -1 by -1, which no widget's size equals, so the next call of Cells lays out
// again.
void CTreemapView::Invalidate() {
    m_laidOutFor = {};
    m_picture = {};
    update();
}

// The outline is drawn over the kept picture, not into it, so a new selection costs a repaint but
// no layout. A folder without a cell is accepted and simply gets no outline.
void CTreemapView::SetSelected(std::uint32_t folder) {
    m_selected = folder;
    update();
}

// A resize needs no call of Invalidate, since the size is compared here. The returned reference is
// to the cache, whose contents are replaced by the next layout.
const std::vector<CTreemapCell>& CTreemapView::Cells() const {
    if (m_laidOutFor != size()) {
        m_cells = LayoutFolders(*m_figures, m_root, {0, 0, double(width()), double(height())},
                                TreemapStyleFor(QFontMetricsF(font())));
        m_laidOutFor = size();
    }
    return m_cells;
}

std::uint32_t CTreemapView::FolderAt(QPointF point) const {
    const std::vector<CTreemapCell>& cells = Cells();
    // The folders inside a folder come after it: the last cell holding the point is the
    // innermost.
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell)
        if (cell->rect.Contains(point.x(), point.y()))
            return cell->folder;
    return CFolderFigures::kNone;
}

// Needs a real folder, as it indexes the tree with it; event() filters out kNone before calling.
QString CTreemapView::ToolTipOf(std::uint32_t folder) const {
    const CFolderWaste& waste = m_figures->WasteOf(folder);
    const CFolderTree::Folder& tree = m_figures->Tree()[folder];
    return ControlText::FromTemplate(res::kWasteTreemapTip)
        .arg(platform::PathText::ToDisplay(m_figures->PathOf(folder)), SizeText(waste.wastedBytes),
             SizeText(tree.bytesBelow),
             QString::fromStdString(WasteShareText(waste.wastedBytes, tree.bytesBelow)))
        .arg(waste.duplicates)
        .arg(tree.FilesBelow());
}

// Must run again whenever the root or the figures change, as it reads both.
void CTreemapView::Describe() {
    // Below a folder that holds its waste in one folder only, that folder says nothing more:
    // the description goes down to where the waste divides.
    std::vector<std::uint32_t> shown = m_figures->WastefulChildren(m_root);
    // For example, if A holds only B, and B holds C and D, the list goes from A to B to C and D.
    // The second condition stops at a folder with no wasteful children, so the walk never turns a
    // found folder into an empty list.
    while (shown.size() == 1 && !m_figures->WastefulChildren(shown.front()).empty())
        shown = m_figures->WastefulChildren(shown.front());
    if (shown.empty()) {
        setAccessibleDescription(ControlText::FromTemplate(res::kWasteTreemapNothingText));
        return;
    }
    QStringList folders;
    for (std::size_t i = 0; i < shown.size() && i < kDescribedFolders; ++i) {
        const std::uint32_t f = shown[i];
        const CFolderWaste& waste = m_figures->WasteOf(f);
        folders << ControlText::FromTemplate(res::kWasteTreemapFolderText)
                       .arg(platform::PathText::ToDisplay(m_figures->PathOf(f)),
                            SizeText(waste.wastedBytes),
                            QString::fromStdString(WasteShareText(
                                waste.wastedBytes, m_figures->Tree()[f].bytesBelow)));
    }
    setAccessibleDescription(ControlText::FromTemplate(res::kWasteTreemapDescription)
                                 .arg(folders.join(QStringLiteral("; "))));
}

QSize CTreemapView::sizeHint() const {
    return {640, 480};
}

bool CTreemapView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const std::uint32_t folder = FolderAt(help->pos());
        if (folder == CFolderFigures::kNone)
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), ToolTipOf(folder), this);
        return true;
    }
    return QWidget::event(event);
}

void CTreemapView::changeEvent(QEvent* event) {
    // The font sets the strips' height, the palette the background.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        Invalidate();
    QWidget::changeEvent(event);
}

void CTreemapView::paintEvent(QPaintEvent*) {
    const std::vector<CTreemapCell>& cells = Cells();
    const qreal ratio = devicePixelRatioF();
    // The pixmap is sized in device pixels: 640 by 480 at a ratio of 1.5 gives 960 by 720. Moving
    // to a screen with another ratio therefore redraws the picture, while the cells, kept in
    // widget coordinates, still hold.
    if (m_picture.isNull() || m_picture.size() != size() * ratio) {
        m_picture = QPixmap(size() * ratio);
        m_picture.setDevicePixelRatio(ratio);
        QPainter painter(&m_picture);
        painter.setFont(font());
        painter.fillRect(rect(), palette().base());
        PaintTreemap(painter, *m_figures, cells);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
    const auto chosen = std::find_if(cells.begin(), cells.end(), [this](const CTreemapCell& c) {
        return c.folder == m_selected;
    });
    if (chosen != cells.end())
        OutlineTreemapCell(painter, chosen->rect, palette().highlight().color());
}

// Other buttons go to the base class, which ignores the press so that the parent can have it.
void CTreemapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    if (const std::uint32_t folder = FolderAt(event->position()); folder != CFolderFigures::kNone)
        emit FolderClicked(folder);
}

// Qt delivers the first press of a double-click as an ordinary one, so FolderClicked has already
// been emitted when this runs. The second press arrives only here and emits no further click.
void CTreemapView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    if (const std::uint32_t folder = FolderAt(event->position()); folder != CFolderFigures::kNone)
        emit FolderDoubleClicked(folder);
}
