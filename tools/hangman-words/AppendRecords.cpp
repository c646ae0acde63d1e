#include "AppendRecords.h"

#include "Console.h"
#include "wordlist/ListState.h"

#include <QCoreApplication>

std::optional<qint64> appendAllOrNothing(const QString &listPath, const std::vector<WordEntry> &entries)
{
    FileSystem fileSystem;
    ListState lists(fileSystem);
    if (const auto failed = lists.openFile(ListRole::Current, listPath)) {
        Console::error(QCoreApplication::translate("hangman-words", "cannot open %1: %2").arg(listPath, failed->description));
        return std::nullopt;
    }
    WordListFile *list = lists.currentList();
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
    Failure failure;
    if (!list->appendAll(entries, &failure)) {
        const bool takenBack = list->recordCount() == before;
        Console::error((takenBack ? QCoreApplication::translate("hangman-words", "writing to %1 failed: %2; nothing was imported")
                                  : QCoreApplication::translate("hangman-words", "writing to %1 failed: %2"))
                           .arg(listPath, failure.description));
        return std::nullopt;
    }
    return first;
}
