#include "ImportText.h"

#include "base/Windows1252.h"
#include "wordlist/WordFit.h"
#include "wordlist/WordOrder.h"

#include <QCoreApplication>
#include <QList>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>

namespace {
QString describeCharacter(QStringView text, int at)
{
    char32_t code = text.at(at).unicode();
    int length = 1;
    if (text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
        code = QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
        length = 2;
    }
    const QString hex = QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QLatin1Char('"') + text.mid(at, length).toString() + QStringLiteral("\" (U+") + hex + QLatin1Char(')');
}

// What a classic list cannot hold, a Unicode list can.
QString unicodeHint()
{
    return QCoreApplication::translate("hangman-words", " (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)")
        .arg(ListFormat::UnicodeWordLimit);
}

// Empty when the line fits; *entry is filled only then. One decoder and one buffer serve every line.
QString problemOf(QStringDecoder &decoder, QString &line, QByteArrayView bytes, WordEntry *entry, const ListFormat &format)
{
    // Each line on its own, as from a new decoder; stateless, a sequence cut off at its end is an error.
    decoder.resetState();
    line.resize(decoder.requiredSpace(bytes.size()));
    line.truncate(decoder.appendToBuffer(line.data(), bytes) - line.constData());
    if (decoder.hasError())
        return QCoreApplication::translate("hangman-words", "not valid UTF-8");
    const int tab = line.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return QCoreApplication::translate("hangman-words", "no tab between the word and its definition");
    return fitProblem(QStringView(line).left(tab), QStringView(line).mid(tab + 1), entry, format);
}

bool isAscii(QByteArrayView bytes)
{
    const char *at = bytes.data();
    const char *const end = at + bytes.size();
    quint64 high = 0;
    for (; end - at >= 8; at += 8) {
        quint64 chunk;
        std::memcpy(&chunk, at, 8);
        high |= chunk;
    }
    for (; at < end; ++at)
        high |= quint64(static_cast<unsigned char>(*at));
    return (high & 0x8080808080808080ULL) == 0;
}

void putField(char *out, QByteArrayView text, int width)
{
    std::memcpy(out, text.data(), size_t(text.size()));
    std::memset(out + text.size(), ' ', size_t(width - text.size()));
}
} // namespace

bool ImportText::Lines::next(QByteArrayView *line)
{
    if (at >= end)
        return false;
    // The next LF and CR are each looked for once, not once a line.
    if (nextLf < at)
        nextLf = find(at, '\n');
    if (nextCr < at)
        nextCr = find(at, '\r');
    const char *stop = std::min(nextLf, nextCr);
    *line = QByteArrayView(at, stop - at);
    at = stop;
    if (at < end) {
        if (*at == '\r' && at + 1 < end && at[1] == '\n')
            ++at;
        ++at;
    }
    return true;
}

const char *ImportText::Lines::find(const char *from, char c) const
{
    if (from == end)
        return end; // an empty text may have no bytes at all
    const void *found = std::memchr(from, c, size_t(end - from));
    return found ? static_cast<const char *>(found) : end;
}

// The tab of an ASCII line whose word and definition fit as they stand, or -1: their bytes are their
// characters in both encodings, so they are copied as they are.
qsizetype ImportText::plainTab(QByteArrayView line) const
{
    const qsizetype tab = line.indexOf('\t');
    if (tab < 0 || tab > m_wordLimit || line.size() - tab - 1 > m_definitionLimit || !isAscii(line))
        return -1;
    const QByteArrayView word = line.first(tab);
    if (std::all_of(word.begin(), word.end(), [](char c) { return c == ' '; }))
        return -1;
    return tab;
}

QString fitProblem(QStringView word, QStringView definition, WordEntry *entry, const ListFormat &format)
{
    if (trimSpaces(word).isEmpty())
        return QCoreApplication::translate("hangman-words", "the word is empty");
    if (format.isUnicode()) {
        WordEntry stored = WordEntry::blank(format.kind);
        if (stored.setText(word, definition)) {
            *entry = stored;
            return QString();
        }
        return unfitReason(format, word, definition);
    }
    // The usual line fits: encoding it is the whole check. Only a line that does not is looked at
    // again, in the order the reasons are told.
    if (word.size() <= WordEntry::WordWidth && definition.size() <= WordEntry::DefinitionWidth
        && entry->setText(word, definition))
        return QString();
    for (const QStringView text : {word, definition}) {
        if (const int at = Windows1252::firstUnencodable(text); at >= 0)
            return QCoreApplication::translate("hangman-words", "%1 cannot be stored in a word list (Windows-1252)").arg(describeCharacter(text, at))
                   + unicodeHint();
    }
    // Every character left is a single UTF-16 unit, so sizes count characters.
    if (word.size() > WordEntry::WordWidth)
        return QCoreApplication::translate("hangman-words", "the word \"%1\" has %2 characters; at most %3 fit")
                   .arg(word.toString(), QString::number(word.size()), QString::number(WordEntry::WordWidth))
               + unicodeHint();
    if (definition.size() > WordEntry::DefinitionWidth)
        return QCoreApplication::translate("hangman-words", "the definition of \"%1\" has %2 characters; at most %3 fit")
            .arg(word.toString(), QString::number(definition.size()), QString::number(WordEntry::DefinitionWidth));
    entry->setText(word, definition);
    return QString();
}

ImportText ImportText::parse(const QByteArray &utf8, const ListFormat &format)
{
    ImportText result;
    result.m_text = utf8;
    QByteArrayView text(result.m_text);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    result.m_lines = Lines(text);
    result.m_kind = format.kind;
    const RecordLayout &layout = format.layout();
    if (format.isUnicode()) {
        result.m_wordLimit = qMin(ListFormat::UnicodeWordLimit, layout.wordBytes);
        result.m_definitionLimit = qMin(ListFormat::UnicodeDefinitionLimit, layout.definitionBytes);
    }

    // Every line is checked here; only the records of lines that are not plain are made now.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    QString decoded;
    Lines lines = result.m_lines;
    QByteArrayView line;
    int lineNumber = 0;
    while (lines.next(&line)) {
        ++lineNumber;
        if (result.plainTab(line) < 0) {
            WordEntry entry = WordEntry::blank(format.kind);
            const QString problem = problemOf(decoder, decoded, line, &entry, format);
            if (!problem.isEmpty()) {
                result.errorLine = lineNumber;
                result.error = problem;
                result.count = 0;
                result.m_made.clear();
                return result;
            }
            if (result.count < MaxRecordCount) // beyond, only counted
                entry.appendRecordTo(result.m_made);
        }
        ++result.count;
    }
    return result;
}

void ImportText::putRecords(QByteArray &block, qint64 most)
{
    const RecordLayout &layout = ListFormat::layoutOf(m_kind);
    const int size = layout.recordSize();
    qsizetype at = block.size();
    block.resize(at + most * size);
    char *out = block.data() + at;
    QByteArrayView line;
    for (qint64 n = 0; n < most && m_lines.next(&line); ++n, out += size) {
        const qsizetype tab = plainTab(line);
        if (tab < 0) {
            std::memcpy(out, m_made.constData() + m_madeAt, size_t(size));
            m_madeAt += size;
            continue;
        }
        putField(out, line.first(tab), layout.wordBytes);
        putField(out + layout.definitionOffset(), line.sliced(tab + 1), layout.definitionBytes);
        out[layout.flagOffset()] = 0;
        out[layout.flagOffset() + 1] = 0;
    }
    block.truncate(out - block.constData());
}
