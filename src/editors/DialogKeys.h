#pragma once

class QKeyEvent;
class QWidget;

// Enter as the old dialogs took it: it presses the button that has the focus and no other, since
// these forms name no default button (Qt would make the first button the default).
void pressOnlyFocusedButtons(QWidget *dialog);
// For the dialog's keyPressEvent: true when the key was Enter, which has then been dealt with.
bool handleEnter(QKeyEvent *event);
