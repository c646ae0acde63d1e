/*
 * Keeps Enter for the focused push button, by turning off auto-default and by handling the key
 * itself.
 */
#include "editors/DialogKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

void pressOnlyFocusedButtons(QWidget *dialog)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        button->setAutoDefault(false);
}

bool handleEnter(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if (auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget()); button && button->isEnabled())
        button->click();
    // Enter counts as dealt with even when no button was pressed.
    event->accept();
    return true;
}
