#include "ListCheck.h"

#include "wordlist/WordEntry.h"

#include <QCoreApplication>

ListCheck ListCheck::of(const QByteArray &bytes)
{
    ListCheck check = ofLength(bytes.size(), ListFormat::ofList(bytes));
    const RecordLayout &layout = check.format.layout();
    forEachRecord(bytes, [&check, &layout](qint64 n, const char *record) {
        const qint16 flag = WordEntry::flagOfRecord(layout, record);
        if (WordEntry::isLiveFlag(flag))
            ++check.live;
        else
            ++check.deleted;
        if (flag != 0 && flag != WordEntry::DeletedMark)
            check.oddFlags.emplace_back(n, flag);
    });
    return check;
}

ListCheck ListCheck::ofLength(qint64 length, const ListFormat &format)
{
    const RecordLayout &layout = format.layout();
    ListCheck check;
    check.format = format;
    check.records = layout.recordCount(length);
    check.fragmentBytes = int(qMax<qint64>(0, length - layout.headerSize) % layout.recordSize());
    return check;
}

bool ListCheck::fragmentCounts() const
{
    const RecordLayout &layout = format.layout();
    return fragmentBytes > 0 && layout.recordCount(layout.headerSize + fragmentBytes) == 1;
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
    const QString counts = QCoreApplication::translate("hangman-words", "%n records, %1 live, %2 deleted", nullptr, int(records)).arg(live).arg(deleted);
    // A classic list's line stays as scripts know it.
    return format.isUnicode() ? counts + QStringLiteral("; ") + format.description() : counts;
}
