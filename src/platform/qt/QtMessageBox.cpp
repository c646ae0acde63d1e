#include "platform/qt/QtMessageBox.h"

#include "platform/qt/ServiceWindow.h"

#include "base/ErrorReporter.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

void QtMessageBox::showMessage(const QString &text, const QString &title)
{
    // Over the window it comes from: a window manager gives that window the focus back when it closes.
    QMessageBox box(QMessageBox::NoIcon, title, withLineFeeds(text), QMessageBox::Ok, QApplication::activeWindow());
    // Words and definitions come from the user's lists and may hold anything, '<' included.
    box.setTextFormat(Qt::PlainText);
    // A listener hears an error report's reason before its frame; the eye sees the frame as it stands.
    const QString spoken = ErrorReporter::spokenText(text);
    if (spoken != text) {
        box.setAccessibleDescription(spoken);
        if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            label->setAccessibleName(spoken);
    }
    markServiceWindow(&box);
    box.exec();
}

bool QtMessageBox::askYesNo(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::Question, title, withLineFeeds(text), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    markServiceWindow(&box);
    return box.exec() == QMessageBox::Yes;
}
