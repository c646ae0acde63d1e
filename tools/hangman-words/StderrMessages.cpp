/*
 * Counts each message and writes it, ending in a line feed; the title is dropped.
 */
#include "StderrMessages.h"

#include "Console.h"

void StderrMessages::showMessage(const QString &text, const QString &)
{
    ++m_shown;
    QString lines = withLineFeeds(text);
    if (!lines.endsWith(QLatin1Char('\n')))
        lines += QLatin1Char('\n');
    Console::errorText(lines);
}
