#include "platform/qt/QtMessageBox.h"

#include "platform/qt/ServiceWindow.h"

#include <QMessageBox>

void QtMessageBox::showMessage(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, title, withLineFeeds(text), QMessageBox::Ok);
    // Words and definitions come from the user's lists and may hold anything, '<' included.
    box.setTextFormat(Qt::PlainText);
    markServiceWindow(&box);
    box.exec();
}

bool QtMessageBox::askYesNo(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::Question, title, withLineFeeds(text), QMessageBox::Yes | QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    markServiceWindow(&box);
    return box.exec() == QMessageBox::Yes;
}
