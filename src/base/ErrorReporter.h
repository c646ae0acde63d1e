#pragma once

#include "base/Failure.h"
#include "base/Notice.h"

#include <QString>

class MessageBoxService;

inline const QString ProgramTitle = QStringLiteral("Wendle Hangman");

// The error report: five lines, each ended by a carriage return, in a plain message box. The windows
// hold one and say through it what the core returned.
class ErrorReporter
{
public:
    explicit ErrorReporter(MessageBoxService &messages) : m_messages(messages) {}

    // label says where it failed, "Form - Procedure". The labels are kept verbatim on purpose, odd
    // spellings and all ("CustomwordListEditor", "DeleteButton.Click", "Hangman1"): players have seen
    // them in reports, and they are no names of our code, which may be renamed freely.
    void ReportError(const QString &label, const Failure &failure);
    static QString reportText(const QString &label, const Failure &failure);
    // What a listener hears of a report: the reason first, then the frame kept for support. Any other
    // text is returned as it is.
    static QString spokenText(const QString &text);
    // A notice as its box shows it: the report's text, or the message.
    static QString textOf(const Notice &notice);
    // Each notice in its own box, in order.
    void tell(const Notices &notices);

private:
    MessageBoxService &m_messages;
};
