#pragma once

class QWidget;

// A control the program hides gives up the keyboard focus, so no key reaches it while it is hidden.
void guardHiddenFocus(QWidget *control);

// The window ignores the Esc key: it has no cancel button that Esc would press.
void ignoreEscape(QWidget *window);

class QAbstractButton;

// In a window of options and one button that carries them out: Enter on an option presses that
// button, as in any dialog of the desktop; a focused button still takes Enter itself.
void makeDefaultButton(QAbstractButton *button);
