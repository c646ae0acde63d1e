#include "StderrMessages.h"

#include "Console.h"

void StderrMessages::showMessage(const QString &text, const QString &)
{
    ++m_shown;
    // Message boxes end their lines with a lone carriage return.
    QString lines = text;
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!lines.endsWith(QLatin1Char('\n')))
        lines += QLatin1Char('\n');
    Console::errorText(lines);
}
