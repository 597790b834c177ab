#pragma once

#include "MenuTemplate.h"

#include <QPoint>
#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace PopupMenu {

// Text added to an item's text when the menu opens (for a command, say, what it would do now);
// empty adds nothing.
using ItemSuffix = std::function<QString(int command)>;

// The template's pop-up as a menu owned by `owner`; each item's data is its command.
QMenu* Create(const res::MenuTemplate& menu, QWidget* owner, const ItemSuffix& suffix = {});

// Shows the pop-up with its top-left corner at `globalPos` and waits for a choice. Returns the
// chosen command, or 0 when the menu was dismissed.
int Track(const res::MenuTemplate& menu, const QPoint& globalPos, QWidget* owner,
          const ItemSuffix& suffix = {});

} // namespace PopupMenu
