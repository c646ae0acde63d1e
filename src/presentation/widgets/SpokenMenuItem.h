#pragma once

#include <QString>

class QAction;

// A menu item read by a name other than its caption: Qt 6.4 reads a menu item by its action's text,
// blanks and all, and an action has no accessible name of its own. Everything else reads as Qt's own
// menu items do. For commands only (an item without a submenu).
void setSpokenMenuName(QAction *action, const QString &name);
