/*
 * Recognises the key presses that ask for a context menu.
 */
#include "MenuKey.h"

#include <QKeyEvent>

bool IsMenuKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // The keypad flag is ignored, but any other extra modifier, as in Ctrl+Shift+F10, makes the
    // comparison fail.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return key->key() == Qt::Key_Menu ||
           (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}
