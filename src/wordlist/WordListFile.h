#pragma once

#include "wordlist/Failure.h"
#include "wordlist/WordEntry.h"

#include <QFileDevice>
#include <memory>
#include <optional>
#include <vector>

// An open list: records read and written by number, from 1, straight to the file (never buffered).
class WordListFile
{
public:
    explicit WordListFile(std::unique_ptr<QFileDevice> device);

    QString path() const;
    bool isWritable() const;
    qint64 length() const;         // in bytes
    qint64 recordCount() const;    // of the current length
    qint64 appendPosition() const; // recordCount() + 1: a short fragment is written over

    std::optional<WordEntry> read(qint64 recordNumber, Failure *failure);
    bool write(qint64 recordNumber, const WordEntry &entry, Failure *failure);
    // Appends every entry, or none: after a failed write the part of them that reached the file is
    // cut off again. One write for them all, so that adding many words takes little longer than one.
    bool appendAll(const std::vector<WordEntry> &entries, Failure *failure);
    // Cuts the file back to a length it had, to take back records a failed run of writes began.
    bool truncate(qint64 length, Failure *failure);
    // Replaces the whole content, for a backup.
    bool writeAll(const QByteArray &bytes, Failure *failure);
    // The whole file in one read.
    std::optional<QByteArray> readAll(Failure *failure);

private:
    std::unique_ptr<QFileDevice> m_device;
};
