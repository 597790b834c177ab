#include "SearchDlg.h"

#include "AboutDlg.h"
#include "AddPathDlg.h"
#include "AppIcon.h"
#include "CLabelProgressCtrl.h"
#include "ControlText.h"
#include "CoreTexts.h"
#include "DesktopNotice.h"
#include "GroupWindow.h"
#include "ListColumns.h"
#include "MessageBox.h"
#include "MiddleElideDelegate.h"
#include "PathOverlap.h"
#include "PathText.h"
#include "PopupMenu.h"
#include "ResourceIds.h"
#include "SearchFlags.h"
#include "SearchLayout.h"
#include "SearchOptions.h"
#include "SearchPathCheck.h"
#include "Strings.h"
#include "WasteWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTreeView>

namespace {

// The main dialog binds its progress control to the text progress control.
QWidget* CreateBoundControl(const res::ControlTemplate& control, QWidget* parent) {
    if (control.id == res::IDC_SEARCH_PROGRESS)
        return new CLabelProgressCtrl(parent);
    return nullptr;
}

// Row data: the index of the entry of m_saSearchPaths that the row shows.
constexpr int kEntryRole = Qt::UserRole;

// The search's helper threads run this much nicer than the window's: painting hands parts of
// its work to threads of its own and waits for them, and with every processor reading, a
// helper at the same priority would hold a paint up for whole time slices.
constexpr int kSearchHelperNice = 5;

// The handler of each command of the window menu and of menus 130 and 131.
struct CommandHandler {
    int command;
    void (CSearchDlg::*handler)();
};

constexpr CommandHandler kCommandHandlers[] = {
    {res::IDM_ABOUTBOX, &CSearchDlg::OnAbout},
    {res::IDM_OPTIONS, &CSearchDlg::OnOptions},
    {res::IDM_OPEN_RESULTS, &CSearchDlg::OnOpenResults},
    {res::IDM_SAVE_RESULTS, &CSearchDlg::OnSaveResults},
    {res::IDM_GROUPS, &CSearchDlg::OnGroups},
    {res::IDM_WASTED_SPACE, &CSearchDlg::OnWastedSpace},
    {res::ID_PATHS_ADD, &CSearchDlg::OnAddPath},
    {res::ID_PATHS_REMOVE_SELECTED, &CSearchDlg::OnRemoveSelectedPaths},
    {res::ID_PATHS_REMOVE_ALL, &CSearchDlg::OnRemoveAllPaths},
};

} // namespace

CSearchDlg::CSearchDlg(QWidget* parent)
    : CTemplateDialog(res::kSearchTemplate, parent, CreateBoundControl), m_hIcon(res::AppIcon()),
      m_resultModel(m_core), m_reporter(m_resultModel), m_core(m_reporter) {
    m_listPaths = DlgItem<QTreeView>(res::IDC_SEARCH_PATH_LIST);
    m_listResults = DlgItem<QTreeView>(res::IDC_SEARCH_RESULT_LIST);
    m_progress = DlgItem<CLabelProgressCtrl>(res::IDC_SEARCH_PROGRESS);
    OnInitDialog();
}

CSearchDlg::~CSearchDlg() = default;

void CSearchDlg::OnInitDialog() {
    InitWindowMenu();
    setWindowIcon(m_hIcon);

    g_bSearchActive = 0;
    g_bStopRequested = 0;
    m_core.m_bFastCrc = 0;
    m_core.m_bIncludeEmptyFiles = 0;
    m_core.m_nHelperNice = kSearchHelperNice;
    m_core.m_protected = CSearchOptions::Load().ToProtected();

    InitProgress();
    InitPathList();
    InitResultList();
    InitRunHandlers();

    ApplyRunState(RunState::Idle);
    RecordLayout();
    ApplyLayout();
    SetMinimumWindowSize(CSearchLayout::kMinimumWindowSize);
    // The first control in tab order has the focus when the window opens.
    GetDlgItem(res::IDC_SEARCH_ADD_PATH)->setFocus();
}

void CSearchDlg::InitWindowMenu() {
    // Window managers keep their window menu to themselves, so ours opens on a right-click on
    // the dialog's background: About at the top, a separator, the window-wide commands, a
    // separator, then Close.
    m_windowMenu = new QMenu(this);
    m_windowMenu->setToolTipsVisible(true);
    m_aboutAction = m_windowMenu->addAction(ControlText::FromTemplate(res::kAboutMenuText));
    m_aboutAction->setData(res::IDM_ABOUTBOX);
    m_windowMenu->addSeparator();
    m_optionsAction = m_windowMenu->addAction(ControlText::FromTemplate(res::kOptionsMenuText));
    m_optionsAction->setData(res::IDM_OPTIONS);
    m_openResultsAction =
        m_windowMenu->addAction(ControlText::FromTemplate(res::kOpenResultsMenuText));
    m_openResultsAction->setData(res::IDM_OPEN_RESULTS);
    m_saveResultsAction =
        m_windowMenu->addAction(ControlText::FromTemplate(res::kSaveResultsMenuText));
    m_saveResultsAction->setData(res::IDM_SAVE_RESULTS);
    m_groupsAction = m_windowMenu->addAction(ControlText::FromTemplate(res::kGroupsMenuText));
    m_groupsAction->setData(res::IDM_GROUPS);
    m_wastedSpaceAction =
        m_windowMenu->addAction(ControlText::FromTemplate(res::kWastedSpaceMenuText));
    m_wastedSpaceAction->setData(res::IDM_WASTED_SPACE);
    m_windowMenu->addSeparator();
    m_closeAction = m_windowMenu->addAction(ControlText::FromTemplate(res::kCloseMenuText));
    connect(m_windowMenu, &QMenu::triggered, this,
            [this](const QAction* action) { OnCommand(action->data().toInt()); });
    // Close is the window's own command, not one of ours.
    connect(m_closeAction, &QAction::triggered, this, &QWidget::close);
    // Alt+Space opens it where the window manager's own would open: at the window's top left.
    auto* menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(menuKey, &QShortcut::activated, this,
            [this] { m_windowMenu->exec(mapToGlobal(QPoint(0, 0))); });
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &CSearchDlg::OnAbout);
}

void CSearchDlg::InitProgress() {
    m_progress->AddStaticEdge();
    m_progress->SetRange32(0, 100);
    m_progress->SetPos(0);
    m_progress->SetWindowText(StatusReady());
    m_progress->ShowLabel(true);
}

void CSearchDlg::InitPathList() {
    m_pathModel.setColumnCount(int(res::kPathColumns.size()));
    for (int c = 0; c < int(res::kPathColumns.size()); ++c)
        m_pathModel.setHeaderData(c, Qt::Horizontal,
                                  ControlText::FromTemplate(res::kPathColumns[size_t(c)].header));
    m_listPaths->setModel(&m_pathModel);
    m_listPaths->setAccessibleName(ControlText::FromTemplate(res::kPathColumns[0].header));
    for (int c = 0; c < int(res::kPathColumns.size()); ++c)
        m_listPaths->setColumnWidth(c, res::kPathColumns[size_t(c)].width);
    m_listPaths->setContextMenuPolicy(Qt::CustomContextMenu);
    setAcceptDrops(true);
    connect(m_listPaths, &QWidget::customContextMenuRequested, this,
            &CSearchDlg::OnPathsRightClick);
    connect(DlgItem<QPushButton>(res::IDC_SEARCH_ADD_PATH), &QPushButton::clicked, this,
            &CSearchDlg::OnAddPath);
}

void CSearchDlg::InitResultList() {
    m_listResults->setModel(&m_resultModel);
    m_listResults->setAccessibleName(ControlText::FromTemplate(res::kResultListName));
    for (int c = 0; c < CResultListModel::ColumnCount; ++c)
        m_listResults->setColumnWidth(c, CResultListModel::ColumnWidth(c));
    // The headers are not buttons: the rows are ordered from the list's menu.
    m_listResults->header()->setSectionsClickable(false);
    m_listResults->header()->setSortIndicatorShown(false);
    auto* paths = new CMiddleElideDelegate(m_listResults);
    m_listResults->setItemDelegateForColumn(CResultListModel::ColumnOriginal, paths);
    m_listResults->setItemDelegateForColumn(CResultListModel::ColumnDuplicate, paths);
    m_results = new CResultList(m_core, m_resultModel, *m_listResults, *m_progress, *this);
    connect(m_results, &CResultList::DeleteAllConfirmed, this, &CSearchDlg::OnDeleteAll);
    connect(m_results, &CResultList::FreeingConfirmed, this, &CSearchDlg::OnFreeCopies);
    connect(m_results, &CResultList::ShowGroupRequested, this, &CSearchDlg::OnShowGroup);
    connect(m_results, &CResultList::RowsRemoved, this, &CSearchDlg::GroupsChanged);
    connect(&m_resultModel, &CResultListModel::RowsDropped, this, [this] {
        m_wasteWindowBehind = m_wasteWindow != nullptr;
        // The records are the worker's while it runs: the figures wait for its end.
        if (m_runState == RunState::Idle)
            RefreshWasteWindow();
    });
}

void CSearchDlg::ApplyRunState(RunState state) {
    m_runState = state;
    const bool idle = state == RunState::Idle;
    GetDlgItem(res::IDC_SEARCH_ADD_PATH)->setEnabled(idle);

    auto* start = DlgItem<QPushButton>(res::IDC_SEARCH_START);
    const bool rows = state == RunState::DeletingAll || state == RunState::Freeing;
    start->setEnabled(!rows && state != RunState::Opening);
    std::string_view startText = res::kStartSearchText;
    if (state == RunState::Searching)
        startText = res::kStopSearchText;
    else if (state == RunState::Stopping)
        startText = res::kStoppingSearchText;
    start->setText(ControlText::FromTemplate(startText));
    start->setAccessibleName(ControlText::WithoutAccessKey(start->text()));

    QWidget* cancel = GetDlgItem(res::IDC_SEARCH_CANCEL_DELETE);
    cancel->setVisible(rows);
    cancel->setEnabled(true);

    GetDlgItem(res::IDC_SEARCH_INCLUDE_EMPTY)->setEnabled(idle);
    GetDlgItem(res::IDC_SEARCH_FAST_CRC)->setEnabled(idle);
    m_listPaths->setEnabled(idle);
    m_listResults->setEnabled(idle);
    m_closeAction->setEnabled(idle);
    m_aboutAction->setEnabled(true);
    // The options are read at Start; the rows to open over or to save change while a worker
    // runs.
    m_optionsAction->setEnabled(idle);
    m_openResultsAction->setEnabled(idle);
    m_saveResultsAction->setEnabled(idle);
    // The groups are read from the records, which a worker is changing.
    m_groupsAction->setEnabled(idle);
    if (m_groupWindow)
        m_groupWindow->SetBusy(!idle);
    // Saved results keep no folders of the search: its figures cannot be taken. (Read only
    // while idle: a search's worker resets it.)
    const bool readBack = idle && m_core.m_bReadBack;
    m_wastedSpaceAction->setEnabled(idle && !readBack);
    m_wastedSpaceAction->setToolTip(readBack ? ControlText::FromTemplate(res::kNoFoldersReadBackTip)
                                             : QString());
    if (state == RunState::Searching && m_wasteWindow)
        m_wasteWindow->close();
    // A worker on the rows may change records it leaves listed too (a freed original's
    // duplicates then name their keeper): its end takes the figures again in any case.
    if (rows && m_wasteWindow)
        m_wasteWindowBehind = true;
    if (idle && m_wasteWindowBehind)
        RefreshWasteWindow();
}

void CSearchDlg::OnAddPath() {
    CAddPathDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    AddExistingPath(dialog.m_strPath, FindOverlap(dialog.m_strPath, m_core.m_saSearchPaths));
}

void CSearchDlg::AddSearchPaths(const std::vector<std::string>& paths) {
    // Thousands of folders may come at once: the listed paths are indexed once, so that the
    // check of each new one does not look at every path listed.
    CPathOverlapIndex listed;
    for (std::size_t i = 0; i < m_core.m_saSearchPaths.size(); ++i)
        listed.Add(m_core.m_saSearchPaths[i], i);
    for (const std::string& given : paths) {
        const std::string path = FolderToSearch(given);
        if (!SearchPathExists(path)) {
            platform::MessageBox::Show(this, {ControlText::FromTemplate(kPathMissingMessage),
                                              ControlText::FromTemplate(res::kPathMissingCaption),
                                              platform::MessageBox::Icon::Error,
                                              platform::MessageBox::Buttons::Ok, true});
            continue;
        }
        const std::optional<std::size_t> overlapped = listed.Find(path);
        if (!overlapped)
            listed.Add(path, m_core.m_saSearchPaths.size());
        AddExistingPath(path, overlapped);
    }
}

void CSearchDlg::AddExistingPath(const std::string& path, std::optional<std::size_t> overlapped) {
    if (overlapped) {
        const std::string text = OverlapMessage(m_core.m_saSearchPaths[*overlapped]);
        platform::MessageBox::Show(this, {platform::PathText::ToDisplay(text),
                                          ControlText::FromCore(kOverlapCaption),
                                          platform::MessageBox::Icon::Warning});
        return;
    }
    const int index = int(m_core.m_saSearchPaths.size());
    m_core.m_saSearchPaths.push_back(path);
    InsertPathRow(path, index);
}

void CSearchDlg::OnRemoveSelectedPaths() {
    // Rows carry descending entry indexes from the top, so walking down removes entries from
    // the highest index and no removal shifts an entry a later row still names.
    const QItemSelectionModel* selection = m_listPaths->selectionModel();
    bool any = false;
    for (int row = 0; row < m_pathModel.rowCount(); ++row) {
        if (!selection->isRowSelected(row, QModelIndex()))
            continue;
        any = true;
        const int k = m_pathModel.index(row, 0).data(kEntryRole).toInt();
        m_core.m_saSearchPaths.erase(m_core.m_saSearchPaths.begin() + k);
    }
    if (!any)
        return;
    m_pathModel.removeRows(0, m_pathModel.rowCount());
    for (int i = 0; i < int(m_core.m_saSearchPaths.size()); ++i)
        InsertPathRow(m_core.m_saSearchPaths[size_t(i)], i);
}

void CSearchDlg::OnRemoveAllPaths() {
    m_core.m_saSearchPaths.clear();
    m_pathModel.removeRows(0, m_pathModel.rowCount());
}

void CSearchDlg::InsertPathRow(const std::string& path, int index) {
    auto* item = new QStandardItem(platform::PathText::ToDisplay(path));
    item->setData(index, kEntryRole);
    item->setEditable(false);
    m_pathModel.insertRow(0, item);
}

void CSearchDlg::OnPathsRightClick() {
    OnCommand(PopupMenu::Track(res::kPathsMenu, QCursor::pos(), this));
}

void CSearchDlg::OnCommand(int command) {
    for (const auto& [id, handler] : kCommandHandlers)
        if (id == command) {
            (this->*handler)();
            return;
        }
    m_results->OnCommand(command);
}

void CSearchDlg::OnAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CSearchDlg::keyPressEvent(QKeyEvent* event) {
    // Escape never closes the main window, whichever control has the focus.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    CTemplateDialog::keyPressEvent(event);
}

void CSearchDlg::contextMenuEvent(QContextMenuEvent* event) {
    // Only the dialog's own background opens the window menu, not a click on a control.
    if (childAt(event->pos())) {
        event->ignore();
        return;
    }
    m_windowMenu->exec(event->globalPos());
}

void CSearchDlg::OnOK() {
    if (m_runState == RunState::Idle)
        accept();
}

void CSearchDlg::done(int result) {
    if (m_runState != RunState::Idle)
        return;
    CTemplateDialog::done(result);
}

void CSearchDlg::RecordLayout() {
    CSearchLayout::Record(
        size(), {m_listResults->geometry(), m_listPaths->geometry(), m_progress->geometry()});
}

void CSearchDlg::ApplyLayout() {
    const CSearchLayout::Placement placement = CSearchLayout::Apply(size());
    m_listResults->setGeometry(placement.results);
    m_listPaths->setGeometry(placement.paths);
    m_progress->setGeometry(placement.progress);
}

void CSearchDlg::resizeEvent(QResizeEvent* event) {
    CTemplateDialog::resizeEvent(event);
    ApplyLayout();
}

#include "moc_SearchDlg.cpp"
