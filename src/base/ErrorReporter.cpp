#include "base/ErrorReporter.h"

#include "platform/MessageBoxService.h"

QString ErrorReporter::reportText(const QString &label, const Failure &failure)
{
    const QChar cr(13);
    return QStringLiteral("ERROR") + cr + cr + QStringLiteral("Module: ") + label + cr
           + QStringLiteral("Error Number: ") + QString::number(failure.number) + cr
           + QStringLiteral("Description: ") + failure.description + cr;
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
