#pragma once

class QEvent;

// Whether the event is a press of a key that opens a list's menu from the keyboard: the Menu
// key, or Shift+F10.
bool IsMenuKey(const QEvent* event);
