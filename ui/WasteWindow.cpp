/*
 * Builds the window and keeps its treemap and two tables in step over one set of figures, which
 * the window owns and the models and treemap only refer to. Clicks and key moves end in
 * SelectFolder or SelectPair, which mark the treemap and emit the records to select. Zooming goes
 * through ZoomInto and ZoomBack, which keep a stack of earlier roots and refresh the label and the
 * Back button through ShowZoom. Folders travel between the parts as plain numbers, so new figures
 * must number them as the old ones did.
 */
#include "WasteWindow.h"

#include "ControlText.h"
#include "FilePicker.h"
#include "FolderFigures.h"
#include "FolderPairModel.h"
#include "MessageBox.h"
#include "PathText.h"
#include "SizeText.h"
#include "TreemapPicture.h"
#include "TreemapView.h"
#include "WasteFolderModel.h"
#include "WasteStrings.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Widths from the header and from the widest texts a size or a count can have rather than
// from the rows: measuring a hundred thousand rows would cost more than the window's whole
// opening. The columns named stretch to share what is left.
void FitColumns(QTreeView& view, std::initializer_list<int> stretched,
                std::initializer_list<int> sizes) {
    // The view must have its model by now, since the header's column count and the titles come
    // from it.
    const QFontMetrics metrics = view.fontMetrics();
    const auto has = [](std::initializer_list<int> columns, int c) {
        return std::find(columns.begin(), columns.end(), c) != columns.end();
    };
    // The widest size is the wider of two sample texts, for 1023 bytes and for 1023 * 2^20 =
    // 1,072,693,248 bytes. Columns that are neither stretched nor sizes are taken as counts and
    // measured with seven digits.
    int widestSize = 0;
    for (const std::int64_t bytes : {std::int64_t(1023), std::int64_t(1023) << 20})
        widestSize = std::max(widestSize, metrics.horizontalAdvance(SizeText(bytes)));
    const int widestCount = metrics.horizontalAdvance(QString::number(9999999));
    QHeaderView& header = *view.header();
    // Otherwise the last column would take the spare width that is meant for the stretched ones.
    header.setStretchLastSection(false);
    for (int c = 0; c < header.count(); ++c) {
        if (has(stretched, c)) {
            header.setSectionResizeMode(c, QHeaderView::Stretch);
            continue;
        }
        const QString title = view.model()->headerData(c, Qt::Horizontal).toString();
        // The wider of sample and title counts, plus three average characters of room: a sample of
        // 60 pixels, a title of 80 and characters of 7 give 80 + 21 = 101.
        view.setColumnWidth(c, std::max(has(sizes, c) ? widestSize : widestCount,
                                        metrics.horizontalAdvance(title)) +
                                   3 * metrics.averageCharWidth());
    }
}

} // namespace

// The models are built from *m_figures, not from the parameter, which is empty once moved from.
// This relies on m_figures being declared before them in the class, as members are initialised in
// that order.
CWasteWindow::CWasteWindow(std::unique_ptr<const CFolderFigures> figures, const QString& asOf,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), m_figures(std::move(figures)),
      m_folderModel(std::make_unique<CWasteFolderModel>(*m_figures)),
      m_pairModel(std::make_unique<CFolderPairModel>(*m_figures)) {
    setWindowTitle(ControlText::FromTemplate(res::kWasteWindowTitle));

    m_summary = new QLabel(this);
    // Plain text keeps Qt from guessing at markup; in the label below, a folder name may hold
    // characters such as & that rich text would interpret.
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);

    m_back = new QPushButton(ControlText::FromTemplate(res::kWasteBackText), this);
    // The accessible name goes without the access key's marker, which belongs to the visible text
    // only.
    m_back->setAccessibleName(ControlText::WithoutAccessKey(m_back->text()));
    m_showing = new QLabel(this);
    m_showing->setTextFormat(Qt::PlainText);
    auto* save = new QPushButton(ControlText::FromTemplate(res::kWasteSavePictureText), this);
    save->setAccessibleName(ControlText::WithoutAccessKey(save->text()));
    auto* bar = new QHBoxLayout;
    bar->addWidget(m_back);
    bar->addWidget(m_showing, 1);
    bar->addWidget(save);

    m_treemap = new CTreemapView(*m_figures, this);
    // Made without a parent: adding the splitters to each other and to the layout hands them to
    // this window, which then deletes them.
    auto* tables = new QSplitter(Qt::Vertical);
    tables->addWidget(MakeTable(m_folderTable, res::kWasteFoldersName));
    tables->addWidget(MakeTable(m_pairTable, res::kWastePairsName));
    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(m_treemap);
    split->addWidget(tables);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    // The tables' paths want room from the start; their size hints would give them little.
    split->setSizes({560, 640});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addLayout(bar);
    layout->addWidget(split, 1);

    InitTables();
    connect(m_treemap, &CTreemapView::FolderClicked, this, &CWasteWindow::SelectFolder);
    connect(m_treemap, &CTreemapView::FolderDoubleClicked, this, &CWasteWindow::ZoomInto);
    connect(m_back, &QPushButton::clicked, this, &CWasteWindow::ZoomBack);
    // The shortcut works wherever the focus is in this window and stays active while the Back
    // button is disabled, so ZoomBack itself has to cope with an empty stack.
    auto* back = new QShortcut(QKeySequence(Qt::Key_Backspace), this);
    connect(back, &QShortcut::activated, this, &CWasteWindow::ZoomBack);
    connect(save, &QPushButton::clicked, this, &CWasteWindow::OnSavePicture);
    // Both fill widgets made above and ShowZoom also reads the treemap's root, so they come after
    // the building is done.
    ShowSummary(asOf);
    ShowZoom();
    resize(1200, 720);
}

// Defined here, where the figures and both models are complete types; the header only declares
// them, and unique_ptr needs the full type to delete.
CWasteWindow::~CWasteWindow() = default;

void CWasteWindow::SetFigures(std::unique_ptr<const CFolderFigures> figures, const QString& asOf) {
    // The models and the treemap let go of the old figures before they go.
    m_folderModel->SetFigures(*figures);
    m_pairModel->SetFigures(*figures);
    m_treemap->SetFigures(*figures);
    // The new figures must be in place before the loop below, which asks them for the waste of the
    // current root. With the stack {kNone, 4} and root 9, if neither 9 nor 4 holds waste any more,
    // two steps back lead to kNone, where the loop ends.
    m_figures = std::move(figures);
    // Out of the folders zoomed into that hold no wasted space any more.
    while (m_treemap->Root() != CFolderFigures::kNone &&
           m_figures->WasteOf(m_treemap->Root()).wastedBytes == 0 && !m_zoomedFrom.empty())
        ZoomBack();
    // The model's reset has cleared the table's mark while the treemap still knows its folder, so
    // the treemap is the source from which the row is found again, often at another rank.
    const std::uint32_t selected = m_treemap->Selected();
    if (selected != CFolderFigures::kNone) {
        const int row = m_folderModel->RowOf(selected);
        if (row < 0)
            m_treemap->SetSelected(CFolderFigures::kNone);
        else // marked again, but not made current: that would select its rows anew
            m_folderTable->selectionModel()->select(m_folderModel->index(row, 0),
                                                    QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    }
    ShowSummary(asOf);
}

void CWasteWindow::ShowSummary(const QString& asOf) {
    // Each arg() fills the lowest place marker left. The caller's text goes in last, so a percent
    // sign and digit within it cannot be taken for the marker of a later value.
    m_summary->setText(ControlText::FromTemplate(res::kWasteSummaryText)
                           .arg(SizeText(m_figures->WastedBytes()))
                           .arg(m_figures->Ranked().size())
                           .arg(m_figures->Pairs().size())
                           .arg(m_figures->FullCopies())
                           .arg(asOf));
}

// Sets the caller's pointer through the reference and returns the box around label and view. The
// box has no parent yet; the caller must put it in a splitter or layout that takes ownership.
QWidget* CWasteWindow::MakeTable(QTreeView*& view, std::string_view name) {
    auto* box = new QWidget;
    auto* label = new QLabel(ControlText::FromTemplate(name), box);
    view = new QTreeView(box);
    view->setAccessibleName(ControlText::FromTemplate(name));
    view->setRootIsDecorated(false);
    // Spares the view from measuring every row, which matters with very many folders; it holds
    // only while all rows are equally high.
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    // A path keeps its start and its last folder.
    view->setTextElideMode(Qt::ElideMiddle);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // An access key in the label's text then moves the focus to the table.
    label->setBuddy(view);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(view, 1);
    return box;
}

void CWasteWindow::InitTables() {
    // Models come first: setModel gives each view the selection model that the connections below
    // attach to, and FitColumns reads the headers.
    m_folderTable->setModel(m_folderModel.get());
    m_pairTable->setModel(m_pairModel.get());
    FitColumns(*m_folderTable, {CWasteFolderModel::ColumnFolder},
               {CWasteFolderModel::ColumnWasted, CWasteFolderModel::ColumnSize});
    FitColumns(*m_pairTable, {CFolderPairModel::ColumnFolder, CFolderPairModel::ColumnOtherFolder},
               {CFolderPairModel::ColumnShared});

    // A click chooses a row; so do the arrow keys, which move the current row with no click.
    // A press moves it too, before its click: that one is left to the click.
    const auto byKeys = [] { return !(QGuiApplication::mouseButtons() & Qt::LeftButton); };
    connect(m_folderTable, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        SelectFolder(m_folderModel->FolderAt(index.row()));
    });
    connect(m_folderTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, byKeys](const QModelIndex& index) {
                // The index is invalid when the table is left with no current row, and FolderAt
                // must not be asked for that.
                if (index.isValid() && byKeys())
                    SelectFolder(m_folderModel->FolderAt(index.row()));
            });
    connect(m_folderTable, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { ZoomInto(m_folderModel->FolderAt(index.row())); });
    connect(m_pairTable, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { SelectPair(index.row()); });
    connect(m_pairTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, byKeys](const QModelIndex& index) {
                if (index.isValid() && byKeys())
                    SelectPair(index.row());
            });
    // A pair's duplicates to free lie in its second folder.
    connect(m_pairTable, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        ZoomInto(m_figures->Pairs()[static_cast<std::size_t>(index.row())].b.folder);
    });
}

void CWasteWindow::SelectFolder(std::uint32_t folder) {
    m_treemap->SetSelected(folder);
    // A folder without a row is still marked in the treemap and its records are still emitted;
    // only the table stays as it was.
    if (const int row = m_folderModel->RowOf(folder); row >= 0) {
        const QModelIndex index = m_folderModel->index(row, 0);
        // Setting the current index emits currentRowChanged, whose handler may call this method
        // again. By then the current row equals this one, so the test ends the recursion.
        if (m_folderTable->currentIndex().row() != row)
            m_folderTable->selectionModel()->setCurrentIndex(
                index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_folderTable->scrollTo(index);
    }
    emit RecordsToSelect(m_figures->RecordsBelow(folder));
}

void CWasteWindow::SelectPair(int row) {
    // The row is used directly as the position in Pairs(), so the pair table must list the pairs
    // in that same order. The folder table's row is left alone.
    m_treemap->SetSelected(m_figures->Pairs()[static_cast<std::size_t>(row)].b.folder);
    emit RecordsToSelect(m_figures->RecordsOfPair(static_cast<std::size_t>(row)));
}

void CWasteWindow::ZoomInto(std::uint32_t folder) {
    // Pushing the same root again would cost the user a press of Back that changes nothing.
    if (folder == m_treemap->Root())
        return;
    // The first zoom pushes kNone, the root that stands for all search paths, so the last step
    // back leads to the whole picture.
    m_zoomedFrom.push_back(m_treemap->Root());
    m_treemap->SetRoot(folder);
    ShowZoom();
}

void CWasteWindow::ZoomBack() {
    if (m_zoomedFrom.empty())
        return;
    // The root is read before it is popped, and ShowZoom comes last because it judges the Back
    // button by what is left on the stack.
    m_treemap->SetRoot(m_zoomedFrom.back());
    m_zoomedFrom.pop_back();
    ShowZoom();
}

void CWasteWindow::ShowZoom() {
    const std::uint32_t root = m_treemap->Root();
    m_showing->setText(root == CFolderFigures::kNone
                           ? ControlText::FromTemplate(res::kWasteShowingAllText)
                           : platform::PathText::ToDisplay(m_figures->PathOf(root)));
    m_back->setEnabled(!m_zoomedFrom.empty());
}

void CWasteWindow::OnSavePicture() {
    const QString title = ControlText::FromTemplate(res::kSavePictureTitle);
    const QString path = platform::SaveFilePicker::Pick(
        this, title, ControlText::FromTemplate(res::kSavePictureFilters));
    // No path means nothing was picked, so the method ends without a message.
    if (path.isEmpty())
        return;
    const auto showError = [&](const QString& text) {
        platform::MessageBox::Show(this, {text, title, platform::MessageBox::Icon::Error});
    };
    // The format follows from the file name alone; a name that gives none is reported before
    // anything is drawn or written.
    const std::optional<PictureFormat> format = PictureFormatOfName(path);
    if (!format) {
        showError(ControlText::FromTemplate(res::kSavePictureUnknownText));
        return;
    }
    // As shown; a treemap the splitter has folded away at the size it would have.
    const QSize size = m_treemap->size().isEmpty() ? m_treemap->sizeHint() : m_treemap->size();
    const QString reason =
        SaveTreemapPicture(*m_figures, m_treemap->Root(), size, m_treemap->font(), *format, path);
    // An empty reason stands for success, which is not announced; otherwise the message names the
    // path and gives the reason on a line of its own.
    if (!reason.isEmpty())
        showError(ControlText::FromTemplate(res::kSavePictureFailedText) + QLatin1Char(' ') + path +
                  QLatin1String(":\n") + reason);
}
