/*
 * Turns failures and notices into text and shows them through the message box service. reportText
 * writes the ERROR line and the Description marker by which spokenText knows a report, so a change
 * to either wording must be made in both.
 */
#include "base/ErrorReporter.h"

#include "platform/MessageBoxService.h"

#include <QStringList>

QString ErrorReporter::reportText(const QString &label, const Failure &failure)
{
    const QChar cr(13);
    return QStringLiteral("ERROR") + cr + cr + QStringLiteral("Module: ") + label + cr
           + QStringLiteral("Error Number: ") + QString::number(failure.number) + cr
           + QStringLiteral("Description: ") + failure.description + cr;
}

QString ErrorReporter::spokenText(const QString &text)
{
    const QString marker = QStringLiteral("Description: ");
    const QStringList lines = withLineFeeds(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Empty text gives no lines: value(0) is then an empty string, and the test ends before
    // last(), which needs a line.
    if (lines.value(0) != QStringLiteral("ERROR") || !lines.last().startsWith(marker))
        return text;
    QStringList frame = lines.mid(0, lines.size() - 1);
    // With number 53 and description Gone, this gives "Gone. ERROR. Module: Form - Load. Error
    // Number: 53."
    return lines.last().mid(marker.size()) + QStringLiteral(". ") + frame.join(QStringLiteral(". ")) + QLatin1Char('.');
}

QString ErrorReporter::textOf(const Notice &notice)
{
    return notice.isReport() ? reportText(notice.label, notice.failure) : notice.text;
}

void ErrorReporter::ReportError(const QString &label, const Failure &failure)
{
    m_messages.showMessage(reportText(label, failure), ProgramTitle);
}

void ErrorReporter::tell(const Notices &notices)
{
    for (const Notice &notice : notices)
        m_messages.showMessage(textOf(notice), ProgramTitle);
}
