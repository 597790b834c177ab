// The main dialog's runs on a worker: starting and stopping a search, Delete All and its
// Cancel, and the reports of both shown as they come. Workers report through m_reporter, which
// shows their reports on this thread.
#include "SearchDlg.h"

#include "CLabelProgressCtrl.h"
#include "ControlText.h"
#include "DesktopNotice.h"
#include "GroupWindow.h"
#include "MessageBox.h"
#include "ResourceIds.h"
#include "SearchFlags.h"
#include "SearchOptions.h"
#include "Strings.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

void CSearchDlg::InitRunHandlers() {
    connect(DlgItem<QPushButton>(res::IDC_SEARCH_START), &QPushButton::clicked, this,
            &CSearchDlg::OnStartSearch);
    connect(DlgItem<QPushButton>(res::IDC_SEARCH_CANCEL_DELETE), &QPushButton::clicked, this,
            &CSearchDlg::OnCancelDeleteAll);
    connect(&m_reporter, &CDialogReporter::StatusTextChanged, this,
            [this](const std::string& text) {
                m_progress->SetWindowText(text);
                if (m_groupWindow && m_runState == RunState::Freeing)
                    m_groupWindow->ShowProgress(text);
            });
    connect(&m_reporter, &CDialogReporter::RangeChanged, this,
            [this](std::int64_t total) { m_progress->SetRange64(total); });
    connect(&m_reporter, &CDialogReporter::PosChanged, this,
            [this](std::int64_t count) { m_progress->SetPos64(count); });
    // Beside the status line, never in it: the progress control's tooltip and what it tells
    // a screen reader besides its name.
    connect(&m_reporter, &CDialogReporter::ReadProgressChanged, this,
            [this](const std::string& text) {
                const QString shown = ControlText::FromTemplate(text);
                m_progress->setToolTip(shown);
                m_progress->setAccessibleDescription(shown);
            });
    connect(&m_reporter, &CDialogReporter::ControlsUnlocked, this, &CSearchDlg::OnControlsUnlocked);
    // The rows found so far stay; the box opens once the report that carried the failure is
    // done with, over a window whose controls are back.
    connect(&m_reporter, &CDialogReporter::RunFailedShown, this, [this](const std::string& reason) {
        QTimer::singleShot(0, this, [this, reason] {
            platform::MessageBox::Show(this, {QString::fromStdString(reason), windowTitle(),
                                              platform::MessageBox::Icon::Error});
        });
    });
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
    const CSearchOptions options = CSearchOptions::Load();
    m_core.m_filters = options.ToFilters();
    m_core.m_protected = options.ToProtected();
    // The rows go before the worker empties the records they read; the run starts in the
    // order found.
    m_resultModel.Clear();
    if (m_groupWindow)
        m_groupWindow->Clear();
    m_groupsRead = false;
    ApplyRunState(RunState::Searching);
    m_reporter.BeginRun();
    m_searchStarted = std::chrono::steady_clock::now();
    // A thread that cannot start ends the run at once through EndSearch, whose unlock brings
    // the window back to Idle like the end of any run.
    m_searchWorker.Start();
}

void CSearchDlg::OnControlsUnlocked() {
    const bool rows = m_runState == RunState::DeletingAll || m_runState == RunState::Freeing;
    const bool opening = m_runState == RunState::Opening;
    if (rows || opening)
        m_rowWorker.Join();
    else
        m_searchWorker.Join();
    ApplyRunState(RunState::Idle);
    GroupsChanged();
    if (opening) {
        OnResultsRead();
        return;
    }
    if (rows || !NoticeWorthy(std::chrono::steady_clock::now() - m_searchStarted, isActiveWindow()))
        return;
    // The session bus is first looked for here, so that a window that never tells a long
    // search's end never touches it.
    if (!m_notice)
        SetDesktopNotice(std::make_unique<CDesktopNotice>());
    m_notice->Show(ControlText::FromTemplate(res::kSearchDoneNotice),
                   ControlText::FromTemplate(m_progress->GetWindowText()).trimmed());
}

bool CSearchDlg::NoticeWorthy(std::chrono::steady_clock::duration run, bool windowActive) {
    return run > kNoticeAfter && !windowActive;
}

void CSearchDlg::SetDesktopNotice(std::unique_ptr<CDesktopNotice> notice) {
    m_notice = std::move(notice);
    connect(m_notice.get(), &CDesktopNotice::Activated, this, [this] {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
        activateWindow();
    });
}

void CSearchDlg::OnDeleteAll(std::vector<int> records) {
    ApplyRunState(RunState::DeletingAll);
    m_reporter.BeginRun();
    // A worker that cannot start has deleted nothing and has said why; the unlock brings the
    // window back, then the box that says it.
    if (!m_rowWorker.Start(m_core, RunKind::DeleteAll,
                           [this, records = std::move(records)] { m_core.DeleteAll(records); }))
        m_reporter.UnlockControls();
}

void CSearchDlg::OnFreeCopies(std::vector<CFreeAct> acts, ReclaimAction action) {
    ApplyRunState(RunState::Freeing);
    m_reporter.BeginRun();
    if (!m_rowWorker.Start(m_core, RunKind::Freeing,
                           [this, acts = std::move(acts), action]() mutable {
                               m_core.FreeCopies(std::move(acts), action);
                           }))
        m_reporter.UnlockControls();
}

void CSearchDlg::OnCancelDeleteAll() {
    g_bStopRequested = 1;
}
