#include "PopupMenu.h"

#include "ControlText.h"

#include <QAction>
#include <QMenu>

#include <memory>

namespace PopupMenu {

QMenu* Create(const res::MenuTemplate& menu, QWidget* owner, const ItemSuffix& suffix) {
    auto* popup = new QMenu(ControlText::FromTemplate(menu.popupName), owner);
    for (const res::MenuItemTemplate& item : menu.items) {
        if (item.command == 0) {
            popup->addSeparator();
            continue;
        }
        QString text = ControlText::FromTemplate(item.text);
        if (suffix)
            text += suffix(item.command);
        QAction* action = popup->addAction(text);
        action->setData(item.command);
    }
    return popup;
}

int Track(const res::MenuTemplate& menu, const QPoint& globalPos, QWidget* owner,
          const ItemSuffix& suffix) {
    const std::unique_ptr<QMenu> popup(Create(menu, owner, suffix));
    const QAction* chosen = popup->exec(globalPos);
    return chosen ? chosen->data().toInt() : 0;
}

} // namespace PopupMenu
