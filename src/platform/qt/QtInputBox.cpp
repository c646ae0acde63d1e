#include "platform/qt/QtInputBox.h"

#include "platform/qt/ServiceWindow.h"

#include <QInputDialog>

QString QtInputBox::askText(const QString &prompt, const QString &title, const QString &preset)
{
    QInputDialog dialog;
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(preset);
    markServiceWindow(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}
