#include "Commands.h"

#include "AppendRecords.h"
#include "Console.h"
#include "ExportLine.h"
#include "ImportText.h"
#include "ListCheck.h"
#include "ListKinds.h"
#include "ListLine.h"
#include "platform/MessageBoxService.h"
#include "base/ErrorReporter.h"
#include "wordlist/ListState.h"
#include "wordlist/WordEntry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <memory>
#include <optional>

namespace {

void cannotRead(const QString &path, const Failure &failure)
{
    Console::error(QCoreApplication::translate("hangman-words", "cannot read %1: %2").arg(path, failure.description));
}

// nullptr once the reason has been told.
std::unique_ptr<WordListFile> openToRead(const QString &path)
{
    FileSystem fileSystem;
    Failure failure;
    auto device = fileSystem.openForReading(path, &failure);
    if (!device) {
        cannotRead(path, failure);
        return nullptr;
    }
    return std::make_unique<WordListFile>(std::move(device));
}

} // namespace

std::unique_ptr<WordListFile> Commands::openListToRead(const QString &listPath)
{
    auto file = openToRead(listPath);
    if (file && file->unreadable()) {
        cannotRead(listPath, *file->unreadable());
        return nullptr;
    }
    return file;
}

namespace {

QString tooManyRecords(const QString &listPath, qint64 count)
{
    return QCoreApplication::translate("hangman-words", "%1 has %2 records; a word list holds at most %3")
        .arg(listPath, QString::number(count), QString::number(MaxRecordCount));
}

// What check finds in a list; nullopt once the reason it could not be read has been told.
std::optional<ListCheck> checkList(const QString &listPath)
{
    const auto file = Commands::openListToRead(listPath);
    if (!file)
        return std::nullopt;
    const qint64 length = file->length();
    if (file->recordCount() > MaxRecordCount)
        return ListCheck::ofLength(length, file->format()); // all a list that long needs to be told
    Failure failure;
    const auto bytes = file->readAll(&failure);
    if (!bytes) {
        cannotRead(listPath, failure);
        return std::nullopt;
    }
    return ListCheck::of(*bytes);
}

// What the save told, each as its box would show it, on stderr.
void tellOnStderr(const Notices &told)
{
    for (const Notice &notice : told) {
        QString lines = withLineFeeds(ErrorReporter::textOf(notice));
        if (!lines.endsWith(QLatin1Char('\n')))
            lines += QLatin1Char('\n');
        Console::errorText(lines);
    }
}

void printFindings(const QString &listPath, const QStringList &findings)
{
    for (const QString &finding : findings)
        Console::out(listPath + QStringLiteral(": ") + finding);
}

} // namespace

namespace Commands {

std::optional<QByteArray> readWhole(const QString &path)
{
    const auto file = openToRead(path);
    if (!file)
        return std::nullopt;
    Failure failure;
    auto bytes = file->readAll(&failure);
    if (!bytes)
        cannotRead(path, failure);
    return bytes;
}

namespace {

// The list opened to read once its length is checked: a file too long for a list is not read at all.
std::unique_ptr<WordListFile> openListOfLength(const QString &listPath)
{
    auto file = openListToRead(listPath);
    if (!file)
        return nullptr;
    const qint64 count = file->recordCount();
    if (count > MaxRecordCount) {
        Console::error(tooManyRecords(listPath, count));
        return nullptr;
    }
    return file;
}

} // namespace

std::optional<QByteArray> readWholeList(const QString &listPath)
{
    const auto file = openListOfLength(listPath);
    if (!file)
        return std::nullopt;
    Failure failure;
    auto bytes = file->readAll(&failure);
    if (!bytes)
        cannotRead(listPath, failure);
    return bytes;
}

bool forEachRecord(const QString &listPath, const std::function<void(qint64, const ListRecord &)> &visit)
{
    const auto file = openListOfLength(listPath);
    if (!file)
        return false;
    ListFormat format;
    Failure failure;
    const bool read = file->forEachRecord([&](qint64 n, const char *record) { visit(n, ListRecord{record, format.kind}); },
                                          &format, &failure);
    if (!read)
        cannotRead(listPath, failure);
    return read;
}

int listRecords(const QString &listPath)
{
    // Written in large blocks: a full list makes some four megabytes of lines.
    constexpr qsizetype Block = 1 << 16;
    QByteArray lines;
    lines.reserve(Block + 4096);
    const bool read = forEachRecord(listPath, [&lines](qint64 n, const ListRecord &record) {
        appendListLine(n, record, lines);
        if (lines.size() >= Block) {
            Console::bytes(lines);
            lines.resize(0); // keeps the block
        }
    });
    Console::bytes(lines);
    return read ? Succeeded : Failed;
}

int exportLive(const QString &listPath)
{
    const bool read = forEachRecord(listPath, [](qint64 n, const ListRecord &record) {
        if (!record.isLive())
            return;
        const ExportLine line = ExportLine::of(record.wordText(), record.definitionText());
        if (!line.warning.isEmpty())
            Console::error(QCoreApplication::translate("hangman-words", "record %1: %2").arg(QString::number(n), line.warning));
        if (line.written)
            Console::out(line.line);
    });
    return read ? Succeeded : Failed;
}

int importText(const QString &textPath, const QString &listPath, const std::optional<ListFormat> &asked)
{
    const std::optional<ListFormat> format = ListKinds::formatForWriting(listPath, asked);
    if (!format)
        return Failed;
    const auto textBytes = readWhole(textPath);
    if (!textBytes)
        return Failed;
    // Every line is checked before the list is touched: a refused import writes nothing.
    ImportText text = ImportText::parse(*textBytes, *format);
    if (text.errorLine > 0) {
        Console::error(QCoreApplication::translate("hangman-words", "%1 line %2: %3; nothing was imported")
                           .arg(textPath, QString::number(text.errorLine), text.error));
        return Failed;
    }
    const qint64 adding = text.count;
    if (adding > MaxRecordCount) {
        Console::error(QCoreApplication::translate("hangman-words", "%1 has %2 lines; a word list holds at most %3 records; nothing was imported")
                           .arg(textPath, QString::number(adding), QString::number(MaxRecordCount)));
        return Failed;
    }

    const std::optional<qint64> first = appendAllOrNothing(
        listPath, adding, [&](QByteArray &block, qint64 most) { text.putRecords(block, most); }, *format);
    if (!first)
        return Failed;
    // One word is one record; for more, each language's plural forms (%n) of the count.
    if (adding == 0)
        Console::out(QCoreApplication::translate("hangman-words", "%1: no words to add").arg(listPath));
    else if (adding == 1)
        Console::out(QCoreApplication::translate("hangman-words", "%1: added 1 word as record %2").arg(listPath, QString::number(*first)));
    else
        Console::out(QCoreApplication::translate("hangman-words", "%1: added %n words as records %2 to %3", nullptr, int(adding))
                         .arg(listPath, QString::number(*first), QString::number(*first + adding - 1)));
    return Succeeded;
}

int check(const QString &listPath)
{
    const auto result = checkList(listPath);
    if (!result)
        return Failed;
    const QStringList findings = result->findings();
    printFindings(listPath, findings);
    if (!findings.isEmpty())
        return Failed;
    Console::out(listPath + QStringLiteral(": ") + result->summary());
    return Succeeded;
}

int compact(const QString &listPath, bool force)
{
    FileSystem fileSystem;
    // The game's save would go on to create an empty list under a name that does not exist.
    if (!fileSystem.exists(listPath)) {
        Console::error(QCoreApplication::translate("hangman-words", "cannot compact %1: File not found").arg(listPath));
        return Failed;
    }
    // A file that is not a sound list (a text, a cut-off copy) would be rewritten as records.
    const auto refuse = [&listPath](const ListCheck &result) {
        printFindings(listPath, result.findings());
        Console::error((result.tooManyRecords()
                            ? QCoreApplication::translate("hangman-words", "not compacted: %1 is too long for a word list")
                            : QCoreApplication::translate("hangman-words", "not compacted: %1 may not be a word list; --force compacts it all the same"))
                           .arg(listPath));
        return Failed;
    };
    // The save's own read is checked: a file that cannot be opened is told as check tells it.
    {
        const auto file = openListToRead(listPath);
        if (!file)
            return Failed;
        if (file->recordCount() > MaxRecordCount)
            return refuse(ListCheck::ofLength(file->length(), file->format())); // refused before it is read
    }

    ListState lists(fileSystem);
    if (const auto failed = lists.openFile(ListRole::Current, listPath)) {
        cannotRead(listPath, *failed);
        return Failed;
    }
    if (!claimOrTell(lists, QCoreApplication::translate("hangman-words", "not compacted: %1")))
        return Failed;
    std::optional<ListCheck> result;
    Notices told;
    bool refused = false;
    // Checked on the bytes the save read, so the list is read once. No window shows it afterwards: it is
    // not loaded again, and no index is built.
    const std::optional<qint64> after = lists.compactDatabase(&told, [&](const QByteArray &bytes) {
        result = ListCheck::of(bytes);
        refused = !result->findings().isEmpty() && (!force || result->tooManyRecords());
        return !refused;
    });
    if (refused)
        return refuse(*result);
    tellOnStderr(told);
    if (!after || !told.empty()) {
        Console::error(QCoreApplication::translate("hangman-words", "the save of %1 reported a problem (above)").arg(listPath));
        return Failed;
    }
    Console::out(QCoreApplication::translate("hangman-words", "%1: %n records before, %2 after; the list as it was is in %3", nullptr,
                                             int(result->records))
                     .arg(listPath, QString::number(*after), QFileInfo(ListState::DatabaseBackup).absoluteFilePath()));
    return Succeeded;
}

} // namespace Commands
