/*
 * Sends desktop notifications over D-Bus without waiting for the reply, and turns a click on the
 * current one into Activated. The id from the last successful reply links the two: Show passes it
 * back so that a new notice replaces the old one, and OnActionInvoked accepts only that id.
 */
#include "DesktopNotice.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// The program's name, its icon's and its desktop entry's.
const QString kProgram = QStringLiteral("corvena");
// The action a click on the notification's body invokes.
const QString kDefaultAction = QStringLiteral("default");

} // namespace

CDesktopNotice::CDesktopNotice(QDBusConnection bus, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)) {
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(OnActionInvoked(uint, QString)));
}

void CDesktopNotice::Show(const QString& summary, const QString& body) {
    if (!m_bus.isConnected())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // app_name, replaces_id, app_icon, summary, body, actions (key, label), hints, timeout
    // (-1: the service's own).
    call << kProgram << m_id << kProgram << summary << body << QStringList{kDefaultAction, summary}
         << QVariantMap{{QStringLiteral("desktop-entry"), kProgram}} << -1;
    // As a child of this object, the watcher goes with it if the reply is still pending, so the
    // lambda never runs on a destroyed notice.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* done) {
                const QDBusPendingReply<uint> reply = *done;
                // A failed call keeps the earlier id.
                if (!reply.isError())
                    m_id = reply.value();
                done->deleteLater();
            });
}

void CDesktopNotice::OnActionInvoked(uint id, const QString& action) {
    // The service's signal also reports other programs' notifications, hence the id test; 0 stands
    // for no notification.
    if (id != 0 && id == m_id && action == kDefaultAction)
        emit Activated();
}
