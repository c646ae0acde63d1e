#include "AppendRecords.h"

#include "Console.h"
#include "wordlist/ListState.h"

#include <QCoreApplication>

namespace {
// append(list, failure) writes the adding records to the claimed list.
template <typename Append>
std::optional<qint64> appendClaimed(const QString &listPath, qint64 adding, const ListFormat &newFormat, bool syncNew,
                                    Append append)
{
    FileSystem fileSystem;
    ListState lists(fileSystem);
    if (const auto failed = lists.openFile(ListRole::Current, listPath)) {
        Console::error(QCoreApplication::translate("hangman-words", "cannot open %1: %2").arg(listPath, failed->description));
        return std::nullopt;
    }
    if (!lists.currentList()->isWritable()) {
        Console::error(QCoreApplication::translate("hangman-words", "%1 cannot be written; nothing was imported").arg(listPath));
        return std::nullopt;
    }
    // Claimed as the editing windows claim it; then opened again, so that the file written is the one
    // the list's name leads to now, not one another program's save replaced before the claim.
    if (!claimOrTell(lists, QCoreApplication::translate("hangman-words", "%1; nothing was imported")))
        return std::nullopt;
    if (const auto failed = lists.reopen(ListRole::Current)) {
        Console::error(QCoreApplication::translate("hangman-words", "cannot open %1: %2").arg(listPath, failed->description));
        return std::nullopt;
    }
    WordListFile *list = lists.currentList();
    Failure failure;
    const bool fresh = list->length() == 0;
    const bool started = fresh && newFormat.isUnicode();
    if (started && !list->startAs(newFormat, &failure)) {
        Console::error(QCoreApplication::translate("hangman-words", "writing to %1 failed: %2; nothing was imported")
                           .arg(listPath, failure.description));
        return std::nullopt;
    }
    const qint64 before = list->recordCount();
    if (before + adding > MaxRecordCount) {
        if (started)
            list->truncate(0, &failure);
        Console::error(QCoreApplication::translate("hangman-words", "%1 has %2 records; %3 more would make %4, and a word list holds at most %5; "
                                      "nothing was imported")
                           .arg(listPath, QString::number(before), QString::number(adding),
                                QString::number(before + adding), QString::number(MaxRecordCount)));
        return std::nullopt;
    }

    const qint64 first = list->appendPosition();
    if (!append(*list, &failure)) {
        Failure ignored;
        if (started)
            list->truncate(0, &ignored); // a new list that took no word is left empty, as it was
        const bool takenBack = list->recordCount() == before;
        Console::error((takenBack ? QCoreApplication::translate("hangman-words", "writing to %1 failed: %2; nothing was imported")
                                  : QCoreApplication::translate("hangman-words", "writing to %1 failed: %2"))
                           .arg(listPath, failure.description));
        return std::nullopt;
    }
    // A list this command made is on the disk before it is reported, as one the editor makes is.
    if (syncNew && fresh && !list->sync(&failure)) {
        Failure ignored;
        const bool takenBack = list->truncate(0, &ignored);
        Console::error((takenBack ? QCoreApplication::translate("hangman-words", "writing to %1 failed: %2; nothing was imported")
                                  : QCoreApplication::translate("hangman-words", "writing to %1 failed: %2"))
                           .arg(listPath, failure.description));
        return std::nullopt;
    }
    return first;
}
} // namespace

std::optional<qint64> appendAllOrNothing(const QString &listPath, const std::vector<WordEntry> &entries,
                                         const ListFormat &newFormat)
{
    return appendClaimed(listPath, qint64(entries.size()), newFormat, false,
                         [&](WordListFile &list, Failure *failure) { return list.appendAll(entries, failure); });
}

std::optional<qint64> appendAllOrNothing(const QString &listPath, qint64 count, const WordListFile::PutRecords &put,
                                         const ListFormat &newFormat)
{
    return appendClaimed(listPath, count, newFormat, true, [&](WordListFile &list, Failure *failure) {
        if (list.format().kind == newFormat.kind)
            return list.appendRecords(count, put, failure);
        // The list became one of the other kind after its kind was read: each record is stored as
        // its kind, or refused.
        QByteArray records;
        put(records, count);
        const int size = newFormat.layout().recordSize();
        std::vector<WordEntry> entries;
        entries.reserve(size_t(count));
        for (qint64 n = 0; n < count; ++n)
            entries.push_back(WordEntry::fromRecord(newFormat.kind, records.constData() + n * size, size));
        return list.appendAll(entries, failure);
    });
}

bool claimOrTell(ListState &lists, const QString &refusal)
{
    const auto refused = lists.claimList(ListRole::Current, &lists);
    if (!refused)
        return true;
    Console::error(refusal.arg(refused->description));
    return false;
}
