/*
 * Builds a QMenu from a menu template, calling itself for submenus, and can run it until a choice
 * is made. Create leaves the menu to its owner, while Track destroys its menu before returning.
 */
#include "PopupMenu.h"

#include "ControlText.h"

#include <QAction>
#include <QMenu>

#include <memory>

namespace PopupMenu {

namespace {

void AddItems(QMenu& popup, std::span<const res::MenuItemTemplate> items,
              const ItemSuffix& suffix) {
    for (const res::MenuItemTemplate& item : items) {
        if (!item.submenu.empty()) {
            AddItems(*popup.addMenu(ControlText::FromTemplate(item.text)), item.submenu, suffix);
            continue;
        }
        // Command 0 stands for a separator, which leaves 0 free to mean no choice in Track.
        if (item.command == 0) {
            popup.addSeparator();
            continue;
        }
        QString text = ControlText::FromTemplate(item.text);
        if (suffix)
            text += suffix(item.command);
        QAction* action = popup.addAction(text);
        action->setData(item.command);
    }
}

} // namespace

QMenu* Create(const res::MenuTemplate& menu, QWidget* owner, const ItemSuffix& suffix) {
    auto* popup = new QMenu(ControlText::FromTemplate(menu.popupName), owner);
    AddItems(*popup, menu.items, suffix);
    return popup;
}

int Track(const res::MenuTemplate& menu, const QPoint& globalPos, QWidget* owner,
          const ItemSuffix& suffix) {
    const std::unique_ptr<QMenu> popup(Create(menu, owner, suffix));
    const QAction* chosen = popup->exec(globalPos);
    // The chosen action belongs to the menu, so its command is read before the unique_ptr deletes
    // both.
    return chosen ? chosen->data().toInt() : 0;
}

} // namespace PopupMenu
