#pragma once

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QTimer>
#include <functional>

// Hands the next modal dialog to `handle` from inside the dialog's own event loop, so that a test can
// look at it and must close it there. A modal widget of another kind is rejected and reported, and
// when no dialog comes up the probe gives up, so a test never blocks.
template <typename Dialog>
void handleNextModal(std::function<void(Dialog *)> handle, int attempts = 300)
{
    QTimer::singleShot(10, qApp, [handle, attempts]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            if (attempts > 0)
                handleNextModal<Dialog>(handle, attempts - 1);
            else
                qWarning("no modal dialog came up");
            return;
        }
        if (auto *dialog = qobject_cast<Dialog *>(modal)) {
            handle(dialog);
            return;
        }
        qWarning() << "unexpected modal widget" << modal->metaObject()->className();
        if (auto *other = qobject_cast<QDialog *>(modal))
            other->reject();
        else
            modal->close();
    });
}
