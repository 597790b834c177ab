/*
 * A pop-up menu keeps open() from returning, so a timer reads the menu's position and texts from
 * inside its event loop and then closes it, which lets open() return.
 */
#pragma once

#include <QApplication>
#include <QMenu>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Where the pop-up menu opened, and its texts, read while it is open, then dismissed.
struct MenuSeen {
    QPoint at;
    std::vector<std::string> texts;
};
inline std::optional<MenuSeen> MenuSeenAfter(const std::function<void()>& open) {
    std::optional<MenuSeen> seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            seen = MenuSeen{menu->pos(), {}};
            for (QAction* action : menu->actions())
                seen->texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
            menu->close();
        }
    });
    poll.start(10);
    // Closes a pop-up that is still there after three seconds, such as one that is no QMenu.
    QTimer::singleShot(3000, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    open();
    return seen;
}
