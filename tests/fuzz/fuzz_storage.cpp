// libFuzzer target over the storage: the same bytes are read as list records, as a whole list file
// (loaded, indexed, searched, checked and compacted) and as a text to import. Any crash, sanitizer
// report or broken property below is a finding.
#include "../../tools/hangman-words/ExportLine.h"
#include "../../tools/hangman-words/ImportText.h"
#include "../../tools/hangman-words/ListCheck.h"
#include "platform/MessageBoxService.h"
#include "base/ErrorReporter.h"
#include "wordlist/ListState.h"
#include "wordlist/WordOrder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {
class CountingMessages : public MessageBoxService
{
public:
    void showMessage(const QString &text, const QString &) override
    {
        ++shown;
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    bool askYesNo(const QString &, const QString &) override { return false; }
    int shown = 0;
};

void require(bool holds, const char *what)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

// Every whole record reads and writes back byte for byte, and its text stores again as it reads.
void checkRecords(const QByteArray &bytes)
{
    for (qsizetype at = 0; at + WordEntry::RecordSize <= bytes.size(); at += WordEntry::RecordSize) {
        const WordEntry entry = WordEntry::fromRecord(bytes.constData() + at, WordEntry::RecordSize);
        require(entry.toRecord() == bytes.mid(at, WordEntry::RecordSize), "record round trip");
        WordEntry again;
        require(again.setText(entry.wordText(), entry.definitionText()), "a read text stores again");
        require(again.wordText() == entry.wordText() && again.definitionText() == entry.definitionText(),
                "a stored text reads back");

        // What export writes, import reads; exactly so when export gave no warning.
        const ExportLine line = ExportLine::of(entry);
        if (!line.written)
            continue;
        ImportText text = ImportText::parse(line.line.toUtf8() + '\n');
        require(text.errorLine == 0 && text.count == 1, "import reads an exported line");
        QByteArray record;
        text.putRecords(record, 1);
        const WordEntry imported = WordEntry::fromRecord(record.constData(), int(record.size()));
        if (line.warning.isEmpty())
            require(imported.wordText() == entry.wordText() && imported.definitionText() == entry.definitionText(),
                    "an exported line without a warning round-trips");
    }
}

void checkImport(const QByteArray &bytes)
{
    ImportText text = ImportText::parse(bytes);
    require(text.errorLine == 0 || text.count == 0, "a refused text adds nothing");
    QByteArray records;
    text.putRecords(records, qMin(text.count, MaxRecordCount));
    require(records.size() == qMin(text.count, MaxRecordCount) * WordEntry::RecordSize, "an imported line is one record");
}

// The bytes as a list on disk: loaded as the game loads it, searched, then compacted.
void checkListFile(const QByteArray &bytes)
{
    const QString path = QStringLiteral("LIST.DAT");
    QFile::remove(ListState::DatabaseBackup);
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
            "the input is written");
    file.close();

    FileSystem fileSystem;
    CountingMessages messages;
    ErrorReporter errors(messages);
    ListState lists(fileSystem);
    lists.nameList(ListRole::Current, path);
    errors.tell(lists.LoadWordList());

    const ListCheck check = ListCheck::of(bytes);
    require(lists.recordCount() == check.records, "the count is the checked count");
    require(lists.index().count() == check.live, "one index entry per live record");
    Failure failure;
    for (qint64 n = 1; n <= check.records; ++n) {
        const auto entry = lists.currentList()->read(n, &failure);
        require(entry && entry->toRecord() == WordEntry::fromListBytes(bytes, n).toRecord(),
                "a record read by number is the record in the file");
    }
    for (const WordIndex::Item &item : lists.index().items()) {
        const int row = lists.index().FindWordInList(item.text);
        require(row >= 0 && QString::compare(lists.index().at(row).text, item.text, Qt::CaseInsensitive) == 0,
                "every indexed word is found");
    }
    // A word that is not there is not found either: the bytes read as text give words of every kind.
    for (const QString &word : QString::fromLatin1(bytes).split(QLatin1Char('\n'))) {
        const int row = lists.index().FindWordInList(word);
        require(row < 0 || QString::compare(lists.index().at(row).text, trimSpaces(word), Qt::CaseInsensitive) == 0,
                "a search finds only its word");
    }

    QByteArray live;
    for (qint64 n = 1; n <= check.records; ++n)
        if (const WordEntry entry = WordEntry::fromListBytes(bytes, n); entry.isLive())
            live += entry.toRecord();
    if (ListFormat::beginsWithSignature(live))
        return; // a save is refused that would make the list read as another kind (fuzz_editor checks it)
    errors.tell(lists.SaveDatabase());
    require(messages.shown == 0, "a save reports nothing");
    QFile saved(path);
    require(saved.open(QIODevice::ReadOnly) && saved.readAll() == live, "the save keeps the live records in order");
    QFile backup(ListState::DatabaseBackup);
    require(backup.open(QIODevice::ReadOnly) && backup.readAll() == bytes, "the backup is the list as it was");
    require(lists.recordCount() == check.live, "the saved list counts its live records");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The lists and their backups go to a folder of their own, as the backups lie in the working folder.
    static QTemporaryDir folder;
    require(folder.isValid() && QDir::setCurrent(folder.path()), "a working folder");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 64 * WordEntry::RecordSize)
        return 0; // longer lists add nothing the short ones do not show
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkRecords(bytes);
    checkImport(bytes);
    // A header makes it another kind of list, which fuzz_unicode_list takes.
    Failure failure;
    const auto format = ListFormat::ofHeader(bytes.left(ListFormat::UnicodeLayout.headerSize), &failure);
    if (format && !format->isUnicode())
        checkListFile(bytes);
    return 0;
}
