#pragma once

#include <QAbstractTableModel>

#include <cstdint>
#include <vector>

class CFolderFigures;

// The folders that hold wasted space, the most first: one row per folder, its texts made when
// the view asks for them.
class CWasteFolderModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        ColumnFolder,
        ColumnWasted,
        ColumnShare,
        ColumnDuplicates,
        ColumnSize,
        ColumnCount
    };
    // The folder a row stands for, as the view's item data.
    static constexpr int FolderRole = Qt::UserRole;

    explicit CWasteFolderModel(const CFolderFigures& figures, QObject* parent = nullptr);
    // The rows of other figures, which outlive the model or the next call.
    void SetFigures(const CFolderFigures& figures);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    std::uint32_t FolderAt(int row) const;
    // The row of a folder, or -1 when it holds no wasted space.
    int RowOf(std::uint32_t folder) const;

private:
    void IndexRows();

    const CFolderFigures* m_figures;
    std::vector<int> m_rowOf; // per folder
};
