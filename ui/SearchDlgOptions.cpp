// The main dialog's window-wide commands beyond About and Close: the Options dialog, saving
// the result rows as shown, and the window of where the wasted space lies.
#include "SearchDlg.h"

#include "ControlText.h"
#include "FolderFigures.h"
#include "MessageBox.h"
#include "OptionsDlg.h"
#include "ResultGroups.h"
#include "SaveFilePicker.h"
#include "SaveResults.h"
#include "Strings.h"
#include "WasteWindow.h"

#include <QDateTime>
#include <QLocale>

void CSearchDlg::OnOptions() {
    COptionsDlg options(this);
    options.exec();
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

void CSearchDlg::OnWastedSpace() {
    std::unique_ptr<const CFolderFigures> figures;
    {
        const auto lock = m_core.LockRecords();
        const CResultGroups groups(m_core);
        figures = std::make_unique<const CFolderFigures>(m_core, groups);
    }
    const QString asOf = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    // Chosen again, the window takes the new figures where the old one stood.
    QRect geometry;
    if (m_wasteWindow) {
        geometry = m_wasteWindow->geometry();
        delete m_wasteWindow;
    }
    m_wasteWindow = new CWasteWindow(std::move(figures), asOf, this);
    m_wasteWindow->setAttribute(Qt::WA_DeleteOnClose);
    if (geometry.isValid())
        m_wasteWindow->setGeometry(geometry);
    connect(m_wasteWindow, &CWasteWindow::RecordsToSelect, this,
            [this](const std::vector<int>& records) {
                // The list takes no selection while a worker has it locked.
                if (m_runState == RunState::Idle)
                    m_results->SelectRecords(records);
            });
    m_wasteWindow->show();
}
