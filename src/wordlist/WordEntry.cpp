#include "wordlist/WordEntry.h"

#include "base/Windows1252.h"
#include "wordlist/WordOrder.h"

#include <QtEndian>
#include <cstring>

QString displayText(const QByteArray &field)
{
    return displayText(field.constData(), int(field.size()));
}

QString displayText(const char *field, int width)
{
    // A space is one byte in the code page and one character decoded: trimming first decodes only the text.
    int begin = 0;
    int end = width;
    while (begin < end && field[begin] == ' ')
        ++begin;
    while (end > begin && field[end - 1] == ' ')
        --end;
    return Windows1252::decode(field + begin, end - begin);
}

QByteArray WordEntry::blankField(int width)
{
    static const QByteArray word(WordWidth, ' ');
    static const QByteArray definition(DefinitionWidth, ' ');
    return width == WordWidth ? word : width == DefinitionWidth ? definition : QByteArray(width, ' ');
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

qint16 WordEntry::flagOfRecord(const char *record)
{
    return qFromLittleEndian<qint16>(record + WordWidth + DefinitionWidth);
}

QString WordEntry::wordText() const
{
    return displayText(Word);
}

QString WordEntry::definitionText() const
{
    return displayText(Definition);
}

namespace {
// The text cut to the width and padded with spaces, encoded straight into the field.
bool encodeField(QStringView text, int width, QByteArray *field)
{
    QByteArray bytes(width, ' ');
    if (!Windows1252::encodeInto(text.left(width), bytes.data()))
        return false;
    *field = bytes;
    return true;
}

void appendField(QByteArray &record, const QByteArray &field, int width)
{
    const qsizetype taken = qMin<qsizetype>(field.size(), width);
    record.append(field.constData(), taken);
    if (taken < width)
        record.append(width - taken, ' ');
}
} // namespace

bool WordEntry::setText(QStringView word, QStringView definition)
{
    QByteArray wordBytes;
    QByteArray definitionBytes;
    if (!encodeField(word, WordWidth, &wordBytes) || !encodeField(definition, DefinitionWidth, &definitionBytes))
        return false;
    Word = wordBytes;
    Definition = definitionBytes;
    return true;
}

QByteArray WordEntry::toRecord() const
{
    QByteArray record;
    record.reserve(RecordSize);
    appendRecordTo(record);
    return record;
}

void WordEntry::appendRecordTo(QByteArray &records) const
{
    appendField(records, Word, WordWidth);
    appendField(records, Definition, DefinitionWidth);
    char flag[2];
    qToLittleEndian<qint16>(Deleted, flag);
    records.append(flag, 2);
}

WordEntry WordEntry::fromRecord(const char *bytes, int available)
{
    if (available >= RecordSize) {
        WordEntry entry;
        entry.Word = QByteArray(bytes, WordWidth);
        entry.Definition = QByteArray(bytes + WordWidth, DefinitionWidth);
        entry.Deleted = qFromLittleEndian<qint16>(bytes + WordWidth + DefinitionWidth);
        return entry;
    }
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
