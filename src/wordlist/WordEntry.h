#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// One 133-byte record of a word list file: 11 bytes of word, 120 of definition, a 16-bit flag.
struct WordEntry
{
    static constexpr int WordWidth = 11;
    static constexpr int DefinitionWidth = 120;
    static constexpr int RecordSize = 133;
    static constexpr qint16 DeletedMark = -1;

    QByteArray Word = blankField(WordWidth);             // always WordWidth bytes
    QByteArray Definition = blankField(DefinitionWidth); // always DefinitionWidth bytes
    qint16 Deleted = 0;

    // The live rule: a record is live unless its flag is exactly the deleted mark.
    static constexpr bool isLiveFlag(qint16 deleted) { return deleted != DeletedMark; }
    bool isLive() const { return isLiveFlag(Deleted); }
    QString wordText() const;       // display text: spaces at both ends removed
    QString definitionText() const;

    // Text cut or padded to the field widths; false (entry unchanged) when a character cannot be stored.
    bool setText(QStringView word, QStringView definition);

    QByteArray toRecord() const;
    void appendRecordTo(QByteArray &records) const; // toRecord() at the end of records
    // Bytes the record lacks (a trailing fragment) read as spaces and a live flag.
    static WordEntry fromRecord(const char *bytes, int available);
    // Record n (from 1) of a list read whole, as every reader sees it.
    static WordEntry fromListBytes(const QByteArray &list, qint64 recordNumber);
    // The flag, and the live test, on the bytes of a whole record, without building an entry.
    static qint16 flagOfRecord(const char *record);
    static bool isLiveRecord(const char *record) { return isLiveFlag(flagOfRecord(record)); }

private:
    // All blank entries share one pair of fields until they are written to.
    static QByteArray blankField(int width);
};

// The display text of a stored field.
QString displayText(const QByteArray &field);
// The same of the width bytes at field, read in place.
QString displayText(const char *field, int width);

// Records in a file of this length: length / 133 rounded to the nearest whole number.
qint64 recordCountOfLength(qint64 length);
inline constexpr qint64 MaxRecordCount = 32767;

// Each record of a list read whole, in order: visit(recordNumber, record), record pointing at the
// record's 133 bytes in place. A trailing fragment that counts is made whole as every reader sees it.
template <typename Visit>
void forEachRecord(const QByteArray &list, Visit &&visit)
{
    const qint64 count = recordCountOfLength(list.size());
    const qint64 whole = list.size() / WordEntry::RecordSize;
    for (qint64 n = 1; n <= whole; ++n)
        visit(n, list.constData() + (n - 1) * WordEntry::RecordSize);
    if (count > whole) {
        const QByteArray padded = WordEntry::fromListBytes(list, count).toRecord();
        visit(count, padded.constData());
    }
}
