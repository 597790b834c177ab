#pragma once

#include "TemplateDialog.h"

class CSimpleLink;

// The About box: the icon, the product name and version, the notice line, the link to our web
// site and the donation button. OK, Escape and the close box end it.
class CAboutDlg : public CTemplateDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent);

    CSimpleLink* m_link = nullptr;

private:
    // Opens the donation page in the browser; the box stays open.
    void OnDonate();
};
