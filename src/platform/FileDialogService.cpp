/*
 * Asks for a word list through the general Open dialog, and turns pipe-separated filters into Qt's
 * form.
 */
#include "platform/FileDialogService.h"

OpenFileResult FileDialogService::askWordList(const QString &title)
{
    // The filter is translated at each call, so it follows the translator installed by then.
    return askOpenFileName({QString(), QCoreApplication::translate("FileDialogService", WordListFilter.toUtf8().constData()), 1, title});
}

QStringList toQtNameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    // Goes by pairs, so a last description without a pattern is dropped. "Text|*.txt;*.csv" gives
    // "Text (*.txt *.csv)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        const QString patterns = QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' ')).trimmed();
        // Qt reads the patterns from the last parentheses of the description.
        if (description.endsWith(QLatin1Char(')')) && description.contains(QLatin1Char('(')))
            result << description.left(description.lastIndexOf(QLatin1Char('('))) + QLatin1Char('(') + patterns + QLatin1Char(')');
        else
            result << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return result;
}
