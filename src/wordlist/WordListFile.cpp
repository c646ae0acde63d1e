#include "wordlist/WordListFile.h"

WordListFile::WordListFile(std::unique_ptr<QFileDevice> device) : m_device(std::move(device)) {}

QString WordListFile::path() const
{
    return m_device ? m_device->fileName() : QString();
}

bool WordListFile::isWritable() const
{
    return m_device && m_device->isWritable();
}

qint64 WordListFile::recordCount() const
{
    return m_device ? recordCountOfLength(m_device->size()) : 0;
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
        *failure = {Failure::DeviceIoError, QStringLiteral("Bad record number %1").arg(recordNumber)};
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
    if (recordNumber < 1 || recordNumber > qMin<qint64>(appendPosition(), MaxRecordCount)) {
        *failure = {Failure::DeviceIoError, QStringLiteral("Bad record number %1").arg(recordNumber)};
        return false;
    }
    const QByteArray record = entry.toRecord();
    if (!m_device->seek((recordNumber - 1) * WordEntry::RecordSize)
        || m_device->write(record) != record.size() || !m_device->flush()) {
        *failure = Failure::fromFile(*m_device);
        return false;
    }
    return true;
}

bool WordListFile::appendRecords(const QByteArray &records, Failure *failure)
{
    if (!isWritable()) {
        *failure = m_device ? Failure::permissionDenied(path()) : Failure::notOpen();
        return false;
    }
    const qint64 first = appendPosition();
    const qint64 last = first - 1 + records.size() / WordEntry::RecordSize;
    if (records.size() % WordEntry::RecordSize != 0 || last > MaxRecordCount) {
        *failure = {Failure::DeviceIoError, QStringLiteral("Bad record number %1").arg(last)};
        return false;
    }
    if (!m_device->seek((first - 1) * WordEntry::RecordSize) || m_device->write(records) != records.size()
        || !m_device->flush()) {
        *failure = Failure::fromFile(*m_device);
        return false;
    }
    return true;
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
    if (!m_device->seek(0) || m_device->write(bytes) != bytes.size() || !m_device->flush()) {
        *failure = Failure::fromFile(*m_device);
        return false;
    }
    return true;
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
