#include "presentation/widgets/StorableTextValidator.h"

#include "base/Windows1252.h"

#include <QLineEdit>
#include <QWidget>

QValidator::State StorableTextValidator::validate(QString &input, int &) const
{
    if (Windows1252::firstUnencodable(input) < 0)
        return Acceptable;
    // The box keeps its text; the signal is the only thing this check changes.
    emit const_cast<StorableTextValidator *>(this)->refused();
    return Invalid;
}

bool StorableTextValidator::accepts(const QString &text)
{
    if (Windows1252::firstUnencodable(text) < 0)
        return true;
    emit refused();
    return false;
}

void takeOnlyStorableText(QLineEdit *box, const std::function<void()> &onRefused)
{
    auto *validator = new StorableTextValidator(box);
    box->setValidator(validator);
    QObject::connect(validator, &StorableTextValidator::refused, box, onRefused);
}

void connectRefusedText(QWidget *window, const std::function<void()> &onRefused)
{
    for (StorableTextValidator *validator : window->findChildren<StorableTextValidator *>())
        QObject::connect(validator, &StorableTextValidator::refused, window, onRefused);
}
