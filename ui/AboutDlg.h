#pragma once

#include "TemplateDialog.h"

class CSimpleLink;
class QLabel;

// The About box: the icon, the product name and version, the notice line, the link to our web
// site and the donation button, and below them how the main window's window menu opens. OK, Escape
// and the close box end it.
class CAboutDlg : public CTemplateDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent);

    CSimpleLink* m_link = nullptr;
    QLabel* m_menuHint = nullptr;

private:
    // Opens the donation page in the browser; the box stays open.
    void OnDonate();
};
