#pragma once

#include "wordlist/Failure.h"
#include "wordlist/WordEntry.h"

#include <QFileDevice>
#include <memory>
#include <optional>

// An open list: records read and written by number, from 1.
class WordListFile
{
public:
    explicit WordListFile(std::unique_ptr<QFileDevice> device);

    QString path() const;
    bool isWritable() const;
    qint64 recordCount() const;    // of the current length
    qint64 appendPosition() const; // recordCount() + 1: a short fragment is written over

    std::optional<WordEntry> read(qint64 recordNumber, Failure *failure);
    bool write(qint64 recordNumber, const WordEntry &entry, Failure *failure);
    // Whole records written at the append position in one write, for adding many words at once.
    bool appendRecords(const QByteArray &records, Failure *failure);
    // Cuts the file back to a length it had, to take back records a failed run of writes began.
    bool truncate(qint64 length, Failure *failure);
    // Replaces the whole content, for a backup.
    bool writeAll(const QByteArray &bytes, Failure *failure);
    // The whole file in one read.
    std::optional<QByteArray> readAll(Failure *failure);

private:
    std::unique_ptr<QFileDevice> m_device;
};
