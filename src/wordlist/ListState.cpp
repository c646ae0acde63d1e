#include "wordlist/ListState.h"

#include "platform/MessageBoxService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstring>

namespace {
// Error-report labels, verbatim on purpose (see ErrorReporter).
const QString SaveDatabaseLabel = QStringLiteral("Hangman1 - SaveDatabase");
const QString SaveDestFileLabel = QStringLiteral("CustomWordListEditor - SaveDestFile");
const QString KillFileLabel = QStringLiteral("Hangman1 - KillFile");

// The owner, group and other bits; QFileInfo adds the current user's own, which no file carries.
constexpr QFileDevice::Permissions ModeBits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                              | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

Failure tooManyRecords(const QString &path, qint64 count)
{
    return {Failure::TooManyRecords, QCoreApplication::translate("ListState", "%1 has %2 records; a word list holds at most %3")
                                         .arg(path, QString::number(count), QString::number(MaxRecordCount))};
}

// The live records in their order, renumbered from 1; a trailing fragment that counts is padded out.
QByteArray compactRecords(const QByteArray &bytes)
{
    const qint64 count = recordCountOfLength(bytes.size());
    QByteArray compacted;
    compacted.reserve(bytes.size());
    for (qint64 n = 0; n < count; ++n) {
        const qint64 offset = n * WordEntry::RecordSize;
        if (offset + WordEntry::RecordSize <= bytes.size()) {
            // A whole record is copied as it is: building an entry for each would double the save's time.
            if (WordEntry::isLiveRecord(bytes.constData() + offset))
                compacted.append(bytes.constData() + offset, WordEntry::RecordSize);
            continue;
        }
        const WordEntry entry = WordEntry::fromListBytes(bytes, n + 1);
        if (entry.isLive())
            compacted.append(entry.toRecord());
    }
    return compacted;
}

// What an index is built from: the word field and the flag of each record, a trailing fragment made
// whole as every reader sees it.
QByteArray indexedBytes(const QByteArray &listBytes)
{
    constexpr int Kept = WordEntry::WordWidth + 2;
    const qint64 count = recordCountOfLength(listBytes.size());
    QByteArray words(qsizetype(count) * Kept, Qt::Uninitialized);
    char *out = words.data();
    for (qint64 n = 1; n <= count; ++n, out += Kept) {
        const qint64 offset = (n - 1) * WordEntry::RecordSize;
        QByteArray fragment;
        const char *record = listBytes.constData() + offset;
        if (offset + WordEntry::RecordSize > listBytes.size()) {
            fragment = WordEntry::fromListBytes(listBytes, n).toRecord();
            record = fragment.constData();
        }
        memcpy(out, record, WordEntry::WordWidth);
        memcpy(out + WordEntry::WordWidth, record + WordEntry::WordWidth + WordEntry::DefinitionWidth, 2);
    }
    return words;
}

// The number each record of listBytes has once it is compacted; 0 for a deleted one.
std::vector<qint16> compactedNumbers(const QByteArray &listBytes)
{
    const qint64 count = recordCountOfLength(listBytes.size());
    std::vector<qint16> numbers(size_t(count) + 1, 0);
    qint16 live = 0;
    for (qint64 n = 1; n <= count; ++n) {
        const qint64 offset = (n - 1) * WordEntry::RecordSize;
        const bool isLive = offset + WordEntry::RecordSize <= listBytes.size()
                                ? WordEntry::isLiveRecord(listBytes.constData() + offset)
                                : WordEntry::fromListBytes(listBytes, n).isLive();
        if (isLive)
            numbers[size_t(n)] = ++live;
    }
    return numbers;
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

ListState::ListState(FileSystem &fileSystem, ErrorReporter &errors, MessageBoxService &messages)
    : m_fileSystem(fileSystem), m_errors(errors), m_messages(messages)
{
}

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

bool ListState::fillIndex(WordListFile &list, WordIndex &index, Failure *failure)
{
    const auto bytes = list.readAll(failure);
    if (!bytes)
        return false;
    fillIndex(*bytes, index);
    return true;
}

void ListState::fillIndex(const QByteArray &listBytes, WordIndex &index)
{
    const qint64 count = recordCountOfLength(listBytes.size());
    std::vector<WordIndex::Item> items;
    items.reserve(size_t(count));
    for (qint64 n = 1; n <= count; ++n) {
        const qint64 offset = (n - 1) * WordEntry::RecordSize;
        if (offset + WordEntry::RecordSize > listBytes.size()) { // a fragment reads as every reader sees it
            const WordEntry entry = WordEntry::fromListBytes(listBytes, n);
            if (entry.isLive())
                items.push_back({entry.wordText(), qint16(n)});
        } else if (const char *record = listBytes.constData() + offset; WordEntry::isLiveRecord(record)) {
            items.push_back({displayText(record, WordEntry::WordWidth), qint16(n)}); // the word alone, in place
        }
    }
    index.assign(std::move(items));
}

void ListState::LoadWordList()
{
    loadWordList(nullptr, nullptr);
}

void ListState::loadWordList(const QByteArray *saved, const QByteArray *beforeSave)
{
    // An index untouched since it was built from the words the save read stays, renumbered: compaction
    // keeps the live records in their order, so building it again from the saved bytes gives the same rows.
    std::optional<std::vector<qint16>> renumbering;
    if (saved && beforeSave && m_index.revision() == m_indexRevision && !m_indexedBytes.isNull()
        && indexedBytes(*beforeSave) == m_indexedBytes)
        renumbering = compactedNumbers(*beforeSave);
    m_indexedBytes.clear();
    if (ListFileNumber != 0)
        m_files.close(ListFileNumber);
    Failure failure;
    ListFileNumber = openList(DatabaseFile, &failure);
    if (failure.cause == Failure::Cause::NotRegularFile)
        m_messages.showMessage(QCoreApplication::translate("ListState", "The word list %1 cannot be opened: it is %2, not a file. "
                                                                "It has been left as it is.")
                                   .arg(QDir::toNativeSeparators(DatabaseFile), nonRegularKind(DatabaseFile)),
                               ProgramTitle);
    if (failure.number == Failure::TooManyRecords)
        m_messages.showMessage(QCoreApplication::translate("ListState", "The word list %1 cannot be opened: it has more than %2 records. "
                                                                "It has been left as it is.")
                                   .arg(DatabaseFile, QString::number(MaxRecordCount)),
                               ProgramTitle);

    if (!renumbering || !currentList())
        m_index.clear(); // kept rows keep the views' layout of them
    if (m_view)
        m_view->clearEditorBoxes();

    WordListFile *list = currentList();
    m_recordCount = list ? qint16(list->recordCount()) : 0;

    if (list && renumbering) {
        m_index.renumber(*renumbering);
        m_indexedBytes = indexedBytes(*saved);
    } else if (list && saved) {
        fillIndex(*saved, m_index);
        m_indexedBytes = indexedBytes(*saved);
    } else if (list) {
        if (const auto bytes = list->readAll(&failure)) {
            fillIndex(*bytes, m_index);
            m_indexedBytes = indexedBytes(*bytes);
        }
    }
    m_indexRevision = m_index.revision();

    if (m_view) {
        if (m_index.count() > 0)
            m_view->selectFirstIndexEntry();
        m_view->setRestartGameEnabled(true);
        m_view->showListPath(DatabaseFile);
    }
}

QString ListState::backupPath(const QString &backupName) const
{
    return m_backupFolder.isEmpty() ? backupName : QDir(m_backupFolder).filePath(backupName);
}

// After a save the index is built from the bytes just written, not from a second read of the file.
void ListState::SaveDatabase()
{
    if (DatabaseFile.isEmpty())
        return;
    Failure::Cause change = Failure::Cause::Other;
    QByteArray before;
    std::optional<QByteArray> saved;
    if (stillTheOpenFile(currentList(), SaveDatabaseLabel, &change))
        saved = compactList(DatabaseFile, backupPath(DatabaseBackup), SaveDatabaseLabel, &before);
    else if (change == Failure::Cause::Gone)
        closeCurrentList();
    loadWordList(saved ? &*saved : nullptr, saved ? &before : nullptr);
}

void ListState::SaveDestFile()
{
    Failure::Cause change = Failure::Cause::Other;
    std::optional<QByteArray> saved;
    if (stillTheOpenFile(destinationList(), SaveDestFileLabel, &change))
        saved = compactList(DestFile, backupPath(DestBackup), SaveDestFileLabel, nullptr);
    else if (change == Failure::Cause::Gone)
        closeDestinationList();
    // What is loaded next is the current list, the destination only when it is the same file.
    loadWordList(saved && sameListFile(DestFile, DatabaseFile) ? &*saved : nullptr, nullptr);
}

std::optional<qint64> ListState::compactDatabase(const std::function<bool(const QByteArray &)> &accept)
{
    if (DatabaseFile.isEmpty())
        return std::nullopt;
    const auto saved = compactList(DatabaseFile, backupPath(DatabaseBackup), SaveDatabaseLabel, nullptr, accept);
    if (!saved)
        return std::nullopt;
    return recordCountOfLength(saved->size());
}

bool ListState::stillTheOpenFile(const WordListFile *file, const QString &label, Failure::Cause *cause)
{
    Failure failure;
    if (!file || file->stillTheSameFile(&failure))
        return true;
    *cause = failure.cause;
    m_errors.ReportError(label, failure);
    return false;
}

// The compacted list is written beside the list and put in its place in one rename, after the
// pre-save list has been written to the backup: at every instant the list's name holds either the
// old list or the complete new one, and any failure leaves the list as it was.
std::optional<QByteArray> ListState::compactList(const QString &path, const QString &backupName, const QString &label,
                                                 QByteArray *readBefore,
                                                 const std::function<bool(const QByteArray &)> &accept)
{
    m_files.closeAll();
    ListFileNumber = 0;
    DestFileNumber = 0;

    Failure failure;
    auto source = m_fileSystem.openForReading(path, &failure);
    if (!source) {
        m_errors.ReportError(label, failure);
        return std::nullopt;
    }
    // The length decides first: a file far too long for a list is refused before it is read.
    const qint64 count = recordCountOfLength(source->size());
    if (count > MaxRecordCount) {
        m_errors.ReportError(label, tooManyRecords(path, count));
        return std::nullopt;
    }
    WordListFile sourceList(std::move(source));
    const auto before = sourceList.readAll(&failure);
    if (!before) {
        m_errors.ReportError(label, failure);
        return std::nullopt;
    }
    if (accept && !accept(*before))
        return std::nullopt;
    if (!m_fileSystem.isWritable(path)) {
        m_errors.ReportError(label, Failure::permissionDenied(path));
        return std::nullopt;
    }

    auto replacement = m_fileSystem.openAtomic(path, &failure);
    if (!replacement) {
        m_errors.ReportError(label, failure);
        return std::nullopt;
    }
    QByteArray compacted = compactRecords(*before);
    if (!writeFully(*replacement, compacted, &failure)) {
        m_errors.ReportError(label, failure);
        replacement->cancelWriting();
        return std::nullopt;
    }

    // A list kept under the backup's own name is its own backup: replacing it first would lose it.
    if (!sameListFile(path, backupName)) {
        if (!writeBackup(path, backupName, *before, &failure)) {
            m_errors.ReportError(label, failure);
            replacement->cancelWriting();
            return std::nullopt;
        }
    }

    // Last before the rename: words another program added since the read would be lost under it.
    if (!sourceList.stillTheSameFile(&failure) || sourceList.length() != before->size()) {
        m_errors.ReportError(label, failure.cause == Failure::Cause::Other ? Failure::listRewritten(path) : failure);
        replacement->cancelWriting();
        return std::nullopt;
    }
    if (!m_fileSystem.commit(*replacement, &failure)) {
        m_errors.ReportError(label, failure);
        return std::nullopt;
    }
    if (readBefore)
        *readBefore = *before;
    return compacted;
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

bool ListState::KillFile(const QString &fileName)
{
    if (fileName.isEmpty())
        return true;
    Failure failure;
    if (m_fileSystem.remove(fileName, &failure) || failure.number == Failure::FileNotFound)
        return true;
    m_errors.ReportError(KillFileLabel, failure);
    return false;
}

void ListState::CloseWordList(const QString &path, FileTable::Handle &handle)
{
    if (path.isEmpty())
        return;
    m_files.close(handle);
    handle = 0;
}

// The windows show at once that there is no list: the status line would name a closed list.
void ListState::closeCurrentList()
{
    const bool wasNamed = !DatabaseFile.isEmpty();
    CloseWordList(DatabaseFile, ListFileNumber);
    DatabaseFile.clear();
    if (!wasNamed)
        return;
    m_index.clear();
    if (m_view) {
        m_view->clearEditorBoxes();
        m_view->showListPath(DatabaseFile);
    }
}

void ListState::closeDestinationList()
{
    CloseWordList(DestFile, DestFileNumber);
    DestFile.clear();
}

void ListState::openCurrentList(const QString &path)
{
    DatabaseFile = path;
    LoadWordList();
}

QString ListState::lockFileName(const QString &listPath)
{
    const QFileInfo info(listPath);
    const QString canonical = info.canonicalFilePath();
    return (canonical.isEmpty() ? info.absoluteFilePath() : canonical) + QStringLiteral(".lock");
}

bool ListState::claimForEditing(FileTable::Handle handle, const void *owner)
{
    Failure refused;
    if (claimList(handle, owner, &refused))
        return true;
    WordListFile *file = m_files.file(handle);
    Claim *claim = file ? &m_claims[lockFileName(file->path())] : nullptr;
    if (!claim || refused.cause != Failure::Cause::InUse || !claim->told.insert(owner).second)
        return false;
    if (claim->held)
        m_messages.showMessage(QCoreApplication::translate("ListState", "The word list %1 is in use by another program (%2).\r"
                                              "It is open here for playing only: its words cannot be added, "
                                              "changed or deleted here until that program has closed it.\r"
                                              "If that program is no longer running, delete %3 and open the list again.")
                                   .arg(QDir::toNativeSeparators(file->path()), claim->holder,
                                        QDir::toNativeSeparators(lockFileName(file->path()))),
                               ProgramTitle);
    else
        m_messages.showMessage(QCoreApplication::translate("ListState", "%1.\rThe list is open here for playing only.")
                                   .arg(refused.description),
                               ProgramTitle);
    return false;
}

bool ListState::claimList(FileTable::Handle handle, const void *owner, Failure *refused)
{
    WordListFile *file = m_files.file(handle);
    if (!file || !file->isWritable()) {
        if (file)
            file->mayWrite(refused);
        return false;
    }
    const QString lockPath = lockFileName(file->path());
    Claim &claim = m_claims[lockPath];
    claim.owners.insert(owner);
    if (claim.lock)
        return true;
    auto lock = std::make_unique<ListLock>(lockPath);
    const QString list = QDir::toNativeSeparators(file->path());
    const QString lockName = QDir::toNativeSeparators(lockPath);
    claim.held = false;
    switch (lock->tryLock()) {
    case ListLock::Outcome::Taken:
        claim.lock = std::move(lock);
        return true;
    case ListLock::Outcome::NotPossible:
        return true;
    case ListLock::Outcome::Held:
        claim.held = true;
        claim.holder = lock->holder().isEmpty() ? QCoreApplication::translate("ListState", "a program") : lock->holder();
        *refused = Failure::listInUse(file->path(), claim.holder);
        break;
    case ListLock::Outcome::Unusable:
        *refused = {Failure::PermissionDenied,
                    QCoreApplication::translate("ListState", "%1 cannot be edited: its lock %2 is %3, not a lock file; "
                                                             "remove %2 to edit the list")
                        .arg(list, lockName, lock->holder()),
                    Failure::Cause::InUse};
        break;
    case ListLock::Outcome::Stuck:
        *refused = {Failure::PermissionDenied,
                    QCoreApplication::translate("ListState", "%1 cannot be edited: its lock %2 was left by a program that is "
                                                             "no longer running (%3), and it belongs to the user %4, so it "
                                                             "cannot be removed from here; ask %4 or an administrator to delete it")
                        .arg(list, lockName, lock->holder(), lock->owner()),
                    Failure::Cause::InUse};
        break;
    }
    file->keepForPlayingOnly(*refused);
    return false;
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
