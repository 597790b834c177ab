// The main dialog's window-wide commands beyond About and Close: the Options dialog, opening
// results saved earlier, and saving the result rows as shown.
#include "SearchDlg.h"

#include "ControlText.h"
#include "MessageBox.h"
#include "FilePicker.h"
#include "OpenResults.h"
#include "OptionsDlg.h"
#include "SaveResults.h"
#include "Strings.h"

void CSearchDlg::OnOptions() {
    COptionsDlg options(this);
    options.exec();
}

void CSearchDlg::OnOpenResults() {
    if (m_runState != RunState::Idle)
        return;
    const QString title = ControlText::FromTemplate(res::kOpenResultsTitle);
    const QString path = platform::OpenFilePicker::Pick(
        this, title, ControlText::FromTemplate(res::kOpenResultsFilters));
    if (path.isEmpty())
        return;
    const QString reason = OpenRecords(m_core, path);
    if (!reason.isEmpty()) {
        platform::MessageBox::Show(this,
                                   {ControlText::FromTemplate(res::kOpenFailedText) +
                                        QLatin1Char(' ') + path + QLatin1String(":\n") + reason,
                                    title, platform::MessageBox::Icon::Error});
        return;
    }
    m_reporter.Flush();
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
