#pragma once

#include <QAbstractTableModel>

class CFolderFigures;

// The pairs of folders that copy each other, the most shared first. A pair's shared bytes and
// files are those of its second folder that have a copy in its first: what removing them from
// the second would free; its tooltip tells both ways.
class CFolderPairModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        ColumnFolder,
        ColumnOtherFolder,
        ColumnFullCopy,
        ColumnShared,
        ColumnSharedFiles,
        ColumnCount
    };

    explicit CFolderPairModel(const CFolderFigures& figures, QObject* parent = nullptr);
    // The rows of other figures, which outlive the model or the next call.
    void SetFigures(const CFolderFigures& figures);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString ToolTip(int row) const;

    const CFolderFigures* m_figures;
};
