#include "Commands.h"

#include "AppendRecords.h"
#include "Console.h"
#include "ImportText.h"
#include "ListCheck.h"
#include "StderrMessages.h"
#include "wordlist/Hangman1.h"
#include "wordlist/WordEntry.h"

#include <QFileInfo>
#include <optional>

std::optional<QByteArray> Commands::readWhole(const QString &path)
{
    FileSystem fileSystem;
    Failure failure;
    auto device = fileSystem.openForReading(path, &failure);
    if (!device) {
        Console::error(QStringLiteral("cannot read %1: %2").arg(path, failure.description));
        return std::nullopt;
    }
    WordListFile file(std::move(device));
    auto bytes = file.readAll(&failure);
    if (!bytes)
        Console::error(QStringLiteral("cannot read %1: %2").arg(path, failure.description));
    return bytes;
}

namespace {

// A stored field on one output line: the multi-line definition box can store line breaks.
QString oneLine(const QString &text, bool tabsToo)
{
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (tabsToo)
        line.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return line;
}

// Every record of a list, in file order; false once the reason it could not be read has been told.
template <typename Visit>
bool forEachRecord(const QString &listPath, Visit visit)
{
    const auto bytes = Commands::readWhole(listPath);
    if (!bytes)
        return false;
    const qint64 count = recordCountOfLength(bytes->size());
    for (qint64 n = 1; n <= count; ++n)
        visit(n, WordEntry::fromListBytes(*bytes, n));
    return true;
}

} // namespace

namespace Commands {

int listRecords(const QString &listPath)
{
    const bool read = forEachRecord(listPath, [](qint64 n, const WordEntry &entry) {
        Console::out(QStringLiteral("%1\t%2\t%3\t%4")
                         .arg(n)
                         .arg(entry.isLive() ? QStringLiteral("live") : QStringLiteral("deleted"),
                              oneLine(entry.wordText(), true), oneLine(entry.definitionText(), false)));
    });
    return read ? Succeeded : Failed;
}

int exportLive(const QString &listPath)
{
    const bool read = forEachRecord(listPath, [](qint64 n, const WordEntry &entry) {
        if (!entry.isLive())
            return;
        const QString word = oneLine(entry.wordText(), true);
        const QString definition = oneLine(entry.definitionText(), false);
        if (word != entry.wordText() || definition != entry.definitionText())
            Console::error(QStringLiteral("record %1: a line break or tab in it is written as a space").arg(n));
        Console::out(word + QLatin1Char('\t') + definition);
    });
    return read ? Succeeded : Failed;
}

int importText(const QString &textPath, const QString &listPath)
{
    const auto textBytes = readWhole(textPath);
    if (!textBytes)
        return Failed;
    // Every line is checked before the list is touched: a refused import writes nothing.
    const ImportText text = ImportText::parse(*textBytes);
    if (text.errorLine > 0) {
        Console::error(QStringLiteral("%1 line %2: %3; nothing was imported").arg(textPath).arg(text.errorLine).arg(text.error));
        return Failed;
    }
    const qint64 adding = qint64(text.entries.size());
    if (adding > MaxRecordCount) {
        Console::error(QStringLiteral("%1 has %2 lines; a word list holds at most %3 records; nothing was imported")
                           .arg(textPath)
                           .arg(adding)
                           .arg(MaxRecordCount));
        return Failed;
    }

    const std::optional<qint64> first = appendAllOrNothing(listPath, text.entries);
    if (!first)
        return Failed;
    Console::out(adding == 0 ? QStringLiteral("%1: no words to add").arg(listPath)
                             : QStringLiteral("%1: added %2 words as records %3 to %4")
                                   .arg(listPath)
                                   .arg(adding)
                                   .arg(*first)
                                   .arg(*first + adding - 1));
    return Succeeded;
}

int check(const QString &listPath)
{
    const auto bytes = readWhole(listPath);
    if (!bytes)
        return Failed;
    const ListCheck result = ListCheck::of(*bytes);
    const QStringList findings = result.findings();
    for (const QString &finding : findings)
        Console::out(listPath + QStringLiteral(": ") + finding);
    if (!findings.isEmpty())
        return Failed;
    Console::out(listPath + QStringLiteral(": ") + result.summary());
    return Succeeded;
}

int compact(const QString &listPath)
{
    FileSystem fileSystem;
    // The game's save would go on to create an empty list under a name that does not exist.
    if (!fileSystem.exists(listPath)) {
        Console::error(QStringLiteral("cannot compact %1: File not found").arg(listPath));
        return Failed;
    }
    const qint64 before = recordCountOfLength(QFileInfo(listPath).size());

    StderrMessages messages;
    ErrorReporter errors(messages);
    Hangman1 lists(fileSystem, errors, messages);
    lists.DatabaseFile = listPath;
    lists.SaveDatabase();
    if (messages.shownCount() > 0) {
        Console::error(QStringLiteral("the save of %1 reported a problem (above)").arg(listPath));
        return Failed;
    }
    Console::out(QStringLiteral("%1: %2 records before, %3 after; the list as it was is in %4")
                     .arg(listPath)
                     .arg(before)
                     .arg(lists.RecordCount)
                     .arg(QFileInfo(Hangman1::DatabaseBackup).absoluteFilePath()));
    return Succeeded;
}

} // namespace Commands
