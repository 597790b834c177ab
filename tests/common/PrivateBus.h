#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <string>
#include <vector>

// A D-Bus session bus of a test's own (dbus-daemon), so that no test reaches the user's
// desktop. Error() says why there is none, for the test to skip with.
class PrivateBus {
public:
    PrivateBus() {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address")});
        if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000)) {
            m_error = "dbus-daemon cannot be started (package dbus)";
            return;
        }
        m_address = QString::fromLocal8Bit(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus() {
        for (const QString& name : m_names)
            QDBusConnection::disconnectFromBus(name);
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    const std::string& Error() const { return m_error; }

    // A connection of its own to the bus: one for the program, one for each fake service.
    QDBusConnection Connect() {
        const QString name = QStringLiteral("private-bus-%1").arg(m_names.size());
        m_names.push_back(name);
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    QProcess m_daemon;
    QString m_address;
    std::string m_error;
    std::vector<QString> m_names;
};

// The desktop's notification service, as far as a program uses it: it takes the name
// org.freedesktop.Notifications on the bus, records every Notify, answers each with the id
// kId, and sends a click on a notification as the service does.
class FakeNotifications : public QDBusVirtualObject {
public:
    static constexpr uint kId = 7;
    struct Notice {
        QString app, icon, summary, body;
        uint replaces;
        QStringList actions;
    };

    explicit FakeNotifications(QDBusConnection bus) : m_bus(std::move(bus)) {
        m_registered =
            m_bus.registerService(QStringLiteral("org.freedesktop.Notifications")) &&
            m_bus.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), this);
    }
    bool Registered() const { return m_registered; }

    // The user clicks notification `id` (its default action).
    void Click(uint id) {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
        signal << id << QStringLiteral("default");
        m_bus.send(signal);
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != QLatin1String("Notify") || message.arguments().size() != 8)
            return false;
        const QList<QVariant> a = message.arguments();
        notices.push_back({a[0].toString(), a[2].toString(), a[3].toString(), a[4].toString(),
                           a[1].toUInt(), a[5].toStringList()});
        connection.send(message.createReply(QVariant::fromValue(kId)));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

    std::vector<Notice> notices;

private:
    QDBusConnection m_bus;
    bool m_registered = false;
};
