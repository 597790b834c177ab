#include "CLabelProgressAccessible.h"

#include "CLabelProgressCtrl.h"

CLabelProgressAccessible::CLabelProgressAccessible(CLabelProgressCtrl* control)
    : QAccessibleWidget(control, QAccessible::ProgressBar) {}

QString CLabelProgressAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name || t == QAccessible::Value)
        return static_cast<const CLabelProgressCtrl*>(widget())->text();
    return QAccessibleWidget::text(t);
}

QAccessibleInterface* CLabelProgressAccessible::Create(const QString& className, QObject* object) {
    if (className != QLatin1String(CLabelProgressCtrl::staticMetaObject.className()))
        return nullptr;
    return new CLabelProgressAccessible(static_cast<CLabelProgressCtrl*>(object));
}
