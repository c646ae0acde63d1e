#include "ImportText.h"

#include "base/Windows1252.h"
#include "wordlist/WordFit.h"
#include "wordlist/WordOrder.h"

#include <QCoreApplication>
#include <QList>
#include <QStringDecoder>
#include <algorithm>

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
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != '\n' && text.at(i) != '\r')
            continue;
        if (!visit(text.sliced(start, i - start)))
            return;
        if (text.at(i) == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        visit(text.sliced(start));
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

    ImportText result;
    result.entries.reserve(size_t(std::count(text.begin(), text.end(), '\n') + 1));
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    QString decoded;
    int lineNumber = 0;
    forEachLine(text, [&](QByteArrayView line) {
        ++lineNumber;
        WordEntry entry;
        const QString problem = problemOf(decoder, decoded, line, &entry, format);
        if (!problem.isEmpty()) {
            result.errorLine = lineNumber;
            result.error = problem;
            result.entries.clear();
            return false;
        }
        result.entries.push_back(entry);
        return true;
    });
    return result;
}
