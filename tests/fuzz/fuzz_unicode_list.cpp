// libFuzzer target over the Unicode list format: the bytes as a list file, its header and records
// read, loaded, searched and compacted as the game does. The first byte chooses whether a sound header
// goes in front, so that the records are reached as often as the header's refusals.
#include "FuzzCheck.h"
#include "platform/MessageBoxService.h"
#include "base/ErrorReporter.h"
#include "wordlist/ListState.h"
#include "wordlist/WordFit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
class CountingMessages : public MessageBoxService
{
public:
    void showMessage(const QString &, const QString &) override { ++shown; }
    bool askYesNo(const QString &, const QString &) override { return false; }
    int shown = 0;
};

// A record reads and writes back byte for byte; what it says stores again exactly when it fits.
void checkRecord(const ListFormat &format, const char *bytes)
{
    const RecordLayout &layout = format.layout();
    const WordEntry entry = WordEntry::fromRecord(format.kind, bytes, layout.recordSize());
    require(entry.toRecord() == QByteArray(bytes, layout.recordSize()), "record round trip");
    WordEntry again = WordEntry::blank(format.kind);
    const bool stored = again.setText(entry.wordText(), entry.definitionText());
    require(stored == unfitReason(format, entry.wordText(), entry.definitionText()).isEmpty(), "what fits stores, what does not is told");
    if (stored)
        require(again.wordText() == entry.wordText().normalized(QString::NormalizationForm_C), "a stored word reads back");
    // Into a classic list and back: either refused, or the same text.
    if (const auto classic = entry.convertedTo(ListFormat::Kind::Classic)) {
        const auto back = classic->convertedTo(ListFormat::Kind::Unicode);
        require(back && back->wordText() == classic->wordText(), "a converted word converts back");
    }
}

void checkListFile(const QByteArray &bytes)
{
    const QString path = QStringLiteral("LIST.DAT");
    QFile::remove(ListState::DatabaseBackup);
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(), "the input is written");
    file.close();

    Failure failure;
    const auto format = ListFormat::ofHeader(bytes.left(ListFormat::UnicodeLayout.headerSize), &failure);
    FileSystem fileSystem;
    CountingMessages messages;
    ErrorReporter errors(messages);
    ListState lists(fileSystem);
    lists.nameList(ListRole::Current, path);
    errors.tell(lists.LoadWordList());
    if (!format) {
        require(!lists.currentList() && messages.shown == 1 && failure.number == Failure::BadFileFormat, "a bad header is refused and told");
        QFile kept(path);
        require(kept.open(QIODevice::ReadOnly) && kept.readAll() == bytes, "a refused list stays as it was");
        return;
    }
    require(messages.shown == 0 && lists.currentList(), "a sound header opens");
    require(lists.currentFormat() == *format, "the list knows its format");
    if (format->isUnicode())
        require(format->header() == bytes.left(format->layout().headerSize), "only the header this program writes is read");

    const RecordLayout &layout = format->layout();
    const qint64 count = layout.recordCount(bytes.size());
    require(lists.recordCount() == count, "the count follows the layout");
    QByteArray live = bytes.left(layout.headerSize);
    qint64 liveCount = 0;
    for (qint64 n = 1; n <= count; ++n) {
        const WordEntry inFile = WordEntry::fromListBytes(bytes, n);
        const auto read = lists.currentList()->read(n, &failure);
        require(read && read->toRecord() == inFile.toRecord(), "a record read by number is the record in the file");
        checkRecord(*format, inFile.toRecord().constData());
        if (inFile.isLive()) {
            live += inFile.toRecord();
            ++liveCount;
        }
    }
    require(lists.index().count() == liveCount, "one index entry per live record");
    for (const WordIndex::Item &item : lists.index().items())
        require(lists.index().FindWordInList(item.text) >= 0, "every indexed word is found");

    if (!format->isUnicode() && ListFormat::beginsWithSignature(live))
        return; // a classic list is not saved into one that reads as another kind
    errors.tell(lists.SaveDatabase());
    require(messages.shown == 0, "a save reports nothing");
    QFile saved(path);
    require(saved.open(QIODevice::ReadOnly) && saved.readAll() == live, "the save keeps the header and the live records in order");
    QFile backup(ListState::DatabaseBackup);
    require(backup.open(QIODevice::ReadOnly) && backup.readAll() == bytes, "the backup is the list as it was");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static QTemporaryDir folder;
    require(folder.isValid() && QDir::setCurrent(folder.path()), "a working folder");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0 || size > 16 * ListFormat::UnicodeLayout.recordSize())
        return 0; // longer lists add nothing the short ones do not show
    const QByteArray rest(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    checkListFile(data[0] & 1 ? ListFormat::unicode(QStringLiteral("de")).header() + rest : rest);
    return 0;
}
