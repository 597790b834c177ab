/*
 * Serves the ranked folders of a set of figures to a Qt view as a flat, read-only table. It holds
 * a pointer to figures owned elsewhere and an index from folder number back to row, so lookups go
 * both ways without a search. The index is true only for the figures it was built from, so the
 * constructor and SetFigures each rebuild it after setting the pointer.
 */
#include "WasteFolderModel.h"

#include "ControlText.h"
#include "FolderFigures.h"
#include "PathText.h"
#include "SizeText.h"
#include "WasteShare.h"
#include "WasteStrings.h"

CWasteFolderModel::CWasteFolderModel(const CFolderFigures& figures, QObject* parent)
    : QAbstractTableModel(parent), m_figures(&figures) {
    IndexRows();
}

void CWasteFolderModel::SetFigures(const CFolderFigures& figures) {
    // Pointer and index change together inside the reset, so no view reads a row of the new
    // figures through the old index. The reset also drops the view's selection.
    beginResetModel();
    m_figures = &figures;
    IndexRows();
    endResetModel();
}

void CWasteFolderModel::IndexRows() {
    // With six folders ranked {5, 2}, entry 5 becomes 0, entry 2 becomes 1 and the other four stay
    // -1.
    m_rowOf.assign(m_figures->FolderCount(), -1);
    for (std::size_t row = 0; row < m_figures->Ranked().size(); ++row)
        m_rowOf[m_figures->Ranked()[row]] = static_cast<int>(row);
}

int CWasteFolderModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_figures->Ranked().size());
}

int CWasteFolderModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

std::uint32_t CWasteFolderModel::FolderAt(int row) const {
    return m_figures->Ranked()[static_cast<std::size_t>(row)];
}

int CWasteFolderModel::RowOf(std::uint32_t folder) const {
    return folder < m_rowOf.size() ? m_rowOf[folder] : -1;
}

QVariant CWasteFolderModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    // FolderAt does not check its row, so the range test above has to come first.
    const std::uint32_t f = FolderAt(index.row());
    if (role == FolderRole)
        return f;
    if (role == Qt::TextAlignmentRole)
        return index.column() == ColumnFolder ? QVariant()
                                              : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // The tooltip repeats the cell's text, which lets a path the column cuts short be read whole.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const CFolderWaste& waste = m_figures->WasteOf(f);
    const std::int64_t bytes = m_figures->Tree()[f].bytesBelow;
    switch (index.column()) {
    case ColumnFolder:
        return platform::PathText::ToDisplay(std::string(m_figures->PathOf(f)));
    case ColumnWasted:
        return SizeText(waste.wastedBytes);
    case ColumnShare:
        return QString::fromStdString(WasteShareText(waste.wastedBytes, bytes));
    case ColumnDuplicates:
        return QString::number(waste.duplicates);
    default:
        return SizeText(bytes);
    }
}

QVariant CWasteFolderModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return {};
    return ControlText::FromTemplate(res::kWasteFolderColumns[section]);
}
