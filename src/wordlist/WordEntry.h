#pragma once

#include "wordlist/ListFormat.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

// One record of a word list file: a word, a definition, a 16-bit flag. A classic record is 133
// bytes, 11 of word and 120 of definition; a Unicode one has the wider fields of its layout.
struct WordEntry
{
    // The classic record's.
    static constexpr int WordWidth = ListFormat::ClassicLayout.wordBytes;
    static constexpr int DefinitionWidth = ListFormat::ClassicLayout.definitionBytes;
    static constexpr int RecordSize = ListFormat::ClassicLayout.recordSize();
    static constexpr qint16 DeletedMark = -1;

    QByteArray Word = blankField(WordWidth);             // always the layout's word bytes
    QByteArray Definition = blankField(DefinitionWidth); // always the layout's definition bytes
    qint16 Deleted = 0;
    ListFormat::Kind kind = ListFormat::Kind::Classic;

    static WordEntry blank(ListFormat::Kind kind);
    const RecordLayout &layout() const { return ListFormat::layoutOf(kind); }

    // The live rule: a record is live unless its flag is exactly the deleted mark.
    static constexpr bool isLiveFlag(qint16 deleted) { return deleted != DeletedMark; }
    bool isLive() const { return isLiveFlag(Deleted); }
    QString wordText() const;       // display text: spaces at both ends removed
    QString definitionText() const;

    // Text padded to the field widths; false (entry unchanged) when it cannot be stored. A classic
    // entry keeps the first 11 and 120 characters of longer text; a Unicode one refuses it.
    bool setText(QStringView word, QStringView definition);
    // The same text in a record of the other kind, flag kept; nullopt when it does not fit there.
    std::optional<WordEntry> convertedTo(ListFormat::Kind target) const;

    QByteArray toRecord() const;
    void appendRecordTo(QByteArray &records) const; // toRecord() at the end of records
    // Bytes the record lacks (a trailing fragment) read as spaces and a live flag.
    static WordEntry fromRecord(const char *bytes, int available); // a classic record
    static WordEntry fromRecord(ListFormat::Kind kind, const char *bytes, int available);
    // Record n (from 1) of a list read whole, in the list's format, as every reader sees it.
    static WordEntry fromListBytes(const QByteArray &list, qint64 recordNumber);
    // The flag, and the live test, on the bytes of a whole record, without building an entry.
    static qint16 flagOfRecord(const char *record) { return flagOfRecord(ListFormat::ClassicLayout, record); }
    static qint16 flagOfRecord(const RecordLayout &layout, const char *record);
    static bool isLiveRecord(const char *record) { return isLiveFlag(flagOfRecord(record)); }
    static bool isLiveRecord(const RecordLayout &layout, const char *record)
    {
        return isLiveFlag(flagOfRecord(layout, record));
    }

private:
    // All blank entries share one pair of fields until they are written to.
    static QByteArray blankField(int width);
};

// The display text of a stored classic field.
QString displayText(const QByteArray &field);
// The same of the width bytes at field, read in place.
QString displayText(const char *field, int width);

// Records in a classic file of this length: length / 133 rounded to the nearest whole number.
qint64 recordCountOfLength(qint64 length);
// Records in a list read whole, in its format.
qint64 recordCountOfList(const QByteArray &list);
inline constexpr qint64 MaxRecordCount = 32767;

// Each record of a list read whole, in order: visit(recordNumber, record), record pointing at the
// record's bytes in place, in the list's layout (ListFormat::ofList). A trailing fragment that
// counts is made whole as every reader sees it.
template <typename Visit>
void forEachRecord(const QByteArray &list, Visit &&visit)
{
    const RecordLayout &layout = ListFormat::ofList(list).layout();
    const qint64 count = layout.recordCount(list.size());
    const qint64 whole = qMax<qint64>(0, list.size() - layout.headerSize) / layout.recordSize();
    for (qint64 n = 1; n <= whole; ++n)
        visit(n, list.constData() + layout.offsetOf(n));
    if (count > whole) {
        const QByteArray padded = WordEntry::fromListBytes(list, count).toRecord();
        visit(count, padded.constData());
    }
}
