#pragma once

#include <QAccessibleWidget>

class CLabelProgressCtrl;

// Tells screen readers and test drivers what the bar shows: its painted text is both its name
// and its value, since the bar is the window's status line.
class CLabelProgressAccessible : public QAccessibleWidget {
public:
    explicit CLabelProgressAccessible(CLabelProgressCtrl* control);

    QString text(QAccessible::Text t) const override;

    // The accessibility factory for CLabelProgressCtrl and the classes derived from it.
    static QAccessibleInterface* Create(const QString& className, QObject* object);
};
