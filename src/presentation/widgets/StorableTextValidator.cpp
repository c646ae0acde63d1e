/*
 * Decides whether text may enter a text box and signals each refusal. validate() answers Qt's own
 * editing and accepts() the boxes that insert text themselves, both by way of storable(). The free
 * functions search the window's children when called, so a validator added later is not reached.
 */
#include "presentation/widgets/StorableTextValidator.h"

#include "base/Windows1252.h"

#include <QLineEdit>
#include <QWidget>

bool StorableTextValidator::storable(const QString &text) const
{
    return m_anyText ? text.isValidUtf16() : Windows1252::firstUnencodable(text) < 0;
}

QValidator::State StorableTextValidator::validate(QString &input, int &) const
{
    if (storable(input))
        return Acceptable;
    // The box keeps its text; the signal is the only thing this check changes.
    emit const_cast<StorableTextValidator *>(this)->refused();
    // QLineEdit drops an edit that is Invalid; Intermediate would let it in.
    return Invalid;
}

bool StorableTextValidator::accepts(const QString &text)
{
    if (storable(text))
        return true;
    emit refused();
    return false;
}

void takeAnyText(QWidget *window, bool any)
{
    for (StorableTextValidator *validator : window->findChildren<StorableTextValidator *>())
        validator->setAnyText(any);
}

void connectRefusedText(QWidget *window, const std::function<void()> &onRefused)
{
    for (StorableTextValidator *validator : window->findChildren<StorableTextValidator *>())
        QObject::connect(validator, &StorableTextValidator::refused, window, onRefused);
}
