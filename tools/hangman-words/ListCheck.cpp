#include "ListCheck.h"

#include "wordlist/WordEntry.h"

ListCheck ListCheck::of(const QByteArray &bytes)
{
    ListCheck check;
    check.records = recordCountOfLength(bytes.size());
    check.fragmentBytes = int(bytes.size() % WordEntry::RecordSize);
    for (qint64 n = 1; n <= check.records; ++n) {
        const WordEntry entry = WordEntry::fromListBytes(bytes, n);
        if (entry.isLive())
            ++check.live;
        else
            ++check.deleted;
        if (entry.Deleted != 0 && entry.Deleted != WordEntry::DeletedMark)
            check.oddFlags.emplace_back(n, entry.Deleted);
    }
    return check;
}

ListCheck ListCheck::ofLength(qint64 length)
{
    ListCheck check;
    check.records = recordCountOfLength(length);
    check.fragmentBytes = int(length % WordEntry::RecordSize);
    return check;
}

bool ListCheck::fragmentCounts() const
{
    return fragmentBytes > 0 && recordCountOfLength(fragmentBytes) == 1;
}

bool ListCheck::tooManyRecords() const
{
    return records > MaxRecordCount;
}

QStringList ListCheck::findings() const
{
    QStringList lines;
    if (fragmentBytes > 0) {
        if (fragmentCounts())
            lines << QStringLiteral("trailing fragment of %1 bytes: it counts as record %2")
                         .arg(fragmentBytes)
                         .arg(records);
        else
            lines << QStringLiteral("trailing fragment of %1 bytes: not a record; the next word added "
                                    "is written over it")
                         .arg(fragmentBytes);
    }
    for (const auto &[number, flag] : oddFlags)
        lines << QStringLiteral("record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live")
                     .arg(number)
                     .arg(flag);
    if (tooManyRecords())
        lines << QStringLiteral("%1 records: a word list holds at most %2, so the game will not open it")
                     .arg(records)
                     .arg(MaxRecordCount);
    return lines;
}

QString ListCheck::summary() const
{
    return QStringLiteral("%1 records, %2 live, %3 deleted").arg(records).arg(live).arg(deleted);
}
