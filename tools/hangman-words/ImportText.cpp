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

// Lines end in LF, CRLF or a lone CR (old Mac texts); the last line may have no end.
template <typename Visit>
void forEachLine(QByteArrayView text, Visit visit)
{
    const char *at = text.data();
    const char *const end = at + text.size();
    while (at < end) {
        const char *lineEnd = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at)));
        if (!lineEnd)
            lineEnd = end;
        // A lone CR ends a line of its own; one just before the LF only ends it.
        while (const char *cr = static_cast<const char *>(std::memchr(at, '\r', size_t(lineEnd - at)))) {
            if (!visit(QByteArrayView(at, cr - at)))
                return;
            at = cr + 1;
            if (at == lineEnd) {
                if (lineEnd < end)
                    ++at;
                break;
            }
        }
        if (at > lineEnd || (at == lineEnd && lineEnd == end))
            continue;
        if (!visit(QByteArrayView(at, lineEnd - at)))
            return;
        at = lineEnd < end ? lineEnd + 1 : end;
    }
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

// The record of an ASCII line whose word and definition fit as they stand: their bytes are their
// characters in both encodings, so they are copied as they are. False for any other line.
bool putPlainRecord(char *out, QByteArrayView line, const RecordLayout &layout, int wordLimit, int definitionLimit)
{
    const qsizetype tab = line.indexOf('\t');
    if (tab < 0 || tab > wordLimit || line.size() - tab - 1 > definitionLimit || !isAscii(line))
        return false;
    const QByteArrayView word = line.first(tab);
    if (std::all_of(word.begin(), word.end(), [](char c) { return c == ' '; }))
        return false;
    putField(out, word, layout.wordBytes);
    putField(out + layout.definitionOffset(), line.sliced(tab + 1), layout.definitionBytes);
    out[layout.flagOffset()] = 0;
    out[layout.flagOffset() + 1] = 0;
    return true;
}

qsizetype countOf(QByteArrayView text, char c)
{
    qsizetype count = 0;
    const char *at = text.data();
    const char *const end = at + text.size();
    while ((at = static_cast<const char *>(std::memchr(at, c, size_t(end - at))))) {
        ++count;
        ++at;
    }
    return count;
}
} // namespace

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
    QByteArrayView text(utf8);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);

    const RecordLayout &layout = format.layout();
    const int size = layout.recordSize();
    const int wordLimit = format.isUnicode() ? qMin(ListFormat::UnicodeWordLimit, layout.wordBytes) : WordEntry::WordWidth;
    const int definitionLimit = format.isUnicode() ? qMin(ListFormat::UnicodeDefinitionLimit, layout.definitionBytes)
                                                   : WordEntry::DefinitionWidth;
    ImportText result;
    // Every line ends in an LF or a CR but the last; no more records are kept than a list holds.
    const qint64 kept = qMin<qint64>(countOf(text, '\n') + countOf(text, '\r') + 1, MaxRecordCount);
    result.records.resize(kept * size);
    char *out = result.records.data();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    QString decoded;
    QByteArray record;
    QByteArray uncounted(size, Qt::Uninitialized); // where lines past the most a list holds are checked
    int lineNumber = 0;
    forEachLine(text, [&](QByteArrayView line) {
        ++lineNumber;
        const bool keep = result.count < kept;
        char *target = keep ? out : uncounted.data();
        if (!putPlainRecord(target, line, layout, wordLimit, definitionLimit)) {
            WordEntry entry = WordEntry::blank(format.kind);
            const QString problem = problemOf(decoder, decoded, line, &entry, format);
            if (!problem.isEmpty()) {
                result.errorLine = lineNumber;
                result.error = problem;
                return false;
            }
            record.resize(0);
            entry.appendRecordTo(record);
            std::memcpy(target, record.constData(), size_t(size));
        }
        ++result.count;
        if (keep)
            out += size;
        return true;
    });
    if (result.errorLine > 0) {
        result.records.clear();
        result.count = 0;
    } else {
        result.records.truncate(out - result.records.constData());
    }
    return result;
}
