/*
 * Builds the About box from its template, supplying the link control through a callback and adding
 * the menu hint by hand. The donate button's click leads to OnDonate, which opens the web page.
 */
#include "AboutDlg.h"

#include "CSimpleLink.h"
#include "ControlText.h"
#include "DialogTemplate.h"
#include "ResourceIds.h"
#include "Shell.h"
#include "Strings.h"

#include <QLabel>
#include <QPushButton>

#include <string>

namespace {

QWidget* CreateBoundControl(const res::ControlTemplate& control, QWidget* parent) {
    if (control.id == res::IDC_ABOUT_LINK)
        return new CSimpleLink(ControlText::FromTemplate(control.text), parent);
    // Null for each id but the link's: this function builds no other control.
    return nullptr;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : CTemplateDialog(res::kAboutTemplate, parent, CreateBoundControl) {
    m_link = DlgItem<CSimpleLink>(res::IDC_ABOUT_LINK);
    // The hint has a template of its own, so its dialog units are converted to pixels here.
    const res::ControlTemplate& hint = res::kAboutMenuHint;
    m_menuHint = new QLabel(ControlText::FromTemplate(hint.text), this);
    m_menuHint->setGeometry(Units().ToPixels(hint.x, hint.y, hint.cx, hint.cy));
    m_menuHint->setAccessibleName(m_menuHint->text());
    connect(DlgItem<QPushButton>(res::IDC_ABOUT_DONATE), &QPushButton::clicked, this,
            &CAboutDlg::OnDonate);
}

void CAboutDlg::OnDonate() {
    platform::Shell::OpenWebAddress("http://" + std::string(res::kWebHost) +
                                    std::string(res::kDonatePage));
}

#include "moc_AboutDlg.cpp"
