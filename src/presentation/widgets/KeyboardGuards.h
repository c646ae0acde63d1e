#pragma once

class QWidget;

// A control the program hides gives up the keyboard focus, so no key reaches it while it is hidden.
void guardHiddenFocus(QWidget *control);

// The window ignores the Esc key: it has no cancel button that Esc would press.
void ignoreEscape(QWidget *window);

// Enter presses the push button that has the focus and no other: on an option button it selects it, so
// no button drawn as the default closes the window behind the player's back.
void enterPressesOnlyFocusedButton(QWidget *window);
