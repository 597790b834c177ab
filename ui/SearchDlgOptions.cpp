// The main dialog's window-wide commands beyond About and Close: the Options dialog, opening
// results saved earlier, saving the result rows as shown, and the window of where the wasted
// space lies.
#include "SearchDlg.h"

#include "CLabelProgressCtrl.h"
#include "ControlText.h"
#include "CoreTexts.h"
#include "FilePicker.h"
#include "FolderFigures.h"
#include "GroupWindow.h"
#include "MessageBox.h"
#include "OpenResults.h"
#include "OptionsDlg.h"
#include "ResultGroups.h"
#include "SaveResults.h"
#include "Strings.h"
#include "WasteWindow.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

#include <utility>

namespace {

// When the figures were taken, as the window's summary tells it.
QString Now() {
    return QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

} // namespace

void CSearchDlg::OnOptions() {
    COptionsDlg options(this);
    if (options.exec() != QDialog::Accepted)
        return;
    // What is protected holds for the rows found already, in the group window too.
    m_core.m_protected = options.m_options.ToProtected();
    if (m_groupWindow)
        m_groupWindow->ProtectionChanged();
}

void CSearchDlg::OnOpenResults() {
    if (m_runState != RunState::Idle)
        return;
    const QString path =
        platform::OpenFilePicker::Pick(this, ControlText::FromTemplate(res::kOpenResultsTitle),
                                       ControlText::FromTemplate(res::kOpenResultsFilters));
    if (path.isEmpty())
        return;
    m_opened = std::make_shared<COpenedResults>();
    m_opened->path = QFile::encodeName(path).toStdString();
    m_opened->shownStatus = m_progress->GetWindowText();
    ApplyRunState(RunState::Opening);
    m_progress->SetWindowText(ControlText::FromTemplate(res::kReadingResultsText));
    m_reporter.BeginRun();
    // The worker touches nothing but what it reads into, which the window takes once the
    // worker has ended; the rows shown stay until then.
    const bool started = m_rowWorker.Start(m_core, RunKind::Reading, [this, opened = m_opened] {
        try {
            ReadResults(*opened);
        } catch (...) {
            opened->results.records.Clear();
            opened->problem = FailureCause();
        }
        m_reporter.UnlockControls();
    });
    // A worker that could not start has read nothing and has said why.
    if (!started) {
        m_opened.reset();
        m_reporter.UnlockControls();
    }
}

void CSearchDlg::OnResultsRead() {
    const std::shared_ptr<COpenedResults> opened = std::exchange(m_opened, nullptr);
    if (!opened)
        return;
    if (!opened->problem.empty()) {
        m_progress->SetWindowText(opened->shownStatus);
        platform::MessageBox::Show(
            this,
            {ControlText::FromTemplate(res::kOpenFailedText) + QLatin1Char(' ') +
                 QFile::decodeName(opened->path.c_str()) + QLatin1String(":\n") +
                 QString::fromStdString(opened->problem),
             ControlText::FromTemplate(res::kOpenResultsTitle), platform::MessageBox::Icon::Error});
        return;
    }
    // Other records in place of those shown, as after a search: the group window reads them
    // again, and the window of the wasted space, whose figures name records, closes.
    if (m_groupWindow)
        m_groupWindow->Clear();
    m_groupsRead = false;
    if (m_wasteWindow)
        m_wasteWindow->close();
    ShowResults(m_core, opened->results);
    m_reporter.Flush();
    ApplyRunState(RunState::Idle);
    GroupsChanged();
}

void CSearchDlg::OnSaveResults() {
    const QString title = ControlText::FromTemplate(res::kSaveResultsTitle);
    const QString path = platform::SaveFilePicker::Pick(
        this, title, ControlText::FromTemplate(res::kSaveResultsFilters));
    if (path.isEmpty())
        return;
    const auto showError = [&](const QString& text) {
        platform::MessageBox::Show(this, {text, title, platform::MessageBox::Icon::Error});
    };
    const std::optional<RecordFormat> format = RecordFormatOfName(path);
    if (!format) {
        showError(ControlText::FromTemplate(res::kSaveFormatUnknownText));
        return;
    }
    // The rows as shown, top first, in the order they are sorted in.
    std::vector<int> records(static_cast<std::size_t>(m_resultModel.rowCount()));
    for (int row = 0; row < m_resultModel.rowCount(); ++row)
        records[static_cast<std::size_t>(row)] = m_resultModel.RecordAt(row);
    const QString reason = SaveRecords(m_core, records, *format, path);
    if (!reason.isEmpty())
        showError(ControlText::FromTemplate(res::kSaveFailedText) + QLatin1Char(' ') + path +
                  QLatin1String(":\n") + reason);
}

CWasteWindow* CSearchDlg::WasteWindow() const {
    return m_wasteWindow;
}

std::unique_ptr<const CFolderFigures> CSearchDlg::TakeFolderFigures() const {
    const auto lock = m_core.LockRecords();
    const CResultGroups groups(m_core);
    return std::make_unique<const CFolderFigures>(m_core, groups);
}

void CSearchDlg::RefreshWasteWindow() {
    m_wasteWindowBehind = false;
    if (m_wasteWindow)
        m_wasteWindow->SetFigures(TakeFolderFigures(), Now());
}

void CSearchDlg::OnWastedSpace() {
    // Chosen again, the open window comes to the front: its figures follow every row that
    // went, and a new search closes it. A folder chosen there is selected in the result list
    // and marked in the group window.
    if (!m_wasteWindow) {
        m_wasteWindow = new CWasteWindow(TakeFolderFigures(), Now(), this);
        m_wasteWindow->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_wasteWindow, &CWasteWindow::RecordsToSelect, this,
                [this](const std::vector<int>& records) {
                    // Neither the list nor the marks change while a worker has them locked.
                    if (m_runState != RunState::Idle)
                        return;
                    m_results->SelectRecords(records);
                    if (m_groupWindow && m_groupWindow->isVisible())
                        m_groupWindow->MarkRecords(records);
                });
    }
    m_wasteWindow->show();
    m_wasteWindow->raise();
    m_wasteWindow->activateWindow();
}
