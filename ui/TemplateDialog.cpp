/*
 * Builds a Qt dialog from a resource template and gives it the keyboard and sizing behaviour that
 * goes with it. The constructor walks the controls once in template order, offers each to the
 * caller's factory before CreateControl, then names, places and records it in m_items, where
 * GetDlgItem looks it up by id. Whether the template has a default button is settled before any
 * control is made, because both the buttons and keyPressEvent depend on it. A minimum window size
 * includes the frame, so it is converted to a client size again on each show, move and resize.
 */
#include "TemplateDialog.h"

#include "AppIcon.h"
#include "ControlText.h"
#include "ResourceIds.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeView>

#include <algorithm>

namespace {

// The template's font: the desktop's UI font family (what "MS Shell Dlg" stands for) at the
// template's size.
QFont TemplateFont(const res::DialogTemplate& dialogTemplate) {
    // The dialog and m_units both use this font, so control positions scale with the text drawn in
    // them.
    QFont font = QApplication::font();
    font.setPointSize(dialogTemplate.pointSize);
    return font;
}

bool HasDefaultButton(const res::DialogTemplate& dialogTemplate) {
    return std::any_of(dialogTemplate.controls.begin(), dialogTemplate.controls.end(),
                       [](const res::ControlTemplate& control) {
                           return control.kind == res::ControlKind::DefPushButton;
                       });
}

// A tree view set up as a flat list of whole rows. Uniform row heights let Qt skip measuring each
// row, which matters for long lists, but require that rows really are equally high.
QTreeView* CreateListView(QWidget* parent) {
    auto* list = new QTreeView(parent);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSortingEnabled(false);
    list->header()->setSectionsClickable(false);
    list->header()->setSectionsMovable(false);
    list->header()->setStretchLastSection(false);
    return list;
}

} // namespace

CTemplateDialog::CTemplateDialog(const res::DialogTemplate& dialogTemplate, QWidget* parent,
                                 const ControlFactory& factory)
    : QDialog(parent), m_template(dialogTemplate), m_units(TemplateFont(dialogTemplate)),
      m_hasDefaultButton(HasDefaultButton(dialogTemplate)) {
    setFont(TemplateFont(dialogTemplate));
    setWindowTitle(ControlText::FromTemplate(dialogTemplate.caption));

    Qt::WindowFlags flags =
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // Qt::Dialog contains the Qt::Window bit, so clearing it takes both away and Qt::Window has to
    // be put back.
    if (dialogTemplate.style & res::kMinMaxBoxes)
        flags = (flags & ~Qt::Dialog) | Qt::Window | Qt::WindowMinMaxButtonsHint;
    setWindowFlags(flags);

    // A label with an access key gives the focus to the control after it, as its buddy.
    QLabel* labelWithKey = nullptr;
    for (const res::ControlTemplate& control : dialogTemplate.controls) {
        // A factory may return null for a control it does not replace; CreateControl then makes
        // the standard one.
        QWidget* widget = factory ? factory(control, this) : nullptr;
        if (!widget)
            widget = CreateControl(control);
        if (labelWithKey) {
            labelWithKey->setBuddy(widget);
            labelWithKey = nullptr;
        }
        // CreateControl strips the access key from a label, since a QLabel without a buddy shows
        // the ampersand as text. The marked text is put back here because the next control in the
        // template becomes the buddy.
        if (control.kind == res::ControlKind::Static && !(control.style & res::kNoPrefix) &&
            ControlText::HasAccessKey(ControlText::FromTemplate(control.text))) {
            labelWithKey = qobject_cast<QLabel*>(widget);
            if (labelWithKey)
                labelWithKey->setText(ControlText::FromTemplate(control.text));
        }
        // The object name is the id in decimal; controls that carry IDC_STATIC get none, as that
        // id does not single one out.
        if (control.id != res::IDC_STATIC)
            widget->setObjectName(QString::number(control.id));
        if (!control.text.empty())
            widget->setAccessibleName(
                ControlText::WithoutAccessKey(ControlText::FromTemplate(control.text)));
        widget->setGeometry(m_units.ToPixels(control.x, control.y, control.cx, control.cy));
        if (control.style & res::kHidden)
            widget->hide();
        m_items.emplace_back(control.id, widget);
    }

    const QSize client(m_units.ToPixelsX(dialogTemplate.cx), m_units.ToPixelsY(dialogTemplate.cy));
    if (dialogTemplate.style & res::kResizable)
        resize(client);
    else
        setFixedSize(client);
}

// The first control with the id wins, in template order; an unknown id gives null.
QWidget* CTemplateDialog::GetDlgItem(int id) const {
    for (const auto& [itemId, widget] : m_items)
        if (itemId == id)
            return widget;
    return nullptr;
}

QWidget* CTemplateDialog::CreateControl(const res::ControlTemplate& control) {
    const QString text = ControlText::FromTemplate(control.text);
    switch (control.kind) {
    case res::ControlKind::PushButton:
    case res::ControlKind::DefPushButton: {
        auto* button = new QPushButton(text, this);
        button->setDefault(control.kind == res::ControlKind::DefPushButton);
        // With no default button a focused button still takes Enter, but through
        // keyPressEvent, so that Qt does not promote the first button to the default.
        button->setAutoDefault(m_hasDefaultButton);
        // A click on IDOK goes straight to accept; OnOK is called from keyPressEvent.
        if (control.id == res::IDOK)
            connect(button, &QPushButton::clicked, this, &QDialog::accept);
        else if (control.id == res::IDCANCEL)
            connect(button, &QPushButton::clicked, this, &QDialog::reject);
        return button;
    }
    case res::ControlKind::CheckBox:
        return new QCheckBox(text, this);
    case res::ControlKind::ListView:
        return CreateListView(this);
    case res::ControlKind::ProgressBar:
        return new QProgressBar(this);
    case res::ControlKind::Edit: {
        if (control.style & res::kMultiLine) {
            auto* edit = new QPlainTextEdit(this);
            edit->setReadOnly(control.style & res::kReadOnly);
            edit->setLineWrapMode(QPlainTextEdit::NoWrap);
            // Tab leaves the field instead of typing a tab, so the keyboard can reach the next
            // control.
            edit->setTabChangesFocus(true);
            return edit;
        }
        auto* edit = new QLineEdit(this);
        edit->setReadOnly(control.style & res::kReadOnly);
        // Digits only, and an empty field passes too. The number of digits is not limited, so the
        // value may still be too large for an integer type.
        if (control.style & res::kNumber)
            edit->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]*")), edit));
        return edit;
    }
    case res::ControlKind::ComboBox:
        return new QComboBox(this);
    case res::ControlKind::Static: {
        auto* label = new QLabel(
            (control.style & res::kNoPrefix) ? text : ControlText::WithoutAccessKey(text), this);
        // Text that looks like markup is shown as it stands.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        return label;
    }
    case res::ControlKind::Icon: {
        auto* label = new QLabel(this);
        const QRect rect = m_units.ToPixels(control.x, control.y, control.cx, control.cy);
        // The largest of the icon's own sizes that fits, so that it is never blurred by scaling.
        const int fits = std::min(rect.width(), rect.height());
        // The sizes must stay ascending, as the last one that fits wins: a 40 by 36 pixel area
        // gives fits = 36, so 24 and then 32 are taken and 48 is not. Below 24 the side stays 16.
        int side = 16;
        for (int size : {24, 32, 48})
            if (size <= fits)
                side = size;
        label->setPixmap(res::AppIcon().pixmap(QSize(side, side)));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case res::ControlKind::GroupBox:
        return new QGroupBox(text, this);
    }
    // A new control kind needs its own case above, because the constructor uses the returned
    // widget at once.
    return nullptr;
}

// Without a default button, Enter clicks the focused push button, or calls OnOK when the focus is
// elsewhere. A disabled focused button still uses up the key, so Enter does not fall through to
// OnOK. Other keys, and Enter in a dialog with a default button, go to QDialog.
void CTemplateDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !m_hasDefaultButton) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            if (button->isEnabled())
                button->click();
            return;
        }
        OnOK();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CTemplateDialog::OnOK() {
    accept();
}

void CTemplateDialog::SetMinimumWindowSize(const QSize& size) {
    m_minimumWindowSize = size;
    UpdateMinimumSize(false);
}

// setMinimumSize counts the client area, so the frame is taken off first: a 580 by 350 window with
// 10 by 40 of frame needs a client of 570 by 310. Qt enlarges a widget that is below its new
// minimum; without mayGrow the minimum is therefore capped at the present size, so a 500 by 300
// client stays as it is.
void CTemplateDialog::UpdateMinimumSize(bool mayGrow) {
    if (m_minimumWindowSize.isEmpty())
        return;
    const QSize frame = frameGeometry().size() - size();
    const QSize client = m_minimumWindowSize - frame;
    setMinimumSize(mayGrow ? client : client.boundedTo(size()));
}

// The frame is not known before the window is shown, so a minimum set earlier was worked out
// without it.
void CTemplateDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    UpdateMinimumSize(false);
}

// The window manager may add the frame only after the show event, so a move measures it again.
void CTemplateDialog::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    UpdateMinimumSize(false);
}

// On a visible window the full minimum applies, which may enlarge the window and bring a second
// resize event; that one finds the minimum met and settles.
void CTemplateDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Resizes before the window is shown are the template's own.
    UpdateMinimumSize(isVisible());
}

#include "moc_TemplateDialog.cpp"
