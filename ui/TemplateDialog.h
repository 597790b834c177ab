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
    void keyPressEvent(QKeyEvent* event) override;
    // The OK command, from Enter where no push button takes it: ends the dialog with OK.
    virtual void OnOK();

private:
    QWidget* CreateControl(const res::ControlTemplate& control);

    const res::DialogTemplate& m_template;
    CDialogUnits m_units;
    bool m_hasDefaultButton = false;
    std::vector<std::pair<int, QWidget*>> m_items;
};
