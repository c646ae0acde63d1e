#include "wordlist/WordListFile.h"

#include "wordlist/FileSystem.h"
#include <QCoreApplication>

namespace {
Failure badRecordNumber(qint64 recordNumber)
{
    return {Failure::DeviceIoError, QCoreApplication::translate("WordListFile", "Bad record number %1").arg(recordNumber)};
}

Failure tooManyRecords(const QString &path)
{
    return {Failure::TooManyRecords, QCoreApplication::translate("WordListFile", "Too many records: %1 holds %2, the most a word list can")
                                         .arg(path, QString::number(MaxRecordCount))};
}
} // namespace

WordListFile::WordListFile(std::unique_ptr<QFileDevice> device) : m_device(std::move(device))
{
    // Records go straight to the file: a tail left in a buffer by a failed write would reach the disk
    // later, past a cut-back, and until then the file's length reads as 0.
    if (m_device && m_device->isWritable() && !(m_device->openMode() & QIODevice::Unbuffered)) {
        const QIODevice::OpenMode mode = m_device->openMode() & ~(QIODevice::Truncate | QIODevice::NewOnly);
        m_device->close();
        m_device->open(mode | QIODevice::Unbuffered);
    }
}

QString WordListFile::path() const
{
    return m_device ? m_device->fileName() : QString();
}

bool WordListFile::isWritable() const
{
    return m_device && m_device->isWritable();
}

qint64 WordListFile::length() const
{
    return m_device ? m_device->size() : 0;
}

qint64 WordListFile::recordCount() const
{
    return recordCountOfLength(length());
}

qint64 WordListFile::appendPosition() const
{
    return recordCount() + 1;
}

std::optional<WordEntry> WordListFile::read(qint64 recordNumber, Failure *failure)
{
    if (!m_device || !m_device->isReadable()) {
        *failure = Failure::notOpen();
        return std::nullopt;
    }
    if (recordNumber < 1 || recordNumber > recordCount()) {
        *failure = badRecordNumber(recordNumber);
        return std::nullopt;
    }
    char bytes[WordEntry::RecordSize];
    if (!m_device->seek((recordNumber - 1) * WordEntry::RecordSize)) {
        *failure = Failure::fromFile(*m_device);
        return std::nullopt;
    }
    const qint64 got = m_device->read(bytes, WordEntry::RecordSize);
    if (got < 0) {
        *failure = Failure::fromFile(*m_device);
        return std::nullopt;
    }
    return WordEntry::fromRecord(bytes, int(got));
}

bool WordListFile::write(qint64 recordNumber, const WordEntry &entry, Failure *failure)
{
    if (!isWritable()) {
        *failure = m_device ? Failure::permissionDenied(path()) : Failure::notOpen();
        return false;
    }
    if (recordNumber == appendPosition() && recordNumber > MaxRecordCount) {
        *failure = tooManyRecords(path());
        return false;
    }
    if (recordNumber < 1 || recordNumber > qMin<qint64>(appendPosition(), MaxRecordCount)) {
        *failure = badRecordNumber(recordNumber);
        return false;
    }
    if (!m_device->seek((recordNumber - 1) * WordEntry::RecordSize)) {
        *failure = Failure::fromFile(*m_device);
        return false;
    }
    return writeFully(*m_device, entry.toRecord(), failure);
}

bool WordListFile::appendAll(const std::vector<WordEntry> &entries, Failure *failure)
{
    if (!isWritable()) {
        *failure = m_device ? Failure::permissionDenied(path()) : Failure::notOpen();
        return false;
    }
    const qint64 first = appendPosition();
    if (first - 1 + qint64(entries.size()) > MaxRecordCount) {
        *failure = tooManyRecords(path());
        return false;
    }
    QByteArray records;
    records.reserve(qsizetype(entries.size()) * WordEntry::RecordSize);
    for (const WordEntry &entry : entries)
        entry.appendRecordTo(records);
    const qint64 lengthBefore = length();
    if (!m_device->seek((first - 1) * WordEntry::RecordSize)) {
        *failure = Failure::fromFile(*m_device);
        return false;
    }
    if (writeFully(*m_device, records, failure))
        return true;
    Failure undo;
    if (!truncate(lengthBefore, &undo))
        failure->description += QCoreApplication::translate("WordListFile", "; the records already written could not be taken back: %1")
                                   .arg(undo.description);
    return false;
}

std::optional<QByteArray> WordListFile::readAll(Failure *failure)
{
    if (!m_device || !m_device->isReadable() || !m_device->seek(0)) {
        *failure = m_device ? Failure::fromFile(*m_device) : Failure::notOpen();
        return std::nullopt;
    }
    QByteArray bytes = m_device->readAll();
    if (m_device->error() != QFileDevice::NoError) {
        *failure = Failure::fromFile(*m_device);
        return std::nullopt;
    }
    return bytes;
}

bool WordListFile::writeAll(const QByteArray &bytes, Failure *failure)
{
    if (!isWritable()) {
        *failure = Failure::notOpen();
        return false;
    }
    if (!m_device->seek(0)) {
        *failure = Failure::fromFile(*m_device);
        return false;
    }
    return writeFully(*m_device, bytes, failure);
}

bool WordListFile::truncate(qint64 length, Failure *failure)
{
    if (!isWritable()) {
        *failure = m_device ? Failure::permissionDenied(path()) : Failure::notOpen();
        return false;
    }
    if (!m_device->resize(length)) {
        *failure = Failure::fromFile(*m_device);
        return false;
    }
    return true;
}
