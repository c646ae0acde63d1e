#include "wordlist/WordEntry.h"

#include "wordlist/Windows1252.h"
#include "wordlist/WordOrder.h"

#include <QtEndian>
#include <cstring>

QByteArray fieldBytes(const QByteArray &text, int width)
{
    QByteArray field = text.left(width);
    if (field.size() < width)
        field.append(width - field.size(), ' ');
    return field;
}

QString displayText(const QByteArray &field)
{
    return trimSpaces(Windows1252::decode(field));
}

qint64 recordCountOfLength(qint64 length)
{
    // The record size is odd, so a length never falls on an exact half.
    return (length + WordEntry::RecordSize / 2) / WordEntry::RecordSize;
}

WordEntry WordEntry::fromListBytes(const QByteArray &list, qint64 recordNumber)
{
    const qint64 offset = (recordNumber - 1) * RecordSize;
    return fromRecord(list.constData() + offset, int(qBound<qint64>(0, qint64(list.size()) - offset, qint64(RecordSize))));
}

bool WordEntry::isLiveRecord(const char *record)
{
    return qFromLittleEndian<qint16>(record + WordWidth + DefinitionWidth) != DeletedMark;
}

QString WordEntry::wordText() const
{
    return displayText(Word);
}

QString WordEntry::definitionText() const
{
    return displayText(Definition);
}

bool WordEntry::setText(const QString &word, const QString &definition)
{
    QByteArray wordBytes;
    QByteArray definitionBytes;
    if (!Windows1252::encode(word.left(WordWidth), &wordBytes)
        || !Windows1252::encode(definition.left(DefinitionWidth), &definitionBytes))
        return false;
    Word = fieldBytes(wordBytes, WordWidth);
    Definition = fieldBytes(definitionBytes, DefinitionWidth);
    return true;
}

QByteArray WordEntry::toRecord() const
{
    QByteArray record;
    record.reserve(RecordSize);
    record.append(fieldBytes(Word, WordWidth));
    record.append(fieldBytes(Definition, DefinitionWidth));
    char flag[2];
    qToLittleEndian<qint16>(Deleted, flag);
    record.append(flag, 2);
    return record;
}

WordEntry WordEntry::fromRecord(const char *bytes, int available)
{
    QByteArray record(bytes, qBound(0, available, int(RecordSize)));
    const int have = record.size();
    if (have < RecordSize - 2)
        record.append(RecordSize - 2 - have, ' ');
    if (record.size() < RecordSize)
        record.append(RecordSize - record.size(), '\0');
    WordEntry entry;
    entry.Word = record.left(WordWidth);
    entry.Definition = record.mid(WordWidth, DefinitionWidth);
    entry.Deleted = qFromLittleEndian<qint16>(record.constData() + WordWidth + DefinitionWidth);
    return entry;
}
