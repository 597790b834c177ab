/*
 * Answers accessibility queries straight from the live bar: Qt obtains the object through Create,
 * and each text, position or bound is read from the control when asked for, so no copy can go
 * stale.
 */
#include "CLabelProgressAccessible.h"

#include "CLabelProgressCtrl.h"

CLabelProgressAccessible::CLabelProgressAccessible(CLabelProgressCtrl* control)
    : QAccessibleWidget(control, QAccessible::ProgressBar) {}

const CLabelProgressCtrl& CLabelProgressAccessible::Control() const {
    return *static_cast<const CLabelProgressCtrl*>(widget());
}

void* CLabelProgressAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The value interface is a second base class, so its address can differ from this; the cast
    // must come before the conversion to void*.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString CLabelProgressAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name || t == QAccessible::Value)
        return Control().text();
    return QAccessibleWidget::text(t);
}

QVariant CLabelProgressAccessible::currentValue() const {
    return Control().GetPos();
}

void CLabelProgressAccessible::setCurrentValue(const QVariant&) {}

QVariant CLabelProgressAccessible::maximumValue() const {
    return Control().GetRange(false);
}

QVariant CLabelProgressAccessible::minimumValue() const {
    return Control().GetRange(true);
}

QVariant CLabelProgressAccessible::minimumStepSize() const {
    return 1;
}

QAccessibleInterface* CLabelProgressAccessible::Create(const QString& className, QObject* object) {
    // Qt tries the class names from the most derived upwards, so a derived bar matches once its
    // base name comes round.
    if (className != QLatin1String(CLabelProgressCtrl::staticMetaObject.className()))
        return nullptr;
    return new CLabelProgressAccessible(static_cast<CLabelProgressCtrl*>(object));
}
