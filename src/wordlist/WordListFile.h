#pragma once

#include "base/Failure.h"
#include "wordlist/WordEntry.h"

#include <QFileDevice>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// An open list: records read and written by number, from 1, straight to the file (never buffered).
class WordListFile
{
public:
    explicit WordListFile(std::unique_ptr<QFileDevice> device);

    // Read from the file's first bytes when it is opened.
    const ListFormat &format() const { return m_format; }
    // Why the file cannot be used as a list (its header is damaged or of a later version), if so.
    const std::optional<Failure> &unreadable() const { return m_unreadable; }
    // Makes an empty file a list of this format, writing its header; refused on a file that holds anything.
    bool startAs(const ListFormat &format, Failure *failure);

    QString path() const;
    bool isWritable() const;
    qint64 length() const;         // in bytes
    qint64 recordCount() const;    // of the current length
    qint64 appendPosition() const; // recordCount() + 1: a short fragment is written over

    std::optional<WordEntry> read(qint64 recordNumber, Failure *failure);
    // Writes over a record the file holds, or at the append position; never beyond the file's end.
    // An entry of the other kind is stored as this list's kind, or refused when it does not fit.
    bool write(qint64 recordNumber, const WordEntry &entry, Failure *failure);
    // Every append goes through here: the record number it took, or 0 when nothing was added (a part
    // of the record that reached the file is cut off again, so it cannot pass for a word).
    qint64 append(const WordEntry &entry, Failure *failure);
    // Appends every entry, or none: after a failed write the part of them that reached the file is
    // cut off again. Written in large blocks, so that adding many words takes little longer than one.
    bool appendAll(const std::vector<WordEntry> &entries, Failure *failure);
    // The same of count records in this list's layout, as they stand, that put(block, most) adds to
    // the end of block, most of them at a time: each part is written as soon as it is made.
    using PutRecords = std::function<void(QByteArray &block, qint64 most)>;
    bool appendRecords(qint64 count, const PutRecords &put, Failure *failure);
    // On the disk before it returns; false (with the reason) when the disk did not take it.
    bool sync(Failure *failure);
    // Cuts the file back to a length it had, to take back records a failed run of writes began.
    bool truncate(qint64 length, Failure *failure);
    // Replaces the whole content, for a backup.
    bool writeAll(const QByteArray &bytes, Failure *failure);
    // The whole file in one read.
    std::optional<QByteArray> readAll(Failure *failure);
    // Each record in order, as forEachRecord visits those of the file read whole; *format, the one its
    // first bytes give, is set before the first visit. Read a block at a time into one buffer: a
    // Unicode list is mostly definitions, and a reader of its words need not hold them all.
    bool forEachRecord(const std::function<void(qint64 recordNumber, const char *record)> &visit, ListFormat *format,
                       Failure *failure);

    // Before every write, and before a save: false (with the reason) when the list's name no longer
    // leads to the file open here (another program replaced, moved or deleted it), or the file is
    // not as this program left it (copied over in place with another length, cut short). What cannot be told (no descriptor, a folder that cannot
    // be searched) passes: the check guards, it does not forbid.
    bool stillTheSameFile(Failure *failure) const;
    // Another copy of the program edits it: reads go on, every write is refused for this reason.
    void keepForPlayingOnly(const Failure &reason);
    // Whether a write would be taken now, and if not, why.
    bool mayWrite(Failure *failure) const;

private:
    bool writeAt(qint64 offset, const QByteArray &bytes, Failure *failure);
    // Up to size bytes, fewer only at the end of the file; -1 on a failure.
    qint64 readFully(char *into, qint64 size);
    // Where the records appended from the count's position begin; a fragment there is made whole in
    // *fragment, to be written before them.
    bool prepareAppend(qint64 count, qint64 *offset, QByteArray *fragment, Failure *failure);
    bool writeAppended(qint64 offset, const QByteArray &records, qint64 lengthBefore, Failure *failure);

    bool inFormat(const WordEntry &entry, WordEntry *stored, Failure *failure) const;
    // A classic list's first record may not begin as a Unicode list's header does.
    bool takesFirstRecord(const QByteArray &record, Failure *failure) const;
    void readFormat();

    std::unique_ptr<QFileDevice> m_device;
    ListFormat m_format;
    std::optional<Failure> m_unreadable;
    bool m_identityKnown = false;
    quint64 m_deviceNumber = 0;
    quint64 m_inode = 0;
    void noteOwnChange(); // what the file is like now that this program has written it
    qint64 m_knownLength = 0; // the length this program last saw or left
    std::optional<Failure> m_playOnly;
};
