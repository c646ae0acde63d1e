/*
 * Shows the editing windows modeless or modal, and keeps Enter from pressing a button without the
 * focus.
 */
#include "editors/ui/EditingDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

void EditingDialog::showModeless()
{
    show();
    raise();
    activateWindow();
}

void EditingDialog::showModal()
{
    // Modality takes effect only at showing.
    if (isVisible())
        hide();
    exec();
}

void EditingDialog::pressOnlyFocusedButtons()
{
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);
}

void EditingDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    // With the focus elsewhere nothing is clicked, yet the key is still accepted, so it goes no
    // further.
    if (auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget()); button && button->isEnabled())
        button->click();
    event->accept();
}
