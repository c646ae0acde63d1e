/*
 * Examines the raw bytes of a list and reports what is odd about them. of() walks the records and
 * fills in the counts, ofLength() fills in only what follows from the length, and findings() and
 * summary() turn the stored numbers into text without looking at the bytes again.
 */
#include "ListCheck.h"

#include "wordlist/WordEntry.h"

#include <QCoreApplication>

ListCheck ListCheck::of(const QByteArray &bytes)
{
    ListCheck check;
    check.records = recordCountOfLength(bytes.size());
    check.fragmentBytes = int(bytes.size() % WordEntry::RecordSize);
    forEachRecord(bytes, [&check](qint64 n, const char *record) {
        const qint16 flag = WordEntry::flagOfRecord(record);
        if (WordEntry::isLiveFlag(flag))
            ++check.live;
        else
            ++check.deleted;
        // An odd flag is noted besides being counted above, so live and deleted together still
        // cover each record visited.
        if (flag != 0 && flag != WordEntry::DeletedMark)
            check.oddFlags.emplace_back(n, flag);
    });
    return check;
}

ListCheck ListCheck::ofLength(qint64 length)
{
    // With no records to look at, live, deleted and oddFlags keep their initial values; summary()
    // would therefore show 0 live and 0 deleted.
    ListCheck check;
    check.records = recordCountOfLength(length);
    check.fragmentBytes = int(length % WordEntry::RecordSize);
    return check;
}

bool ListCheck::fragmentCounts() const
{
    // Asks the counting rule itself whether the fragment alone makes a record, so this cannot
    // drift from the records count.
    return fragmentBytes > 0 && recordCountOfLength(fragmentBytes) == 1;
}

bool ListCheck::tooManyRecords() const
{
    // A list of exactly MaxRecordCount records is still within the limit.
    return records > MaxRecordCount;
}

QStringList ListCheck::findings() const
{
    QStringList lines;
    if (fragmentBytes > 0) {
        // A fragment that counts is the last record, so its number equals records.
        if (fragmentCounts())
            lines << QCoreApplication::translate("hangman-words", "trailing fragment of %n bytes: it counts as record %1", nullptr, int(fragmentBytes))
                         .arg(records);
        else
            lines << QCoreApplication::translate("hangman-words", "trailing fragment of %n bytes: not a record; the next word added "
                                    "is written over it", nullptr, int(fragmentBytes));
    }
    for (const auto &[number, flag] : oddFlags)
        lines << QCoreApplication::translate("hangman-words", "record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live")
                     .arg(number)
                     .arg(flag);
    if (tooManyRecords())
        lines << QCoreApplication::translate("hangman-words", "%1 records: a word list holds at most %2, so the game will not open it")
                     .arg(records)
                     .arg(MaxRecordCount);
    return lines;
}

QString ListCheck::summary() const
{
    return QCoreApplication::translate("hangman-words", "%n records, %1 live, %2 deleted", nullptr, int(records)).arg(live).arg(deleted);
}
