#pragma once

#include "wordlist/WordEntry.h"

#include <QByteArray>

// Record n (from 1) of a list read whole, as every reader sees it: a counted fragment is filled out.
inline WordEntry recordAt(const QByteArray &bytes, qint64 number)
{
    const qint64 offset = (number - 1) * WordEntry::RecordSize;
    return WordEntry::fromRecord(bytes.constData() + offset,
                                 int(qMin<qint64>(WordEntry::RecordSize, bytes.size() - offset)));
}
