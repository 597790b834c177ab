/*
 * Runs the dialog that obtains one search path, typed or picked. Browse only fills the edit box;
 * OK reads that box afresh and closes the dialog once SearchPathExists agrees. Failures are shown
 * by ShowError and leave the dialog open.
 */
#include "AddPathDlg.h"

#include "ControlText.h"
#include "CoreTexts.h"
#include "FolderBrowser.h"
#include "MessageBox.h"
#include "PathText.h"
#include "ResourceIds.h"
#include "SearchPathCheck.h"
#include "Strings.h"

#include <QLineEdit>
#include <QPushButton>

CAddPathDlg::CAddPathDlg(QWidget* parent) : CTemplateDialog(res::kAddPathTemplate, parent) {
    connect(DlgItem<QPushButton>(res::IDC_ADD_PATH_OK), &QPushButton::clicked, this,
            &CAddPathDlg::OnOK);
    connect(DlgItem<QPushButton>(res::IDC_ADD_PATH_BROWSE), &QPushButton::clicked, this,
            &CAddPathDlg::OnBrowse);
    // The prompt above the edit box names it for screen readers.
    auto* edit = DlgItem<QLineEdit>(res::IDC_ADD_PATH_EDIT);
    // There is no break, so if the template held several static texts, the last would give the
    // name.
    for (const res::ControlTemplate& control : Template().controls)
        if (control.kind == res::ControlKind::Static)
            edit->setAccessibleName(ControlText::FromTemplate(control.text));
    edit->setFocus();
}

void CAddPathDlg::OnOK() {
    m_strPath = platform::PathText::FromTyped(DlgItem<QLineEdit>(res::IDC_ADD_PATH_EDIT)->text());
    // On a missing path the early return skips accept(), so the user can correct the text and
    // press OK again.
    if (!SearchPathExists(m_strPath)) {
        ShowError(ControlText::FromCore(kPathMissingMessage), res::kPathMissingCaption);
        return;
    }
    accept();
}

void CAddPathDlg::OnBrowse() {
    CFolderBrowser browser;
    browser.SetTitle(ControlText::FromTemplate(res::kPickerTitle));
    std::string picked;
    // Cancelling changes neither m_strPath nor the edit box.
    switch (browser.Browse(this, &picked)) {
    case CFolderBrowser::kCancelled:
        return;
    case CFolderBrowser::kNoFileSystemPath:
        ShowError(ControlText::FromTemplate(res::kNoShellPathText), res::kInvalidPathCaption);
        return;
    case CFolderBrowser::kPath:
        // Stored before the check, so a missing folder stays in m_strPath while the edit box keeps
        // its old text; the next OK overwrites it.
        m_strPath = picked;
        if (!SearchPathExists(m_strPath)) {
            ShowError(ControlText::FromTemplate(res::kPickedPathMissingText),
                      res::kPathMissingCaption);
            return;
        }
        DlgItem<QLineEdit>(res::IDC_ADD_PATH_EDIT)
            ->setText(platform::PathText::ToDisplay(m_strPath));
        return;
    }
}

void CAddPathDlg::ShowError(const QString& text, std::string_view caption) {
    platform::MessageBox::Show(this, {text, ControlText::FromTemplate(caption),
                                      platform::MessageBox::Icon::Error,
                                      platform::MessageBox::Buttons::Ok, true});
}

#include "moc_AddPathDlg.cpp"
