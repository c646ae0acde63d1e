#include "wordlist/ListState.h"

#include "wordlist/WordOrder.h"
#include "wordlist/FieldCodec.h"
#include "base/SafeFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>

namespace {
// Error-report labels, verbatim on purpose (see ErrorReporter).
const QString SaveDatabaseLabel = QStringLiteral("Hangman1 - SaveDatabase");
const QString SaveDestFileLabel = QStringLiteral("CustomWordListEditor - SaveDestFile");

// The owner, group and other bits; QFileInfo adds the current user's own, which no file carries.
constexpr QFileDevice::Permissions ModeBits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                              | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

Failure tooManyRecords(const QString &path, qint64 count)
{
    return {Failure::TooManyRecords, QCoreApplication::translate("ListState", "%1 has %2 records; a word list holds at most %3")
                                         .arg(path, QString::number(count), QString::number(MaxRecordCount))};
}

// A list compacted: the header as it was, then the live records in their order, renumbered from 1.
// Runs of live records are kept as places in the bytes read, whole: no field is read but the flag,
// and nothing is copied until it is written. A live trailing fragment, padded as every reader sees it,
// is the one record made anew.
struct CompactedList
{
    QByteArrayView header;
    std::vector<QByteArrayView> runs;
    QByteArray fragment;
    qint64 records = 0;

    // A classic list's first record may not begin as a Unicode list's header does.
    QByteArrayView firstRecord() const { return runs.empty() ? QByteArrayView(fragment) : runs.front(); }
};

CompactedList compactRecords(const QByteArray &bytes)
{
    const RecordLayout &layout = ListFormat::ofList(bytes).layout();
    const qint64 size = layout.recordSize();
    const qint64 whole = qMax<qint64>(0, bytes.size() - layout.headerSize) / size;
    CompactedList compacted;
    compacted.header = QByteArrayView(bytes.constData(), qMin<qsizetype>(bytes.size(), layout.headerSize));
    qint64 runStart = 0;
    const auto endRun = [&](qint64 n) {
        if (runStart > 0) {
            compacted.runs.emplace_back(bytes.constData() + layout.offsetOf(runStart), qsizetype((n - runStart) * size));
            compacted.records += n - runStart;
        }
        runStart = 0;
    };
    for (qint64 n = 1; n <= whole; ++n) {
        if (!WordEntry::isLiveRecord(layout, bytes.constData() + layout.offsetOf(n)))
            endRun(n);
        else if (runStart == 0)
            runStart = n;
    }
    endRun(whole + 1);
    if (layout.recordCount(bytes.size()) > whole) {
        const WordEntry fragment = WordEntry::fromListBytes(bytes, whole + 1);
        if (fragment.isLive()) {
            fragment.appendRecordTo(compacted.fragment);
            ++compacted.records;
        }
    }
    return compacted;
}

// Short runs are gathered into writes of a block, long ones written from where they lie: a list with
// many deleted words costs a few large writes and no second copy of the list.
bool writeCompacted(QFileDevice &device, const CompactedList &list, Failure *failure)
{
    constexpr qsizetype BlockSize = 256 * 1024;
    QByteArray block(BlockSize, Qt::Uninitialized);
    qsizetype used = 0;
    const auto flush = [&] {
        const bool written = used == 0 || writeFully(device, QByteArray::fromRawData(block.constData(), used), failure);
        used = 0;
        return written;
    };
    const auto put = [&](QByteArrayView piece) {
        if (piece.isEmpty())
            return true;
        if (used + piece.size() > BlockSize && !flush())
            return false;
        if (piece.size() >= BlockSize)
            return writeFully(device, QByteArray::fromRawData(piece.data(), piece.size()), failure);
        memcpy(block.data() + used, piece.data(), size_t(piece.size()));
        used += piece.size();
        return true;
    };
    if (!put(list.header))
        return false;
    for (QByteArrayView run : list.runs) {
        if (!put(run))
            return false;
    }
    return put(list.fragment) && flush();
}

// What an index is built from: the word field and the flag of each record. Record n goes to row n - 1
// of words, which is made larger when it is not large enough.
void putIndexedRow(QByteArray &words, const RecordLayout &layout, qint64 n, const char *record)
{
    const int kept = layout.wordBytes + 2;
    const qsizetype at = qsizetype(n - 1) * kept;
    if (words.size() < at + kept)
        words.resize(qMax(at + kept, 2 * words.size()));
    char *row = words.data() + at;
    memcpy(row, record, size_t(layout.wordBytes));
    memcpy(row + layout.wordBytes, record + layout.flagOffset(), 2);
}

QByteArray indexedBytes(const QByteArray &listBytes)
{
    const RecordLayout &layout = ListFormat::ofList(listBytes).layout();
    const qint64 count = layout.recordCount(listBytes.size());
    QByteArray words(qsizetype(count) * (layout.wordBytes + 2), Qt::Uninitialized);
    forEachRecord(listBytes, [&](qint64 n, const char *record) { putIndexedRow(words, layout, n, record); });
    return words;
}

// The same of the list in its file, with the format its first bytes give.
std::optional<QByteArray> indexedBytes(WordListFile &list, ListFormat *format, Failure *failure)
{
    QByteArray words(0, Qt::Uninitialized); // not null: an empty list has been read too
    qint64 count = 0;
    const auto put = [&](qint64 n, const char *record) {
        if (count == 0) // the file's length when it was opened, as a guess of what the read finds
            words.resize(qsizetype(list.recordCount()) * (format->layout().wordBytes + 2));
        putIndexedRow(words, format->layout(), n, record);
        count = n;
    };
    if (!list.forEachRecord(put, format, failure))
        return std::nullopt;
    words.truncate(qsizetype(count) * (format->layout().wordBytes + 2));
    return words;
}

// The number each record has once its list is compacted, 0 for a deleted one, from the list's
// indexedBytes.
std::vector<qint16> compactedNumbers(const QByteArray &words, const RecordLayout &layout)
{
    const int kept = layout.wordBytes + 2;
    const qsizetype count = words.size() / kept;
    std::vector<qint16> numbers(size_t(count) + 1, 0);
    qint16 live = 0;
    for (qsizetype row = 0; row < count; ++row) {
        if (WordEntry::isLiveFlag(qFromLittleEndian<qint16>(words.constData() + row * kept + layout.wordBytes)))
            numbers[size_t(row) + 1] = ++live;
    }
    return numbers;
}

// The indexedBytes of the compacted list, from those of the list before: its live rows.
QByteArray liveRows(const QByteArray &words, const RecordLayout &layout)
{
    const int kept = layout.wordBytes + 2;
    QByteArray live;
    live.reserve(words.size());
    for (qsizetype at = 0; at + kept <= words.size(); at += kept) {
        if (WordEntry::isLiveFlag(qFromLittleEndian<qint16>(words.constData() + at + layout.wordBytes)))
            live.append(words.constData() + at, kept);
    }
    return live;
}

// The index's items from indexedBytes, so that the list itself is gone through once.
std::vector<WordIndex::Item> itemsOf(const QByteArray &words, ListFormat::Kind kind)
{
    const RecordLayout &layout = ListFormat::layoutOf(kind);
    const int kept = layout.wordBytes + 2;
    const qsizetype count = words.size() / kept;
    std::vector<WordIndex::Item> items;
    items.reserve(size_t(count));
    for (qsizetype row = 0; row < count; ++row) {
        const char *word = words.constData() + row * kept;
        if (WordEntry::isLiveFlag(qFromLittleEndian<qint16>(word + layout.wordBytes)))
            items.push_back({FieldCodec::displayText(kind, word, layout.wordBytes), qint16(row + 1)});
    }
    return items;
}

// Whether text is the field's display text (its characters, the spaces at both ends removed). A field
// of plain ASCII, as most are, reads the same in both encodings and is compared where it lies.
bool showsAs(const QString &text, ListFormat::Kind kind, const char *field, int width)
{
    int begin = 0;
    int end = width;
    while (begin < end && field[begin] == ' ')
        ++begin;
    while (end > begin && field[end - 1] == ' ')
        --end;
    for (int at = begin; at < end; ++at) {
        if (uchar(field[at]) >= 0x80)
            return text == FieldCodec::displayText(kind, field, width);
    }
    return text == QLatin1String(field + begin, end - begin);
}

// True when the index is the one fillIndex would build from the list whose indexedBytes are words:
// each live record once, by its word, sorted, equal words in file order. Edits keep it so; checking
// costs far less than sorting again. Its rows are in its order already (it sorts what it is given and
// inserts in place), and its order ties only the same text: what is left to check of the order is the
// file order of equal words.
bool indexBuiltFrom(const WordIndex &index, const QByteArray &words, ListFormat::Kind kind)
{
    const RecordLayout &layout = ListFormat::layoutOf(kind);
    const int kept = layout.wordBytes + 2;
    const qsizetype count = words.size() / kept;
    std::vector<int> rowOfRecord(size_t(count) + 1, -1);
    for (int row = 0; row < index.count(); ++row) {
        const WordIndex::Item &item = index.at(row);
        if (item.recordNumber < 1 || item.recordNumber > count || rowOfRecord[size_t(item.recordNumber)] >= 0)
            return false;
        rowOfRecord[size_t(item.recordNumber)] = row;
        if (row > 0) {
            const WordIndex::Item &before = index.at(row - 1);
            if (before.recordNumber > item.recordNumber && before.text == item.text)
                return false;
        }
    }
    for (qsizetype n = 1; n <= count; ++n) {
        const char *word = words.constData() + (n - 1) * kept;
        const int row = rowOfRecord[size_t(n)];
        if (WordEntry::isLiveFlag(qFromLittleEndian<qint16>(word + layout.wordBytes)) != (row >= 0))
            return false;
        if (row >= 0 && !showsAs(index.at(row).text, kind, word, layout.wordBytes))
            return false;
    }
    return true;
}
} // namespace

bool sameListFile(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    const QFileInfo fa(a);
    const QFileInfo fb(b);
    return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
}

ListState::ListState(FileSystem &fileSystem) : m_fileSystem(fileSystem) {}

FileTable::Handle ListState::openList(const QString &path, Failure *failure)
{
    if (path.isEmpty()) {
        *failure = {Failure::PathFileAccessError, QCoreApplication::translate("ListState", "No word list is named")};
        return 0;
    }
    auto device = m_fileSystem.openRandomAccess(path, failure);
    if (!device)
        return 0;
    auto file = std::make_unique<WordListFile>(std::move(device));
    if (file->unreadable()) {
        // Records read past a header this program does not know would be nonsense, and writes would damage it.
        *failure = *file->unreadable();
        return 0;
    }
    const qint64 count = file->recordCount();
    if (count > MaxRecordCount) {
        // Record numbers are 16-bit: such a list cannot be used without losing words, so it is not opened.
        *failure = tooManyRecords(path, count);
        return 0;
    }
    const FileTable::Handle handle = m_files.freeHandle();
    m_files.attach(handle, std::move(file));
    return handle;
}

std::optional<Failure> ListState::openFile(ListRole role, const QString &path)
{
    FileTable::Handle &handle = m_handles[int(role)];
    if (handle != 0) {
        m_files.close(handle);
        handle = 0;
    }
    m_paths[int(role)] = path;
    Failure failure;
    handle = openList(path, &failure);
    if (handle == 0)
        return failure;
    return std::nullopt;
}

ListFormat ListState::format(ListRole role) const
{
    const WordListFile *file = list(role);
    return file ? file->format() : ListFormat::classic();
}

std::optional<Failure> ListState::createFile(ListRole role, const QString &path, const ListFormat &format)
{
    if (auto failure = openFile(role, path))
        return failure;
    WordListFile *file = list(role);
    Failure failure;
    if (file->length() == 0 && format.isUnicode() && !file->startAs(format, &failure)) {
        m_files.close(m_handles[int(role)]);
        m_handles[int(role)] = 0;
        return failure;
    }
    return std::nullopt;
}

bool ListState::fillIndex(WordListFile &list, WordIndex &index, const QLocale &language, Failure *failure)
{
    ListFormat format;
    const auto words = indexedBytes(list, &format, failure);
    if (!words)
        return false;
    index.assign(itemsOf(*words, format.kind), language);
    return true;
}

void ListState::fillIndex(const QByteArray &listBytes, WordIndex &index, const QLocale &language)
{
    const ListFormat::Kind kind = ListFormat::ofList(listBytes).kind;
    const RecordLayout &layout = ListFormat::layoutOf(kind);
    std::vector<WordIndex::Item> items;
    items.reserve(size_t(layout.recordCount(listBytes.size())));
    forEachRecord(listBytes, [&](qint64 n, const char *record) {
        if (WordEntry::isLiveRecord(layout, record))
            items.push_back({FieldCodec::displayText(kind, record, layout.wordBytes), qint16(n)}); // the word alone, in place
    });
    index.assign(std::move(items), language);
}

Notices ListState::LoadWordList()
{
    return loadWordList(nullptr, nullptr);
}

Notices ListState::loadWordList(const QByteArray *savedHeader, const QByteArray *beforeSave)
{
    // An index that is the one the words the save read would build stays, renumbered: compaction keeps
    // the live records in their order, so building it again from the saved bytes gives the same rows.
    // Untouched since it was built from them, it is; after edits, it is checked.
    std::optional<std::vector<qint16>> renumbering;
    QByteArray wordsBefore;
    if (savedHeader && beforeSave) {
        wordsBefore = indexedBytes(*beforeSave);
        const bool untouched = m_index.revision() == m_indexRevision && !m_indexedBytes.isNull() && wordsBefore == m_indexedBytes;
        if (untouched || indexBuiltFrom(m_index, wordsBefore, ListFormat::ofList(*beforeSave).kind))
            renumbering = compactedNumbers(wordsBefore, ListFormat::ofList(*beforeSave).layout());
    }
    m_indexedBytes.clear();
    Notices told;
    const QString &listPath = currentListPath();
    Failure failure = openFile(ListRole::Current, listPath).value_or(Failure());
    if (failure.cause == Failure::Cause::NotRegularFile)
        told.push_back(Notice::message(QCoreApplication::translate("ListState", "The word list %1 cannot be opened: it is %2, not a file. "
                                                                                "It has been left as it is.")
                                           .arg(QDir::toNativeSeparators(listPath), nonRegularKind(listPath))));
    if (failure.number == Failure::BadFileFormat)
        told.push_back(Notice::message(QCoreApplication::translate("ListState", "The word list %1 cannot be opened: %2. "
                                                                                "It has been left as it is.")
                                           .arg(QDir::toNativeSeparators(listPath), failure.description)));
    if (failure.number == Failure::TooManyRecords)
        told.push_back(Notice::message(QCoreApplication::translate("ListState", "The word list %1 cannot be opened: it has more than %2 records. "
                                                                                "It has been left as it is.")
                                           .arg(listPath, QString::number(MaxRecordCount))));

    if (!renumbering || !currentList())
        m_index.clear(); // kept rows keep the views' layout of them
    if (m_view)
        m_view->clearEditorBoxes();

    WordListFile *list = currentList();
    m_recordCount = list ? qint16(list->recordCount()) : 0;

    // The saved list is the live records of the one before, in their order: so are its words.
    if (list && renumbering) {
        m_index.renumber(*renumbering);
        m_indexedBytes = liveRows(wordsBefore, ListFormat::ofList(*savedHeader).layout());
    } else if (list && savedHeader) {
        m_indexedBytes = liveRows(wordsBefore, ListFormat::ofList(*savedHeader).layout());
        m_index.assign(itemsOf(m_indexedBytes, ListFormat::ofList(*savedHeader).kind), orderLanguageOfList(*savedHeader));
    } else if (list) {
        ListFormat format;
        if (auto words = indexedBytes(*list, &format, &failure)) {
            m_indexedBytes = std::move(*words);
            m_index.assign(itemsOf(m_indexedBytes, format.kind), orderLanguageOf(format));
        }
    }
    m_indexRevision = m_index.revision();

    if (m_view) {
        if (m_index.count() > 0)
            m_view->selectFirstIndexEntry();
        m_view->setRestartGameEnabled(true);
        m_view->showListPath(currentListPath());
        m_view->showListFormat(currentFormat());
    }
    return told;
}

QString ListState::backupPath(const QString &backupName) const
{
    return m_backupFolder.isEmpty() ? backupName : QDir(m_backupFolder).filePath(backupName);
}

std::optional<Failure> ListState::changedBehindUs(ListRole role)
{
    Failure failure;
    const WordListFile *file = list(role);
    if (!file || file->stillTheSameFile(&failure))
        return std::nullopt;
    if (failure.cause == Failure::Cause::Gone) {
        if (role == ListRole::Current)
            closeCurrentList();
        else
            closeDestinationList();
    }
    return failure;
}

std::optional<ListState::SavedList> ListState::saveList(ListRole role, const QString &backupName, const QString &label,
                                              QByteArray *readBefore, Notices *told)
{
    std::optional<Failure> failure = changedBehindUs(role);
    std::optional<SavedList> saved;
    if (!failure) {
        failure.emplace();
        saved = compactList(path(role), backupPath(backupName), &*failure, readBefore);
    }
    if (!saved)
        told->push_back(Notice::report(label, *failure));
    return saved;
}

// After a save the index is built from the bytes just written, not from a second read of the file.
Notices ListState::SaveDatabase()
{
    if (currentListPath().isEmpty())
        return {};
    Notices told;
    QByteArray before;
    const auto saved = saveList(ListRole::Current, DatabaseBackup, SaveDatabaseLabel, &before, &told);
    append(told, loadWordList(saved ? &saved->header : nullptr, saved ? &before : nullptr));
    return told;
}

Notices ListState::SaveDestFile()
{
    Notices told;
    QByteArray before;
    const auto saved = saveList(ListRole::Destination, DestBackup, SaveDestFileLabel, &before, &told);
    // What is loaded next is the current list, the destination only when it is the same file.
    const bool current = saved && sameListFile(destinationPath(), currentListPath());
    append(told, loadWordList(current ? &saved->header : nullptr, current ? &before : nullptr));
    return told;
}

Notices ListState::makeDestinationCurrent()
{
    m_paths[int(ListRole::Current)] = destinationPath();
    return LoadWordList();
}

std::optional<qint64> ListState::compactDatabase(Notices *told, const std::function<bool(const QByteArray &)> &accept)
{
    if (currentListPath().isEmpty())
        return std::nullopt;
    Failure failure;
    const auto saved = compactList(currentListPath(), backupPath(DatabaseBackup), &failure, nullptr, accept);
    if (!saved) {
        if (failure.number != 0)
            told->push_back(Notice::report(SaveDatabaseLabel, failure));
        return std::nullopt;
    }
    return saved->records;
}

// The compacted list is written beside the list and put in its place in one rename, after the
// pre-save list has been written to the backup: at every instant the list's name holds either the
// old list or the complete new one, and any failure leaves the list as it was.
std::optional<ListState::SavedList> ListState::compactList(const QString &path, const QString &backupName, Failure *failure,
                                                 QByteArray *readBefore,
                                                 const std::function<bool(const QByteArray &)> &accept)
{
    m_files.closeAll();
    m_handles[0] = m_handles[1] = 0;

    auto source = m_fileSystem.openForReading(path, failure);
    if (!source)
        return std::nullopt;
    WordListFile sourceList(std::move(source));
    if (sourceList.unreadable()) {
        *failure = *sourceList.unreadable();
        return std::nullopt;
    }
    // The length decides first: a file far too long for a list is refused before it is read.
    const qint64 count = sourceList.recordCount();
    if (count > MaxRecordCount) {
        *failure = tooManyRecords(path, count);
        return std::nullopt;
    }
    const auto before = sourceList.readAll(failure);
    if (!before)
        return std::nullopt;
    if (accept && !accept(*before)) {
        *failure = Failure(); // refused by the caller, who tells why
        return std::nullopt;
    }
    if (!m_fileSystem.isWritable(path)) {
        *failure = Failure::permissionDenied(path);
        return std::nullopt;
    }

    auto replacement = m_fileSystem.openAtomic(path, failure);
    if (!replacement)
        return std::nullopt;
    const CompactedList compacted = compactRecords(*before);
    if (!sourceList.format().isUnicode() && ListFormat::beginsWithSignature(compacted.firstRecord())) {
        *failure = Failure::firstRecordLikeHeader(path);
        replacement->cancelWriting();
        return std::nullopt;
    }
    if (!writeCompacted(*replacement, compacted, failure)) {
        replacement->cancelWriting();
        return std::nullopt;
    }
    // On disk before a linked backup shares the list's file: what is left between the two is only the rename.
    if (!syncChecked(*replacement, failure)) {
        replacement->cancelWriting();
        return std::nullopt;
    }

    // A list kept under the backup's own name is its own backup: replacing it first would lose it.
    Linked linked = Linked::NoLinks;
    if (!sameListFile(path, backupName)) {
        linked = linkBackup(path, backupName, failure);
        if (linked == Linked::Failed || (linked == Linked::NoLinks && !writeBackup(path, backupName, *before, failure))) {
            replacement->cancelWriting();
            return std::nullopt;
        }
    }

    // Last before the rename: words another program added since the read would be lost under it.
    Failure changed;
    if (!sourceList.stillTheSameFile(&changed) || sourceList.length() != before->size()) {
        *failure = changed.cause == Failure::Cause::Other ? Failure::listRewritten(path) : changed;
        replacement->cancelWriting();
        if (linked == Linked::Yes)
            separateBackup(path, backupName, *before);
        return std::nullopt;
    }
    if (!m_fileSystem.commit(*replacement, FileSystem::Sync::Done, failure)) {
        if (linked == Linked::Yes)
            separateBackup(path, backupName, *before);
        return std::nullopt;
    }
    if (readBefore)
        *readBefore = *before;
    return SavedList{compacted.header.toByteArray(), compacted.records};
}

// The backup is written under a name of its own and renamed over the old one, so that a kill leaves
// either the old backup or the complete new one. It gets the list's permissions in the call that
// creates it, so no other reader can open it in between; where the file system cannot hold them,
// there is no backup and no save. An old backup that is another user's file in a shared folder is
// never written into: the rename fails there, and the save stops.
bool ListState::writeBackup(const QString &path, const QString &backupName, const QByteArray &bytes,
                            Failure *failure)
{
    const QFileDevice::Permissions wanted = QFileInfo(path).permissions() & ModeBits;
    const QString fresh = backupName + QStringLiteral(".new");
    m_fileSystem.remove(fresh, nullptr); // left by a save that was killed
    auto device = m_fileSystem.createNew(fresh, wanted, failure);
    if (!device)
        return false;
    bool backedUp = false;
    if ((device->permissions() & ModeBits & ~wanted) != 0)
        *failure = {Failure::PermissionDenied,
                    QCoreApplication::translate("ListState", "Permission denied (%1 could not be made as private as the list)")
                        .arg(backupName)};
    else {
        // Closed before a failed backup is removed.
        WordListFile backup(std::move(device));
        backedUp = backup.writeAll(bytes, failure);
    }
    // A partial or readable backup would pass for the list before the save.
    if (backedUp && m_fileSystem.rename(fresh, backupName, failure))
        return true;
    m_fileSystem.remove(fresh, nullptr);
    return false;
}

// The backup as a second name for the list's file, which the save then replaces by a new one: the
// backup keeps the old file, whole, and costs no copy. Made under a name of its own and renamed over
// the old backup, as the written one is; NoLinks where the file system has none, for the copy.
ListState::Linked ListState::linkBackup(const QString &path, const QString &backupName, Failure *failure)
{
    const QString fresh = backupName + QStringLiteral(".new");
    m_fileSystem.remove(fresh, nullptr); // left by a save that was killed
    if (!m_fileSystem.link(path, fresh, nullptr))
        return Linked::NoLinks;
    if (m_fileSystem.rename(fresh, backupName, failure))
        return Linked::Yes;
    m_fileSystem.remove(fresh, nullptr);
    return Linked::Failed;
}

// The list stays in place after all, so a backup that is its file would change with every edit of
// it: the backup becomes a copy of its own, or, failing that, is removed.
void ListState::separateBackup(const QString &path, const QString &backupName, const QByteArray &bytes)
{
    Failure ignored;
    if (!writeBackup(path, backupName, bytes, &ignored))
        m_fileSystem.remove(backupName, nullptr);
}

void ListState::CloseWordList(ListRole role)
{
    if (path(role).isEmpty())
        return;
    m_files.close(m_handles[int(role)]);
    m_handles[int(role)] = 0;
}

void ListState::nameList(ListRole role, const QString &path)
{
    m_paths[int(role)] = path;
}

// The windows show at once that there is no list: the status line would name a closed list.
void ListState::closeCurrentList()
{
    const bool wasNamed = !currentListPath().isEmpty();
    CloseWordList(ListRole::Current);
    m_paths[int(ListRole::Current)].clear();
    if (!wasNamed)
        return;
    m_index.clear();
    if (m_view) {
        m_view->clearEditorBoxes();
        m_view->showListPath(currentListPath());
        m_view->showListFormat(currentFormat());
    }
}

void ListState::closeDestinationList()
{
    CloseWordList(ListRole::Destination);
    m_paths[int(ListRole::Destination)].clear();
}

void ListState::closeAllFiles()
{
    m_files.closeAll();
    m_handles[0] = m_handles[1] = 0;
}

Notices ListState::openCurrentList(const QString &path)
{
    m_paths[int(ListRole::Current)] = path;
    return LoadWordList();
}

QString ListState::lockFileName(const QString &listPath)
{
    const QFileInfo info(listPath);
    const QString canonical = info.canonicalFilePath();
    return (canonical.isEmpty() ? info.absoluteFilePath() : canonical) + QStringLiteral(".lock");
}

Notices ListState::claimForEditing(ListRole role, const void *owner)
{
    const auto refused = claimList(role, owner);
    WordListFile *file = list(role);
    if (!refused || !file || refused->cause != Failure::Cause::InUse)
        return {};
    Claim &claim = m_claims[lockFileName(file->path())];
    if (!claim.told.insert(owner).second)
        return {};
    if (claim.held)
        return {Notice::message(QCoreApplication::translate("ListState", "The word list %1 is in use by another program (%2).\r"
                                                                         "It is open here for playing only: its words cannot be added, "
                                                                         "changed or deleted here until that program has closed it.\r"
                                                                         "If that program is no longer running, delete %3 and open the list again.")
                                    .arg(QDir::toNativeSeparators(file->path()), claim.holder,
                                         QDir::toNativeSeparators(lockFileName(file->path()))))};
    return {Notice::message(QCoreApplication::translate("ListState", "%1.\rThe list is open here for playing only.")
                                .arg(refused->description))};
}

std::optional<Failure> ListState::claimList(ListRole role, const void *owner)
{
    WordListFile *file = list(role);
    if (!file)
        return std::nullopt;
    Failure refused;
    if (!file->isWritable()) {
        file->mayWrite(&refused);
        return refused;
    }
    const QString lockPath = lockFileName(file->path());
    Claim &claim = m_claims[lockPath];
    claim.owners.insert(owner);
    if (claim.lock)
        return std::nullopt;
    auto lock = std::make_unique<ListLock>(lockPath);
    const QString listName = QDir::toNativeSeparators(file->path());
    const QString lockName = QDir::toNativeSeparators(lockPath);
    claim.held = false;
    switch (lock->tryLock()) {
    case ListLock::Outcome::Taken:
        claim.lock = std::move(lock);
        return std::nullopt;
    case ListLock::Outcome::NotPossible:
        return std::nullopt;
    case ListLock::Outcome::Held:
        claim.held = true;
        claim.holder = lock->holder().isEmpty() ? QCoreApplication::translate("ListState", "a program") : lock->holder();
        refused = Failure::listInUse(file->path(), claim.holder);
        break;
    case ListLock::Outcome::Unusable:
        refused = {Failure::PermissionDenied,
                   QCoreApplication::translate("ListState", "%1 cannot be edited: its lock %2 is %3, not a lock file; "
                                                            "remove %2 to edit the list")
                       .arg(listName, lockName, lock->holder()),
                   Failure::Cause::InUse};
        break;
    case ListLock::Outcome::Stuck:
        refused = {Failure::PermissionDenied,
                   QCoreApplication::translate("ListState", "%1 cannot be edited: its lock %2 was left by a program that is "
                                                            "no longer running (%3), and it belongs to the user %4, so it "
                                                            "cannot be removed from here; ask %4 or an administrator to delete it")
                       .arg(listName, lockName, lock->holder(), lock->owner()),
                   Failure::Cause::InUse};
        break;
    }
    file->keepForPlayingOnly(refused);
    return refused;
}

void ListState::releaseClaims(const void *owner)
{
    for (auto it = m_claims.begin(); it != m_claims.end();) {
        it->second.owners.erase(owner);
        it->second.told.erase(owner);
        if (it->second.owners.empty())
            it = m_claims.erase(it);
        else
            ++it;
    }
}
