#pragma once

#include "DialogTemplate.h"
#include "DialogUnits.h"

#include <QDialog>

#include <functional>
#include <utility>
#include <vector>

// A dialog built from a template: the caption, the client size and every control in tab
// order, placed in pixels converted from dialog units with the dialog's own font. Controls
// are found again by their identifiers, as the dialog manager finds them.
class CTemplateDialog : public QDialog {
    Q_OBJECT

public:
    // Makes the widget of a control that a dialog binds to a class of its own (the progress
    // control, the web link); returning null leaves the control to the template's kind.
    using ControlFactory =
        std::function<QWidget*(const res::ControlTemplate& control, QWidget* parent)>;

    CTemplateDialog(const res::DialogTemplate& dialogTemplate, QWidget* parent,
                    const ControlFactory& factory = {});

    const res::DialogTemplate& Template() const { return m_template; }
    const CDialogUnits& Units() const { return m_units; }

    // The control with this identifier, or null.
    QWidget* GetDlgItem(int id) const;
    template <class T> T* DlgItem(int id) const { return qobject_cast<T*>(GetDlgItem(id)); }

protected:
    // The smallest window, frame and caption included, the user can size the dialog to. As a
    // window that is held to its minimum only while it is being sized, the dialog still opens
    // at its template's size; from its first resize on, the minimum holds.
    void SetMinimumWindowSize(const QSize& size);

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The OK command, from Enter where no push button takes it: ends the dialog with OK.
    virtual void OnOK();

private:
    QWidget* CreateControl(const res::ControlTemplate& control);
    // The client area's share of the minimum: the window's less the frame the window manager
    // reports now (none before it has framed the window). Unless `mayGrow`, no more than the
    // current size, so that neither opening nor learning the frame makes the window bigger.
    void UpdateMinimumSize(bool mayGrow);

    const res::DialogTemplate& m_template;
    CDialogUnits m_units;
    bool m_hasDefaultButton = false;
    QSize m_minimumWindowSize; // none while empty
    std::vector<std::pair<int, QWidget*>> m_items;
};
