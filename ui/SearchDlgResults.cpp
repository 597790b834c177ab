// The main dialog's search run control and the commands on the result list: starting and
// stopping a search, the context menu, removing rows, deleting and opening files, the info
// dialog. Workers report through m_reporter, which shows their reports on this thread.
#include "SearchDlg.h"

#include "CLabelProgressCtrl.h"
#include "ControlText.h"
#include "InfoDlg.h"
#include "MessageBox.h"
#include "OpenListedFile.h"
#include "PopupMenu.h"
#include "ResourceIds.h"
#include "ResultStrings.h"
#include "SearchFlags.h"
#include "SearchOptions.h"
#include "SelectedRows.h"
#include "Shell.h"
#include "StatusTexts.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace {

// The keys that open a list's menu from the keyboard.
bool IsMenuKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return key->key() == Qt::Key_Menu ||
           (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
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
    // The Menu key and Shift+F10 on the list, and a double-click anywhere in it, below the last
    // row too.
    m_listResults->installEventFilter(this);
    m_listResults->viewport()->installEventFilter(this);

    connect(&m_reporter, &CDialogReporter::StatusTextChanged, this,
            [this](const std::string& text) { m_progress->SetWindowText(text); });
    connect(&m_reporter, &CDialogReporter::RangeChanged, this,
            [this](std::int64_t total) { m_progress->SetRange64(total); });
    connect(&m_reporter, &CDialogReporter::PosChanged, this,
            [this](std::int64_t count) { m_progress->SetPos64(count); });
    connect(&m_reporter, &CDialogReporter::ControlsUnlocked, this, &CSearchDlg::OnControlsUnlocked);
    // The rows found so far stay; the box opens once the report that carried the failure is
    // done with, over a window whose controls are back.
    connect(&m_reporter, &CDialogReporter::RunFailedShown, this, [this](const std::string& reason) {
        QTimer::singleShot(0, this, [this, reason] {
            platform::MessageBox::Show(this, {ControlText::FromTemplate(reason), windowTitle(),
                                              platform::MessageBox::Icon::Error});
        });
    });
}

bool CSearchDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_listResults->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        // After the list has handled the click, which moves the selection mark to the row.
        QMetaObject::invokeMethod(this, &CSearchDlg::OnResultsDoubleClick, Qt::QueuedConnection);
    if (watched == m_listResults) {
        if (IsMenuKey(event)) {
            OnResultsMenuKey();
            return true;
        }
        // The menu the window system makes of the Menu key opens at the pointer; the key
        // itself has opened ours at the row already.
        if (event->type() == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
            return true;
    }
    return CTemplateDialog::eventFilter(watched, event);
}

void CSearchDlg::OnStartSearch() {
    if (m_searchWorker.RefuseWithoutSearchPath()) {
        // Shown now: no run refreshes the window.
        m_reporter.Flush();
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
    ShowResultsMenu(QCursor::pos());
}

void CSearchDlg::OnResultsMenuKey() {
    const QModelIndex mark = m_listResults->selectionModel()->currentIndex();
    if (!mark.isValid())
        return;
    // Below the row with the selection mark, brought into view, so the menu leaves it visible.
    m_listResults->scrollTo(mark);
    const QRect row = m_listResults->visualRect(mark.siblingAtColumn(0));
    ShowResultsMenu(
        m_listResults->viewport()->mapToGlobal(QPoint(std::max(row.left(), 0), row.bottom())));
}

void CSearchDlg::ShowResultsMenu(const QPoint& globalPos) {
    if (!m_listResults->selectionModel()->currentIndex().isValid())
        return;
    // What each of the freeing commands would free is taken from the selection as it is now.
    std::vector<int> rows, records;
    SelectedRows(rows, records);
    const auto suffix = [&](int command) {
        const std::optional<ReclaimAction> action = ReclaimActionOf(command);
        if (!action)
            return QString();
        const CFreedSpace freed = WhatActionFrees(m_core, records, *action);
        return " (" + ControlText::FromTemplate(FreedSpaceText(freed.files, freed.bytes)) + ")";
    };
    OnCommand(PopupMenu::Track(res::kResultsMenu, globalPos, this, suffix));
}

std::optional<ReclaimAction> CSearchDlg::ReclaimActionOf(int command) {
    switch (command) {
    case res::ID_RESULTS_TRASH_SELECTED:
        return ReclaimAction::Trash;
    case res::ID_RESULTS_LINK_SELECTED:
        return ReclaimAction::HardLink;
    case res::ID_RESULTS_CLONE_SELECTED:
        return ReclaimAction::Clone;
    default:
        return std::nullopt;
    }
}

void CSearchDlg::OnTrashSelected() {
    OnReclaimSelected(ReclaimAction::Trash);
}

void CSearchDlg::OnLinkSelected() {
    OnReclaimSelected(ReclaimAction::HardLink);
}

void CSearchDlg::OnCloneSelected() {
    OnReclaimSelected(ReclaimAction::Clone);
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
    return MessageBox::Show(this, {ControlText::FromTemplate(question),
                                   ControlText::FromTemplate(res::kAreYouSureCaption),
                                   warning ? MessageBox::Icon::Warning : MessageBox::Icon::Question,
                                   MessageBox::Buttons::YesNo}) == MessageBox::Answer::Yes;
}

void CSearchDlg::RemoveRowsAt(const std::vector<int>& rows, const std::vector<int>& positions) {
    std::vector<int> gone;
    gone.reserve(positions.size());
    for (int i : positions)
        gone.push_back(rows[i]);
    m_resultModel.RemoveRows(gone);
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
    RemoveRowsAt(rows, tally.deletedAt);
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
    // A worker that cannot start has deleted nothing and has said why; the unlock brings the
    // window back, then the box that says it.
    if (!m_deleteAllWorker.Start(m_core, std::move(records)))
        m_reporter.UnlockControls();
}

void CSearchDlg::OnCancelDeleteAll() {
    g_bStopRequested = 1;
}

void CSearchDlg::OnReclaimSelected(ReclaimAction action) {
    std::vector<int> rows, records;
    SelectedRows(rows, records);
    const CFreedSpace freed = WhatActionFrees(m_core, records, action);
    if (freed.files == 0)
        return;
    const std::string question =
        action == ReclaimAction::Trash      ? TrashQuestion(freed.files, freed.bytes)
        : action == ReclaimAction::HardLink ? HardLinkQuestion(freed.files, freed.bytes)
                                            : CloneQuestion(freed.files, freed.bytes);
    if (!Confirm(question, false))
        return;
    const CActionTally tally = ActOnRecords(m_core, records, action);
    RemoveRowsAt(rows, tally.doneAt);
    m_progress->SetWindowText(tally.resultLine);
}

void CSearchDlg::OnOpenContainingFolder() {
    const QModelIndex mark = m_listResults->selectionModel()->currentIndex();
    if (!mark.isValid())
        return;
    const std::optional<CRecordView> record = m_core.Record(m_resultModel.RecordAt(mark.row()));
    if (!record)
        return;
    const std::string_view path = record->duplicate;
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos)
        platform::Shell::OpenFile(slash == 0 ? "/" : std::string(path.substr(0, slash)));
}

void CSearchDlg::OpenSelected(bool originals) {
    if (!Confirm(originals ? res::kOpenOriginalsQuestion : res::kOpenDuplicatesQuestion, false))
        return;
    std::vector<int> rows, records;
    SelectedRows(rows, records);
    for (int k : records)
        if (const std::optional<CRecordView> record = m_core.Record(k))
            OpenListedFile(std::string(originals ? record->original : record->duplicate));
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
    // A run may be appending records meanwhile, and a packed list's bytes move as it grows:
    // the texts are copied under the lock. An index outside the records opens nothing.
    CInfoDlg info(this);
    {
        const auto lock = m_core.LockRecords();
        const std::optional<CRecordView> record = m_core.Record(k);
        if (!record)
            return;
        info.m_strDuplicate = record->duplicate;
        info.m_strCrc = record->crc;
        info.m_strSize = record->size;
        info.m_strOriginal = record->original;
    }
    info.DoModal();
}
