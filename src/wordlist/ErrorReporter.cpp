/*
 * Turns a failure into the text of an error message and passes it to the message service.
 */
#include "wordlist/ErrorReporter.h"

#include "platform/MessageBoxService.h"

QString ErrorReporter::reportText(const QString &label, const Failure &failure)
{
    // Lines end in a bare carriage return, doubled after the heading to leave a blank line.
    const QChar cr(13);
    return QStringLiteral("ERROR") + cr + cr + QStringLiteral("Module: ") + label + cr
           + QStringLiteral("Error Number: ") + QString::number(failure.number) + cr
           + QStringLiteral("Description: ") + failure.description + cr;
}

void ErrorReporter::ReportError(const QString &label, const Failure &failure)
{
    m_messages.showMessage(reportText(label, failure), ProgramTitle);
}
