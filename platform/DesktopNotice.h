#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

// A desktop notification through the freedesktop.org notification service
// (org.freedesktop.Notifications on the session bus). The call never waits for the service:
// where none answers, nothing is shown and nothing else happens. A click on the notification
// (its default action) is told as Activated.
class CDesktopNotice : public QObject {
    Q_OBJECT

public:
    explicit CDesktopNotice(QDBusConnection bus = QDBusConnection::sessionBus(),
                            QObject* parent = nullptr);

    // Shows a notification with this summary and body, replacing the one shown before.
    void Show(const QString& summary, const QString& body);

signals:
    // The user clicked the notification last shown.
    void Activated();

private slots:
    void OnActionInvoked(uint id, const QString& action);

private:
    QDBusConnection m_bus;
    uint m_id = 0; // the service's id of the notification shown last, 0 before its answer
};
