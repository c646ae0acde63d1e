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
    if (!lists.files().file(handle)->isWritable()) {
        Console::error(QCoreApplication::translate("hangman-words", "%1 cannot be written; nothing was imported").arg(listPath));
        return std::nullopt;
    }
    // Claimed as the editing windows claim it; then opened again, so that the file written is the one
    // the list's name leads to now, not one another program's save replaced before the claim.
    if (!claimOrTell(lists, handle, QCoreApplication::translate("hangman-words", "%1; nothing was imported")))
        return std::nullopt;
    lists.files().close(handle);
    const FileTable::Handle claimed = lists.openList(listPath, &failure);
    if (claimed == 0) {
        Console::error(QCoreApplication::translate("hangman-words", "cannot open %1: %2").arg(listPath, failure.description));
        return std::nullopt;
    }
    WordListFile *list = lists.files().file(claimed);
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

bool claimOrTell(ListState &lists, FileTable::Handle handle, const QString &refusal)
{
    Failure refused;
    if (lists.claimList(handle, &lists, &refused))
        return true;
    Console::error(refusal.arg(refused.description));
    return false;
}
