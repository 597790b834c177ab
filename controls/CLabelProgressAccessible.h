#pragma once

#include <QAccessibleWidget>

class CLabelProgressCtrl;

// Tells screen readers and test drivers what the bar shows: its painted text is both its name
// and its value text, since the bar is the window's status line; and how far the bar has got,
// as a value over its range.
class CLabelProgressAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit CLabelProgressAccessible(CLabelProgressCtrl* control);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    // The position and the bounds of the range. The bar is set by the program only.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // The accessibility factory for CLabelProgressCtrl and the classes derived from it.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

private:
    const CLabelProgressCtrl& Control() const;
};
