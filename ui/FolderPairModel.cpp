/*
 * Serves a flat, read-only table of folder pairs straight from a CFolderFigures that the model
 * points to and does not own. Row r is entry r of Pairs(), so the rows keep the figures' own
 * order, and each text is made anew when a view asks for it. SetFigures swaps the pointer inside a
 * model reset, after which attached views ask again through rowCount and data.
 */
#include "FolderPairModel.h"

#include "ControlText.h"
#include "FolderFigures.h"
#include "PathText.h"
#include "SizeText.h"
#include "WasteStrings.h"

namespace {} // namespace

CFolderPairModel::CFolderPairModel(const CFolderFigures& figures, QObject* parent)
    : QAbstractTableModel(parent), m_figures(&figures) {}

void CFolderPairModel::SetFigures(const CFolderFigures& figures) {
    beginResetModel();
    // The swap sits between the two reset calls so that views drop their old rows and selection
    // instead of applying them to other pairs.
    m_figures = &figures;
    endResetModel();
}

int CFolderPairModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and a table's cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_figures->Pairs().size());
}

int CFolderPairModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString CFolderPairModel::ToolTip(int row) const {
    const CFolderPair& pair = m_figures->Pairs()[static_cast<std::size_t>(row)];
    const CFolderTree::Folder& a = m_figures->Tree()[pair.a.folder];
    const CFolderTree::Folder& b = m_figures->Tree()[pair.b.folder];
    return ControlText::FromTemplate(res::kWastePairTip)
        .arg(platform::PathText::ToDisplay(std::string(m_figures->PathOf(pair.a.folder))))
        .arg(pair.a.sharedFiles)
        .arg(a.FilesBelow())
        .arg(SizeText(pair.a.sharedBytes))
        .arg(platform::PathText::ToDisplay(std::string(m_figures->PathOf(pair.b.folder))))
        .arg(pair.b.sharedFiles)
        .arg(b.FilesBelow())
        .arg(SizeText(pair.b.sharedBytes));
}

QVariant CFolderPairModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    // Relies on the enum's order: ColumnShared and ColumnSharedFiles come last and go right, while
    // the columns before them keep the view's own alignment.
    if (role == Qt::TextAlignmentRole)
        return index.column() >= ColumnShared ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                              : QVariant();
    if (role == Qt::ToolTipRole)
        return ToolTip(index.row());
    if (role != Qt::DisplayRole)
        return {};
    const CFolderPair& pair = m_figures->Pairs()[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case ColumnFolder:
        return platform::PathText::ToDisplay(std::string(m_figures->PathOf(pair.a.folder)));
    case ColumnOtherFolder:
        return platform::PathText::ToDisplay(std::string(m_figures->PathOf(pair.b.folder)));
    case ColumnFullCopy:
        return ControlText::FromTemplate(pair.fullCopy ? res::kWasteFullCopyText
                                                       : res::kWastePartialCopyText);
    case ColumnShared:
        return SizeText(pair.b.sharedBytes);
    // Just ColumnSharedFiles gets here, as the check at the top turns away ColumnCount and above.
    default:
        return QString::number(pair.b.sharedFiles);
    }
}

QVariant CFolderPairModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return {};
    return ControlText::FromTemplate(res::kWastePairColumns[section]);
}
