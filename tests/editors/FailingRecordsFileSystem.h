#pragma once

#include "wordlist/Failure.h"
#include "wordlist/FileSystem.h"

#include <QFile>

// Lists whose record reads or writes start failing when a test says so, after they were opened and loaded.
class FailingRecordsFileSystem : public FileSystem
{
public:
    QString failingPath; // only this list fails; every list when empty
    bool failReads = false;
    bool failWrites = false;

    std::unique_ptr<QFileDevice> openRandomAccess(const QString &path, Failure *failure) override
    {
        // Unbuffered, so every read and write of a record reaches the switch.
        auto file = std::make_unique<SwitchedFile>(path, *this);
        if (file->open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            return file;
        *failure = Failure::fromFile(*file);
        return nullptr;
    }

private:
    class SwitchedFile : public QFile
    {
    public:
        SwitchedFile(const QString &path, const FailingRecordsFileSystem &fs) : QFile(path), m_fs(fs) {}

    protected:
        qint64 readData(char *data, qint64 len) override { return fails(m_fs.failReads) ? -1 : QFile::readData(data, len); }
        qint64 writeData(const char *data, qint64 len) override
        {
            return fails(m_fs.failWrites) ? -1 : QFile::writeData(data, len);
        }

    private:
        bool fails(bool armed) const { return armed && (m_fs.failingPath.isEmpty() || m_fs.failingPath == fileName()); }
        const FailingRecordsFileSystem &m_fs;
    };
};
