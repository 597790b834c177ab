#pragma once

#include "TemplateDialog.h"

#include <string>
#include <string_view>

// The dialog in which the user types, pastes or browses for one search path. It accepts only
// a path that exists and hands it back exactly as typed; the overlap rule is the caller's.
class CAddPathDlg : public CTemplateDialog {
    Q_OBJECT

public:
    explicit CAddPathDlg(QWidget* parent);

    // The path: the edit box's text as OK read it, or the folder the chooser returned. The
    // dialog's result after OK.
    std::string m_strPath;

protected:
    // OK (button 1004 or Enter): accepts the typed path when it exists.
    void OnOK() override;

private:
    void OnBrowse();
    void ShowError(const QString& text, std::string_view caption);
};
