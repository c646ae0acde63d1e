/*
 * Reads and writes the records of one word list through an open device, and notices when another
 * program has changed the file. The constructor takes the format from the header and notes the
 * file's identity and length. Writes of records first pass mayWrite, which compares the file with
 * those notes, and then go through writeAt, which notes the new length. A failed append is cut
 * back to the length before it. Failures are reported through the Failure pointer, which the
 * caller must supply.
 */
#include "wordlist/WordListFile.h"

#include "wordlist/FileSystem.h"
#include "wordlist/WordFit.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
Failure badRecordNumber(qint64 recordNumber)
{
    return {Failure::DeviceIoError, QCoreApplication::translate("WordListFile", "Bad record number %1").arg(recordNumber)};
}

Failure tooManyRecords(const QString &path)
{
    return {Failure::TooManyRecords,
            QCoreApplication::translate("WordListFile", "Too many records: %1 holds %2 records, the most a word list can hold")
                .arg(path, QString::number(MaxRecordCount))};
}
} // namespace

WordListFile::WordListFile(std::unique_ptr<QFileDevice> device) : m_device(std::move(device))
{
    // Records go straight to the file: a tail left in a buffer by a failed write would reach the disk
    // later, past a cut-back, and until then the file's length reads as 0.
    if (m_device && m_device->isWritable() && !(m_device->openMode() & QIODevice::Unbuffered)) {
        // Opening again with Truncate would empty the file, and with NewOnly would fail because
        // the file now exists.
        const QIODevice::OpenMode mode = m_device->openMode() & ~(QIODevice::Truncate | QIODevice::NewOnly);
        m_device->close();
        m_device->open(mode | QIODevice::Unbuffered);
    }
    struct stat info {};
    // fstat asks about the open handle, not the path, so this is the identity of the file really
    // opened. Without a handle the identity stays unknown, and stillTheSameFile then accepts the
    // file unchecked.
    if (m_device && m_device->handle() >= 0 && ::fstat(m_device->handle(), &info) == 0) {
        m_identityKnown = true;
        m_deviceNumber = quint64(info.st_dev);
        m_inode = quint64(info.st_ino);
    }
    readFormat();
    noteOwnChange();
}

void WordListFile::readFormat()
{
    if (!m_device || !m_device->isReadable() || m_device->size() == 0)
        return;
    char start[ListFormat::UnicodeLayout.headerSize];
    qint64 got = -1;
    if (m_device->seek(0))
        got = m_device->read(start, sizeof start);
    Failure failure;
    // The view covers only bytes that were read: after a failed seek or read, got is -1 and the
    // view is empty. A refused header is kept in m_unreadable, and m_format stays as it was.
    if (const auto format = ListFormat::ofHeader(QByteArrayView(start, qMax<qint64>(got, 0)), &failure))
        m_format = *format;
    else
        m_unreadable = failure;
}

bool WordListFile::startAs(const ListFormat &format, Failure *failure)
{
    if (!mayWrite(failure))
        return false;
    // The header goes to offset 0, where it would overwrite the records of a list that has some.
    if (length() != 0) {
        *failure = {Failure::PathFileAccessError,
                    QCoreApplication::translate("WordListFile", "%1 is not empty: it cannot become a new list").arg(path())};
        return false;
    }
    // Part of the header may have been written; cutting back to 0 leaves the file empty, so that
    // another start is possible. The caller gets the reason the write failed, not that of the cut.
    if (!writeAt(0, format.header(), failure)) {
        Failure ignored;
        truncate(0, &ignored);
        return false;
    }
    m_format = format;
    return true;
}

bool WordListFile::takesFirstRecord(const QByteArray &record, Failure *failure) const
{
    // A classic list has no header, so record 1 stands at the very start of the file. If its bytes
    // began with the signature, the next opening would take the list for one with a header.
    if (m_format.isUnicode() || !ListFormat::beginsWithSignature(record))
        return true;
    *failure = Failure::firstRecordLikeHeader(path());
    return false;
}

bool WordListFile::inFormat(const WordEntry &entry, WordEntry *stored, Failure *failure) const
{
    if (entry.kind == m_format.kind) {
        *stored = entry;
        return true;
    }
    if (const auto converted = entry.convertedTo(m_format.kind)) {
        *stored = *converted;
        return true;
    }
    *failure = unfitFailure(m_format, entry.wordText(), entry.definitionText());
    return false;
}

void WordListFile::noteOwnChange()
{
    // Needed after each change made here, or stillTheSameFile would take this object's own writing
    // for another program's.
    m_knownLength = length();
}

bool WordListFile::stillTheSameFile(Failure *failure) const
{
    if (!m_identityKnown)
        return true;
    struct stat info {};
    // Looks the path up afresh: the open handle goes on working after the file is deleted or
    // another takes its name, and writes would then go to a file no one can find.
    if (::stat(QFile::encodeName(path()).constData(), &info) != 0) {
        // Only a missing name means the list is gone. Other errors, such as a folder that denies
        // access, prove nothing about the file, so writing may go on.
        if (errno != ENOENT && errno != ENOTDIR)
            return true;
        *failure = Failure::listGone(path());
        return false;
    }
    // A program that saves by renaming a new file over the old one leaves the path the same but
    // changes the inode.
    if (quint64(info.st_dev) != m_deviceNumber || quint64(info.st_ino) != m_inode) {
        *failure = Failure::listReplaced(path());
        return false;
    }
    // Tested apart from growth so that a file that shrank gets its own message; below, a
    // difference can only mean that it grew.
    if (length() < m_knownLength) {
        *failure = Failure::listCutShort(path());
        return false;
    }
    // The length alone: a network file system's modification times lag, and would raise false alarms.
    if (length() != m_knownLength) {
        *failure = Failure::listRewritten(path());
        return false;
    }
    return true;
}

void WordListFile::keepForPlayingOnly(const Failure &reason)
{
    m_playOnly = reason;
}

bool WordListFile::mayWrite(Failure *failure) const
{
    // Comes before the device is looked at: a list kept for playing only is refused with its own
    // reason even if the file could be written.
    if (m_playOnly) {
        *failure = *m_playOnly;
        return false;
    }
    if (!m_device || !m_device->isWritable()) {
        *failure = m_device ? Failure::permissionDenied(path()) : Failure::notOpen();
        return false;
    }
    return stillTheSameFile(failure);
}

// Writing starts at most at the file's end: a start beyond it would leave a gap of zero bytes that a
// later load reads as part of a record.
bool WordListFile::writeAt(qint64 offset, const QByteArray &bytes, Failure *failure)
{
    // An offset equal to the length is an append and is allowed. The number reported is that of
    // the record that would start here: for a classic list, offset 266 gives record 3.
    if (offset > length()) {
        *failure = badRecordNumber((offset - m_format.layout().headerSize) / m_format.layout().recordSize() + 1);
        return false;
    }
    if (!m_device->seek(offset)) {
        *failure = Failure::fromFile(*m_device);
        return false;
    }
    const bool written = writeFully(*m_device, bytes, failure);
    // Noted after a failed write too, since part of the bytes may have made the file longer.
    noteOwnChange();
    return written;
}

QString WordListFile::path() const
{
    return m_device ? m_device->fileName() : QString();
}

bool WordListFile::isWritable() const
{
    return m_device && m_device->isWritable() && !m_playOnly;
}

qint64 WordListFile::length() const
{
    return m_device ? m_device->size() : 0;
}

qint64 WordListFile::recordCount() const
{
    return m_format.recordCount(length());
}

qint64 WordListFile::appendPosition() const
{
    // A trailing fragment that rounds up to a record has a number of its own: a classic file of
    // 200 bytes holds two records, so the next is 3.
    return recordCount() + 1;
}

std::optional<WordEntry> WordListFile::read(qint64 recordNumber, Failure *failure)
{
    if (!m_device || !m_device->isReadable()) {
        *failure = Failure::notOpen();
        return std::nullopt;
    }
    if (recordNumber < 1 || recordNumber > recordCount()) {
        // A record this program listed is missing when another program changed the file.
        if (recordNumber < 1 || stillTheSameFile(failure))
            *failure = badRecordNumber(recordNumber);
        return std::nullopt;
    }
    const RecordLayout &layout = m_format.layout();
    // Room for a Unicode record, the larger kind; a classic one fills only the first 133 bytes.
    char bytes[ListFormat::UnicodeLayout.recordSize()];
    if (!m_device->seek(layout.offsetOf(recordNumber))) {
        *failure = Failure::fromFile(*m_device);
        return std::nullopt;
    }
    const qint64 got = m_device->read(bytes, layout.recordSize());
    if (got < 0) {
        *failure = Failure::fromFile(*m_device);
        return std::nullopt;
    }
    // got is smaller than a record when the last one is a fragment, which fromRecord completes.
    return WordEntry::fromRecord(m_format.kind, bytes, int(got));
}

bool WordListFile::write(qint64 recordNumber, const WordEntry &entry, Failure *failure)
{
    if (!mayWrite(failure))
        return false;
    // Adding to a full list gets its own message: with 32767 records the append position is 32768.
    // Any other number out of range is a bad one.
    if (recordNumber == appendPosition() && recordNumber > MaxRecordCount) {
        *failure = tooManyRecords(path());
        return false;
    }
    if (recordNumber < 1 || recordNumber > qMin<qint64>(appendPosition(), MaxRecordCount)) {
        *failure = badRecordNumber(recordNumber);
        return false;
    }
    WordEntry stored;
    if (!inFormat(entry, &stored, failure))
        return false;
    const QByteArray record = stored.toRecord();
    // The converted bytes are tested, not the entry as given, because they are what a later
    // opening will see.
    if (recordNumber == 1 && !takesFirstRecord(record, failure))
        return false;
    return writeAt(m_format.layout().offsetOf(recordNumber), record, failure);
}

qint64 WordListFile::append(const WordEntry &entry, Failure *failure)
{
    // Taken before the append, which moves the position. Records count from 1, so 0 can stand for
    // failure.
    const qint64 recordNumber = appendPosition();
    return appendAll({entry}, failure) ? recordNumber : 0;
}

bool WordListFile::prepareAppend(qint64 count, qint64 *offset, QByteArray *fragment, Failure *failure)
{
    if (!mayWrite(failure))
        return false;
    const qint64 first = appendPosition();
    // first - 1 is the number of records now: a list of 32760 takes 7 more, not 8.
    if (first - 1 + count > MaxRecordCount) {
        *failure = tooManyRecords(path());
        return false;
    }
    const RecordLayout &layout = m_format.layout();
    *offset = layout.offsetOf(first);
    // In a classic file of 200 bytes the next record would start at 266, past the end. So the 67
    // bytes from 133 on are read and completed, and writing starts at 133. A tail too short to
    // count is overwritten instead: with 150 bytes, writing starts at 133 as well.
    if (*offset > length()) {
        // A fragment long enough to count as a record is made whole, as a load reads it, so that the
        // new records follow it with no gap.
        const qint64 start = *offset - layout.recordSize();
        QByteArray bytes(int(length() - start), Qt::Uninitialized);
        if (!m_device->seek(start) || m_device->read(bytes.data(), bytes.size()) != bytes.size()) {
            *failure = Failure::fromFile(*m_device);
            return false;
        }
        *fragment = WordEntry::fromRecord(m_format.kind, bytes.constData(), int(bytes.size())).toRecord();
        *offset = start;
    }
    return true;
}

bool WordListFile::writeAppended(qint64 offset, const QByteArray &records, qint64 lengthBefore, Failure *failure)
{
    // Offset 0 means that these bytes begin with record 1 and that no header stands before it.
    if (offset == 0 && !takesFirstRecord(records, failure))
        return false;
    if (writeAt(offset, records, failure))
        return true;
    Failure undo;
    // lengthBefore is the length before the whole append, so parts written in earlier rounds are
    // taken back too. If that fails as well, both reasons are reported.
    if (!truncate(lengthBefore, &undo))
        failure->description += QCoreApplication::translate("WordListFile", "; the records already written could not be taken back: %1")
                                   .arg(undo.description);
    return false;
}

bool WordListFile::appendAll(const std::vector<WordEntry> &entries, Failure *failure)
{
    // Nothing reaches the file unless every entry can be stored in this list's kind.
    for (const WordEntry &entry : entries) {
        if (entry.kind != m_format.kind && !entry.convertedTo(m_format.kind)) {
            *failure = unfitFailure(m_format, entry.wordText(), entry.definitionText());
            return false;
        }
    }
    // Made a part at a time: a whole list's worth of fresh memory filled and copied once costs more
    // than the writes.
    auto next = entries.begin();
    // next is captured by reference, so each call goes on where the one before stopped. The loop
    // above has shown that each conversion succeeds, so its result is used without a test.
    return appendRecords(qint64(entries.size()), [&](QByteArray &block, qint64 most) {
        for (qint64 i = 0; i < most; ++i, ++next) {
            if (next->kind == m_format.kind)
                next->appendRecordTo(block);
            else
                next->convertedTo(m_format.kind)->appendRecordTo(block);
        }
    }, failure);
}

bool WordListFile::appendRecords(qint64 count, const PutRecords &put, Failure *failure)
{
    const qint64 lengthBefore = length();
    qint64 offset = 0;
    QByteArray block;
    // block may come back holding a completed fragment, with offset at that fragment's start. put
    // must therefore add to what block holds, and add exactly as many records as it is asked for.
    if (!prepareAppend(count, &offset, &block, failure))
        return false;
    // Parts small enough to stay in the cache between being made and being copied to the file.
    const qint64 partRecords = qMax<qint64>(1, (256 << 10) / m_format.layout().recordSize());
    // 262144 / 133 gives 1971 classic records to a part, so 5000 are written as 1971, 1971 and
    // 1058.
    qint64 left = count;
    // Runs at least once, so that a completed fragment is written even when count is 0.
    do {
        const qint64 part = qMin(left, partRecords);
        put(block, part);
        left -= part;
        if (!writeAppended(offset, block, lengthBefore, failure))
            return false;
        // Counted in bytes, not records: with a fragment in front, the first block is one record
        // longer than its part.
        offset += block.size();
        block.resize(0);
    } while (left > 0);
    return true;
}

std::optional<QByteArray> WordListFile::readAll(Failure *failure)
{
    if (!m_device || !m_device->isReadable() || !m_device->seek(0)) {
        *failure = m_device ? Failure::fromFile(*m_device) : Failure::notOpen();
        return std::nullopt;
    }
    QByteArray bytes = m_device->readAll();
    // readAll has no return value for failure, so a short or empty result is told from a real end
    // of file by the error state.
    if (m_device->error() != QFileDevice::NoError) {
        *failure = Failure::fromFile(*m_device);
        return std::nullopt;
    }
    return bytes;
}

qint64 WordListFile::readFully(char *into, qint64 size)
{
    qint64 filled = 0;
    // One read may return less than asked for before the end of the file. Repeating it until it
    // returns 0 means that a result below size can only be the end.
    while (filled < size) {
        const qint64 got = m_device->read(into + filled, size - filled);
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        filled += got;
    }
    return filled;
}

bool WordListFile::forEachRecord(const std::function<void(qint64, const char *)> &visit, ListFormat *format,
                                 Failure *failure)
{
    if (!m_device || !m_device->isReadable() || !m_device->seek(0)) {
        *failure = m_device ? Failure::fromFile(*m_device) : Failure::notOpen();
        return false;
    }
    const auto readFailed = [&] {
        *failure = Failure::fromFile(*m_device);
        return false;
    };
    // Small enough to stay in the cache while its words are copied out, large enough for few reads.
    const int headerBytes = ListFormat::UnicodeLayout.headerSize;
    QByteArray block(qsizetype(128 * ListFormat::UnicodeLayout.recordSize() + headerBytes), Qt::Uninitialized);
    // These bytes come first because the format they show sets the record size. In a classic list
    // they already belong to record 1, so start is 0 and they stay in the block.
    qint64 held = readFully(block.data(), headerBytes);
    if (held < 0)
        return readFailed();
    *format = ListFormat::ofList(QByteArrayView(block.constData(), held));
    const RecordLayout &layout = format->layout();
    const qint64 size = layout.recordSize();
    const qint64 blockRecords = (block.size() - headerBytes) / size;
    qint64 length = held;
    qint64 start = qMin<qint64>(held, layout.headerSize); // of the first record not yet visited
    qint64 n = 0;
    for (;;) {
        // The first pass drops the header this way; later passes drop the records already visited.
        if (start > 0) {
            memmove(block.data(), block.constData() + start, size_t(held - start));
            held -= start;
            start = 0;
        }
        // Only whole records' worth is asked for, so a full block leaves no part of a record over,
        // and a block that is not full means the end of the file.
        const qint64 got = readFully(block.data() + held, blockRecords * size - held);
        if (got < 0)
            return readFailed();
        held += got;
        length += got;
        // The pointer is good only during the visit, since the next pass reads over the block; a
        // visitor must copy what it wants to keep.
        for (; start + size <= held; start += size)
            visit(++n, block.constData() + start);
        if (held < blockRecords * size)
            break; // the end of the file
    }
    // length includes the header, as recordCount expects. A classic list of 200 bytes has had one
    // whole record visited but counts two, so the 67 bytes left at start are completed and visited
    // as record 2.
    if (layout.recordCount(length) > n) {
        const QByteArray padded = WordEntry::fromRecord(format->kind, block.constData() + start, int(held - start)).toRecord();
        visit(n + 1, padded.constData());
    }
    return true;
}

bool WordListFile::writeAll(const QByteArray &bytes, Failure *failure)
{
    if (!mayWrite(failure))
        return false;
    // Does not shorten the file: when bytes is shorter than the list, the old end stays until
    // truncate is called.
    return writeAt(0, bytes, failure);
}

bool WordListFile::sync(Failure *failure)
{
    if (!m_device) {
        *failure = Failure::notOpen();
        return false;
    }
    // flush passes on what Qt holds, and must come first: fsync covers only what the system
    // already has.
    if (!m_device->flush()) {
        *failure = Failure::fromFile(*m_device);
        return false;
    }
    // A file system that cannot sync (EINVAL, EROFS) holds what it was given.
    if (m_device->handle() >= 0 && ::fsync(m_device->handle()) != 0 && errno != EINVAL && errno != EROFS) {
        *failure = Failure::fromOpenError(errno, path());
        return false;
    }
    return true;
}

bool WordListFile::truncate(qint64 length, Failure *failure)
{
    // Asks only whether writing is possible, not whether the file is still the one opened; a
    // caller that depends on that must find out beforehand.
    if (m_playOnly || !m_device || !m_device->isWritable()) {
        *failure = m_playOnly ? *m_playOnly : m_device ? Failure::permissionDenied(path()) : Failure::notOpen();
        return false;
    }
    if (!m_device->resize(length)) {
        *failure = Failure::fromFile(*m_device);
        return false;
    }
    noteOwnChange();
    return true;
}
