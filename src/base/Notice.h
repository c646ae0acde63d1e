#pragma once

#include "base/Failure.h"

#include <QString>
#include <vector>

// One thing an operation has to tell the user: an error report (where it failed and the failure), or a
// message of its own wording. The core returns them; the window or the tool says them.
struct Notice
{
    QString label; // a report's "Form - Procedure"; empty for a message
    Failure failure;
    QString text; // a message's text, already in the interface's language

    static Notice report(const QString &label, const Failure &failure) { return {label, failure, QString()}; }
    static Notice message(const QString &text) { return {QString(), Failure(), text}; }
    bool isReport() const { return !label.isEmpty(); }
};

// What an operation told, in the order it happened; empty when it went well.
using Notices = std::vector<Notice>;

inline void append(Notices &to, const Notices &more)
{
    to.insert(to.end(), more.begin(), more.end());
}
