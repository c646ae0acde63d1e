#include "AppendRecords.h"

#include "Console.h"
#include "StderrMessages.h"
#include "wordlist/ListState.h"

#include <QCoreApplication>

std::optional<qint64> appendAllOrNothing(const QString &listPath, const std::vector<WordEntry> &entries)
{
    FileSystem fileSystem;
    StderrMessages messages;
    ErrorReporter errors(messages);
    ListState lists(fileSystem, errors, messages);
    Failure failure;
    const FileTable::Handle handle = lists.openList(listPath, &failure);
    if (handle == 0) {
        Console::error(QCoreApplication::translate("hangman-words", "cannot open %1: %2").arg(listPath, failure.description));
        return std::nullopt;
    }
    WordListFile *list = lists.files().file(handle);
    if (!list->isWritable()) {
        Console::error(QCoreApplication::translate("hangman-words", "%1 cannot be written; nothing was imported").arg(listPath));
        return std::nullopt;
    }
    const qint64 before = list->recordCount();
    const qint64 adding = qint64(entries.size());
    if (before + adding > MaxRecordCount) {
        Console::error(QCoreApplication::translate("hangman-words", "%1 has %2 records; %3 more would make %4, and a word list holds at most %5; "
                                      "nothing was imported")
                           .arg(listPath, QString::number(before), QString::number(adding),
                                QString::number(before + adding), QString::number(MaxRecordCount)));
        return std::nullopt;
    }

    const qint64 first = list->appendPosition();
    if (!list->appendAll(entries, &failure)) {
        const bool takenBack = list->recordCount() == before;
        Console::error((takenBack ? QCoreApplication::translate("hangman-words", "writing to %1 failed: %2; nothing was imported")
                                  : QCoreApplication::translate("hangman-words", "writing to %1 failed: %2"))
                           .arg(listPath, failure.description));
        return std::nullopt;
    }
    return first;
}
