#pragma once

#include "MenuTemplate.h"

#include <QPoint>

class QMenu;
class QWidget;

namespace PopupMenu {

// The template's pop-up as a menu owned by `owner`; each item's data is its command.
QMenu* Create(const res::MenuTemplate& menu, QWidget* owner);

// Shows the pop-up with its top-left corner at `globalPos` and waits for a choice. Returns the
// chosen command, or 0 when the menu was dismissed.
int Track(const res::MenuTemplate& menu, const QPoint& globalPos, QWidget* owner);

} // namespace PopupMenu
