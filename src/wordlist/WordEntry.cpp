/*
 * Turns record bytes into entries and back, and moves text in and out of their two fixed-width
 * fields. Reading ends in fromRecord, which takes the layout from the kind and completes input
 * that is too short; writing ends in appendRecordTo, which puts down word, definition and flag in
 * that order. FieldCodec does the text conversion, with the entry's kind choosing the encoding.
 * setText and convertedTo work on new values and hand them over only when both fields were
 * accepted.
 */
#include "wordlist/WordEntry.h"

#include "wordlist/FieldCodec.h"

#include <QtEndian>
#include <cstring>

QString displayText(const QByteArray &field)
{
    return displayText(field.constData(), int(field.size()));
}

QString displayText(const char *field, int width)
{
    return FieldCodec::displayText(ListFormat::Kind::Classic, field, width);
}

QByteArray WordEntry::blankField(int width)
{
    static const QByteArray word(WordWidth, ' ');
    static const QByteArray definition(DefinitionWidth, ' ');
    // Only the two classic widths have a shared array; any other width gets an array of its own on
    // each call.
    return width == WordWidth ? word : width == DefinitionWidth ? definition : QByteArray(width, ' ');
}

WordEntry WordEntry::blank(ListFormat::Kind kind)
{
    WordEntry entry;
    entry.kind = kind;
    // The member initializers have already given a classic entry its blank fields. kind is set
    // before this because layout() depends on it.
    if (kind != ListFormat::Kind::Classic) {
        entry.Word = blankField(entry.layout().wordBytes);
        entry.Definition = blankField(entry.layout().definitionBytes);
    }
    return entry;
}

qint64 recordCountOfLength(qint64 length)
{
    return ListFormat::ClassicLayout.recordCount(length);
}

qint64 recordCountOfList(const QByteArray &list)
{
    return ListFormat::ofList(list).recordCount(list.size());
}

WordEntry WordEntry::fromListBytes(const QByteArray &list, qint64 recordNumber)
{
    const ListFormat::Kind kind = ListFormat::ofList(list).kind;
    const RecordLayout &layout = ListFormat::layoutOf(kind);
    const qint64 offset = layout.offsetOf(recordNumber);
    // The clamps cover the far end only, so recordNumber must be at least 1. In a classic list of
    // 200 bytes, record 2 starts at 133 and has 67 bytes available; record 3 has none and comes
    // back blank and live.
    return fromRecord(kind, list.constData() + qMin<qint64>(offset, list.size()),
                      int(qBound<qint64>(0, qint64(list.size()) - offset, qint64(layout.recordSize()))));
}

qint16 WordEntry::flagOfRecord(const RecordLayout &layout, const char *record)
{
    return qFromLittleEndian<qint16>(record + layout.flagOffset());
}

QString WordEntry::wordText() const
{
    return FieldCodec::displayText(kind, Word.constData(), int(Word.size()));
}

QString WordEntry::definitionText() const
{
    return FieldCodec::displayText(kind, Definition.constData(), int(Definition.size()));
}

namespace {
void appendField(QByteArray &record, const QByteArray &field, int width)
{
    // Each call adds exactly width bytes, so the next field lands at its proper offset even if
    // Word or Definition was assigned with another size.
    const qsizetype taken = qMin<qsizetype>(field.size(), width);
    record.append(field.constData(), taken);
    if (taken < width)
        record.append(width - taken, ' ');
}
} // namespace

bool WordEntry::setText(QStringView word, QStringView definition)
{
    if (kind == ListFormat::Kind::Unicode) {
        QByteArray wordBytes;
        QByteArray definitionBytes;
        if (FieldCodec::encodeUnicode(word, ListFormat::UnicodeWordLimit, layout().wordBytes, &wordBytes) != FieldCodec::Fit::Fits
            || FieldCodec::encodeUnicode(definition, ListFormat::UnicodeDefinitionLimit, layout().definitionBytes, &definitionBytes)
                   != FieldCodec::Fit::Fits)
            return false;
        Word = wordBytes;
        Definition = definitionBytes;
        return true;
    }
    QByteArray wordBytes;
    QByteArray definitionBytes;
    if (!FieldCodec::encode(kind, word, layout().wordBytes, &wordBytes)
        || !FieldCodec::encode(kind, definition, layout().definitionBytes, &definitionBytes))
        return false;
    // Assigned only now that both encodings succeeded: a definition that cannot be stored must not
    // leave a new word beside the old definition.
    Word = wordBytes;
    Definition = definitionBytes;
    return true;
}

std::optional<WordEntry> WordEntry::convertedTo(ListFormat::Kind target) const
{
    if (target == kind)
        return *this;
    WordEntry converted = blank(target);
    // setText does not touch the flag, so it is carried over here; without this a deleted record
    // would come back live.
    converted.Deleted = Deleted;
    // Spaces typed before the text are kept; those after it are the field's padding.
    const QString word = FieldCodec::storedText(kind, Word.constData(), int(Word.size()));
    const QString definition = FieldCodec::storedText(kind, Definition.constData(), int(Definition.size()));
    // For a classic target the limit is 11: a word of 12 characters is refused by fitOf, though
    // setText alone would keep its first 11.
    const int wordLimit = target == ListFormat::Kind::Unicode ? ListFormat::UnicodeWordLimit : WordWidth;
    // A classic record would cut what is too long: refused here, never cut.
    if (FieldCodec::fitOf(target, word, wordLimit, converted.layout().wordBytes) != FieldCodec::Fit::Fits
        || FieldCodec::fitOf(target, definition, ListFormat::UnicodeDefinitionLimit, converted.layout().definitionBytes)
               != FieldCodec::Fit::Fits
        || !converted.setText(word, definition))
        return std::nullopt;
    return converted;
}

QByteArray WordEntry::toRecord() const
{
    QByteArray record;
    record.reserve(layout().recordSize());
    appendRecordTo(record);
    return record;
}

void WordEntry::appendRecordTo(QByteArray &records) const
{
    appendField(records, Word, layout().wordBytes);
    appendField(records, Definition, layout().definitionBytes);
    char flag[2];
    // Little-endian on any machine: the deleted mark -1 becomes the bytes FF FF, and 0 becomes 00
    // 00.
    qToLittleEndian<qint16>(Deleted, flag);
    records.append(flag, 2);
}

WordEntry WordEntry::fromRecord(const char *bytes, int available)
{
    return fromRecord(ListFormat::Kind::Classic, bytes, available);
}

WordEntry WordEntry::fromRecord(ListFormat::Kind kind, const char *bytes, int available)
{
    const RecordLayout &layout = ListFormat::layoutOf(kind);
    const int size = layout.recordSize();
    WordEntry entry;
    entry.kind = kind;
    if (available >= size) {
        entry.Word = QByteArray(bytes, layout.wordBytes);
        entry.Definition = QByteArray(bytes + layout.definitionOffset(), layout.definitionBytes);
        entry.Deleted = qFromLittleEndian<qint16>(bytes + layout.flagOffset());
        return entry;
    }
    QByteArray record(bytes, qBound(0, available, size));
    const int have = int(record.size());
    // Missing text becomes spaces, missing flag bytes become zero. A classic fragment of 100 bytes
    // gets 31 spaces and two zero bytes. One of 132 bytes has half its flag: even an FF there
    // reads as 255, not -1, so the record is live.
    if (have < size - 2)
        record.append(size - 2 - have, ' ');
    if (record.size() < size)
        record.append(size - record.size(), '\0');
    entry.Word = record.left(layout.wordBytes);
    entry.Definition = record.mid(layout.definitionOffset(), layout.definitionBytes);
    entry.Deleted = qFromLittleEndian<qint16>(record.constData() + layout.flagOffset());
    return entry;
}
