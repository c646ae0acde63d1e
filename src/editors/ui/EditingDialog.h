#pragma once

#include <QDialog>

// What the editing windows share: shown modeless from the menus or modal along the first-run chain,
// and Enter as the old dialogs took it: it presses the button that has the focus and no other, since
// these forms name no default button (Qt would make the first button the default).
class EditingDialog : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

    void showModeless();
    void showModal(); // returns when the window is hidden again

protected:
    // Once the form is built: no button stands in for Enter.
    void pressOnlyFocusedButtons();
    void keyPressEvent(QKeyEvent *event) override;
};
