#pragma once

#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class CFolderFigures;
class CFolderPairModel;
class CTreemapView;
class CWasteFolderModel;
class QLabel;
class QPushButton;
class QTreeView;

// Where the wasted space lies, in a window of its own beside the main one: the treemap, the
// folders ranked by wasted space and the pairs of folders that copy each other, from figures
// taken once. A click on a rectangle or a row asks for that folder's (or pair's) duplicates to
// be selected; a double-click zooms into the folder, Back or Backspace zooms out again; Save
// Picture writes the treemap as shown, as PNG or SVG.
class CWasteWindow : public QWidget {
    Q_OBJECT

public:
    // `asOf` is when the figures were taken, as the summary tells it.
    CWasteWindow(std::unique_ptr<const CFolderFigures> figures, const QString& asOf,
                 QWidget* parent = nullptr);
    ~CWasteWindow() override;

    // Figures taken anew from the same search, after rows went: the zoom and the chosen folder
    // stay where they still hold wasted space.
    void SetFigures(std::unique_ptr<const CFolderFigures> figures, const QString& asOf);

    const CFolderFigures& Figures() const { return *m_figures; }
    CTreemapView* Treemap() const { return m_treemap; }
    QTreeView* FolderTable() const { return m_folderTable; }
    QTreeView* PairTable() const { return m_pairTable; }
    QPushButton* BackButton() const { return m_back; }
    QLabel* ShowingLabel() const { return m_showing; }
    QLabel* SummaryLabel() const { return m_summary; }

    // The treemap shows the folders below this one; the one shown before is kept for Back.
    void ZoomInto(std::uint32_t folder);
    // Back to the folder shown before; nothing when the treemap shows every search path.
    void ZoomBack();
    void OnSavePicture();

signals:
    // The records of the duplicates of the folder or pair chosen, for the result list.
    void RecordsToSelect(const std::vector<int>& records);

private:
    QWidget* MakeTable(QTreeView*& view, std::string_view name);
    void InitTables();
    void SelectFolder(std::uint32_t folder);
    void SelectPair(int row);
    void ShowZoom();
    void ShowSummary(const QString& asOf);

    std::unique_ptr<const CFolderFigures> m_figures;
    std::unique_ptr<CWasteFolderModel> m_folderModel;
    std::unique_ptr<CFolderPairModel> m_pairModel;
    CTreemapView* m_treemap = nullptr;
    QTreeView* m_folderTable = nullptr;
    QTreeView* m_pairTable = nullptr;
    QPushButton* m_back = nullptr;
    QLabel* m_showing = nullptr;
    QLabel* m_summary = nullptr;
    std::vector<std::uint32_t> m_zoomedFrom; // the roots shown before, the last one latest
};
