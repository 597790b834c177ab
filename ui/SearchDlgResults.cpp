// The main dialog's search run control and the commands on the result list: starting and
// stopping a search, the context menu, removing rows, deleting and opening files, the info
// dialog. Workers report through m_reporter, which shows their reports on this thread.
#include "SearchDlg.h"

#include "CLabelProgressCtrl.h"
#include "InfoDlg.h"
#include "MessageBox.h"
#include "OpenListedFile.h"
#include "PopupMenu.h"
#include "ResourceIds.h"
#include "ResultStrings.h"
#include "SearchFlags.h"
#include "SearchOptions.h"
#include "SelectedRows.h"
#include "StatusTexts.h"

#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeView>

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

void CSearchDlg::InitResultHandlers() {
    connect(DlgItem<QPushButton>(res::IDC_SEARCH_START), &QPushButton::clicked, this,
            &CSearchDlg::OnStartSearch);
    connect(DlgItem<QPushButton>(res::IDC_SEARCH_CANCEL_DELETE), &QPushButton::clicked, this,
            &CSearchDlg::OnCancelDeleteAll);

    m_listResults->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_listResults, &QWidget::customContextMenuRequested, this,
            &CSearchDlg::OnResultsRightClick);
    // A double-click anywhere in the list counts, below the last row too.
    m_listResults->viewport()->installEventFilter(this);

    connect(&m_reporter, &CDialogReporter::StatusTextChanged, this,
            [this](const std::string& text) { m_progress->SetWindowText(text); });
    connect(&m_reporter, &CDialogReporter::RangeChanged, this,
            [this](std::int64_t total) { m_progress->SetRange64(total); });
    connect(&m_reporter, &CDialogReporter::PosChanged, this,
            [this](std::int64_t count) { m_progress->SetPos64(count); });
    connect(&m_reporter, &CDialogReporter::ControlsUnlocked, this, &CSearchDlg::OnControlsUnlocked);
}

bool CSearchDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_listResults->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        // After the list has handled the click, which moves the selection mark to the row.
        QMetaObject::invokeMethod(this, &CSearchDlg::OnResultsDoubleClick, Qt::QueuedConnection);
    return CTemplateDialog::eventFilter(watched, event);
}

void CSearchDlg::OnStartSearch() {
    if (m_core.m_saSearchPaths.empty()) {
        m_progress->SetWindowText(StatusNoSearchPath());
        return;
    }
    if (g_bSearchActive) {
        m_searchWorker.Stop();
        ApplyRunState(RunState::Stopping);
        return;
    }
    // Stopping, or a run whose worker has ended but whose last reports are not shown yet: a
    // second worker now would write the same lists, and the first one's end would unlock it.
    if (m_runState != RunState::Idle)
        return;
    m_core.m_bIncludeEmptyFiles = DlgItem<QCheckBox>(res::IDC_SEARCH_INCLUDE_EMPTY)->isChecked();
    m_core.m_bFastCrc = DlgItem<QCheckBox>(res::IDC_SEARCH_FAST_CRC)->isChecked();
    m_core.m_filters = CSearchOptions::Load().ToFilters();
    // The rows go before the worker empties the records they read; the run starts in the
    // order found.
    m_resultModel.Clear();
    m_listResults->header()->setSortIndicator(CResultListModel::FoundOrder, Qt::AscendingOrder);
    ApplyRunState(RunState::Searching);
    m_reporter.BeginRun();
    // A thread that cannot start ends the run at once through EndSearch, whose unlock brings
    // the window back to Idle like the end of any run.
    m_searchWorker.Start();
}

void CSearchDlg::OnControlsUnlocked() {
    if (m_runState == RunState::DeletingAll)
        m_deleteAllWorker.Join();
    else
        m_searchWorker.Join();
    ApplyRunState(RunState::Idle);
}

void CSearchDlg::OnResultsRightClick() {
    if (!m_listResults->selectionModel()->currentIndex().isValid())
        return;
    OnCommand(PopupMenu::Track(res::kResultsMenu, QCursor::pos(), this));
}

void CSearchDlg::OnResultCommand(int command) {
    switch (command) {
    case res::ID_RESULTS_DELETE_SELECTED_DUPLICATES:
        OnDeleteSelectedDuplicates();
        break;
    case res::ID_RESULTS_DELETE_SELECTED_ORIGINALS:
        OnDeleteSelectedOriginals();
        break;
    case res::ID_RESULTS_DELETE_ALL:
        OnDeleteAll();
        break;
    case res::ID_RESULTS_OPEN_SELECTED_DUPLICATES:
        OpenSelected(false);
        break;
    case res::ID_RESULTS_OPEN_SELECTED_ORIGINALS:
        OpenSelected(true);
        break;
    case res::ID_RESULTS_REMOVE_SELECTED:
        OnRemoveSelectedItems();
        break;
    default:
        break;
    }
}

void CSearchDlg::SelectedRows(std::vector<int>& rows, std::vector<int>& records) const {
    rows = SelectedRowsTopDown(*m_listResults->selectionModel());
    records.clear();
    records.reserve(rows.size());
    for (int row : rows)
        records.push_back(m_resultModel.RecordAt(row));
}

bool CSearchDlg::Confirm(std::string_view question, bool warning) {
    using platform::MessageBox;
    return MessageBox::Show(this, {Text(question), Text(res::kAreYouSureCaption),
                                   warning ? MessageBox::Icon::Warning : MessageBox::Icon::Question,
                                   MessageBox::Buttons::YesNo}) == MessageBox::Answer::Yes;
}

void CSearchDlg::OnRemoveSelectedItems() {
    std::vector<int> rows, records;
    SelectedRows(rows, records);
    if (rows.empty())
        return;
    for (int k : records)
        m_core.BlankRecord(k);
    m_resultModel.RemoveRows(rows);
}

void CSearchDlg::DeleteSelected(CSearchCore::DeleteTarget target) {
    std::vector<int> rows, records;
    SelectedRows(rows, records);
    if (rows.empty())
        return;
    const CSearchCore::DeletionTally tally = m_core.DeleteSelected(records, target);
    std::vector<int> deletedRows;
    deletedRows.reserve(tally.deletedAt.size());
    for (int i : tally.deletedAt)
        deletedRows.push_back(rows[i]);
    m_resultModel.RemoveRows(deletedRows);
    m_progress->SetWindowText(tally.resultLine);
}

void CSearchDlg::OnDeleteSelectedDuplicates() {
    if (Confirm(res::kDeleteDuplicatesQuestion, false))
        DeleteSelected(CSearchCore::DeleteTarget::Duplicate);
}

void CSearchDlg::OnDeleteSelectedOriginals() {
    if (Confirm(res::kDeleteOriginalsQuestion, true))
        DeleteSelected(CSearchCore::DeleteTarget::Original);
}

void CSearchDlg::OnDeleteAll() {
    if (!Confirm(res::kDeleteAllQuestion, false))
        return;
    std::vector<int> records;
    records.reserve(m_resultModel.rowCount());
    for (int row = 0; row < m_resultModel.rowCount(); ++row)
        records.push_back(m_resultModel.RecordAt(row));
    ApplyRunState(RunState::DeletingAll);
    m_reporter.BeginRun();
    // A worker that cannot start has deleted nothing; the unlock brings the window back.
    if (!m_deleteAllWorker.Start(m_core, std::move(records)))
        m_reporter.UnlockControls();
}

void CSearchDlg::OnCancelDeleteAll() {
    g_bStopRequested = 1;
}

void CSearchDlg::OpenSelected(bool originals) {
    if (!Confirm(originals ? res::kOpenOriginalsQuestion : res::kOpenDuplicatesQuestion, false))
        return;
    std::vector<int> rows, records;
    SelectedRows(rows, records);
    for (int k : records)
        OpenListedFile(originals ? m_core.m_saDupOriginals[k] : m_core.m_saDupFiles[k]);
}

void CSearchDlg::OnOpenSelectedDuplicates() {
    OpenSelected(false);
}

void CSearchDlg::OnOpenSelectedOriginals() {
    OpenSelected(true);
}

void CSearchDlg::OnResultsDoubleClick() {
    const QModelIndex mark = m_listResults->selectionModel()->currentIndex();
    if (!mark.isValid())
        return;
    const int k = m_resultModel.RecordAt(mark.row());
    // Each list is checked before its entry is copied; an index outside one opens nothing.
    CInfoDlg info(this);
    const std::pair<const CStringList*, std::string*> copies[] = {
        {&m_core.m_saDupFiles, &info.m_strDuplicate},
        {&m_core.m_saDupCrcs, &info.m_strCrc},
        {&m_core.m_saDupSizes, &info.m_strSize},
        {&m_core.m_saDupOriginals, &info.m_strOriginal},
    };
    for (const auto& [list, field] : copies) {
        if (k < 0 || static_cast<std::size_t>(k) >= list->size())
            return;
        *field = (*list)[k];
    }
    info.DoModal();
}
