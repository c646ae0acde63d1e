#include "AppendRecords.h"

#include "Console.h"
#include "StderrMessages.h"
#include "wordlist/Hangman1.h"

#include <QFileInfo>

std::optional<qint64> appendAllOrNothing(const QString &listPath, const std::vector<WordEntry> &entries)
{
    FileSystem fileSystem;
    StderrMessages messages;
    ErrorReporter errors(messages);
    Hangman1 lists(fileSystem, errors, messages);
    Failure failure;
    const FileTable::Handle handle = lists.openList(listPath, &failure);
    if (handle == 0) {
        Console::error(QStringLiteral("cannot open %1: %2").arg(listPath, failure.description));
        return std::nullopt;
    }
    WordListFile *list = lists.files().file(handle);
    if (!list->isWritable()) {
        Console::error(QStringLiteral("%1 cannot be written; nothing was imported").arg(listPath));
        return std::nullopt;
    }
    const qint64 before = list->recordCount();
    const qint64 adding = qint64(entries.size());
    if (before + adding > MaxRecordCount) {
        Console::error(QStringLiteral("%1 has %2 records; %3 more would make %4, and a word list holds at most %5; "
                                      "nothing was imported")
                           .arg(listPath)
                           .arg(before)
                           .arg(adding)
                           .arg(before + adding)
                           .arg(MaxRecordCount));
        return std::nullopt;
    }

    const qint64 first = list->appendPosition();
    const qint64 lengthBefore = QFileInfo(listPath).size();
    QByteArray records;
    records.reserve(qsizetype(adding) * WordEntry::RecordSize);
    for (const WordEntry &entry : entries)
        records += entry.toRecord();
    if (!list->appendRecords(records, &failure)) {
        Console::error(QStringLiteral("writing records %1 to %2 of %3 failed: %4")
                           .arg(first)
                           .arg(first + adding - 1)
                           .arg(listPath, failure.description));
        // A write cut short leaves part of the records: they are taken back.
        Failure undo;
        if (!list->truncate(lengthBefore, &undo))
            Console::error(QStringLiteral("%1 could not be cut back to %2 bytes: %3").arg(listPath).arg(lengthBefore).arg(undo.description));
        return std::nullopt;
    }
    return first;
}
