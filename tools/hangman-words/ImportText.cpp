#include "ImportText.h"

#include "wordlist/Windows1252.h"
#include "wordlist/WordOrder.h"

#include <QList>
#include <QStringDecoder>

namespace {
QString describeCharacter(const QString &text, int at)
{
    char32_t code = text.at(at).unicode();
    int length = 1;
    if (text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
        code = QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
        length = 2;
    }
    const QString hex = QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QLatin1Char('"') + text.mid(at, length) + QStringLiteral("\" (U+") + hex + QLatin1Char(')');
}

// Empty when the line fits; *entry is filled only then.
QString problemOf(const QByteArray &bytes, WordEntry *entry)
{
    // Stateless: a sequence cut off at the line's end is an error, not something kept for later.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    const QString line = decoder(bytes);
    if (decoder.hasError())
        return QStringLiteral("not valid UTF-8");
    const int tab = line.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return QStringLiteral("no tab between the word and its definition");
    return fitProblem(line.left(tab), line.mid(tab + 1), entry);
}

// Lines end in LF, CRLF or a lone CR (old Mac texts); the last line may have no end.
QList<QByteArray> splitLines(const QByteArray &text)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != '\n' && text.at(i) != '\r')
            continue;
        lines << text.mid(start, i - start);
        if (text.at(i) == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}
} // namespace

QString fitProblem(const QString &word, const QString &definition, WordEntry *entry)
{
    if (trimSpaces(word).isEmpty())
        return QStringLiteral("the word is empty");
    for (const QString &text : {word, definition}) {
        if (const int at = Windows1252::firstUnencodable(text); at >= 0)
            return describeCharacter(text, at) + QStringLiteral(" cannot be stored in a word list (Windows-1252)");
    }
    // Every character left is a single UTF-16 unit, so sizes count characters.
    if (word.size() > WordEntry::WordWidth)
        return QStringLiteral("the word \"%1\" has %2 characters; at most %3 fit")
            .arg(word, QString::number(word.size()), QString::number(WordEntry::WordWidth));
    if (definition.size() > WordEntry::DefinitionWidth)
        return QStringLiteral("the definition of \"%1\" has %2 characters; at most %3 fit")
            .arg(word, QString::number(definition.size()), QString::number(WordEntry::DefinitionWidth));
    entry->setText(word, definition);
    return QString();
}

ImportText ImportText::parse(const QByteArray &utf8)
{
    QByteArray text = utf8;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    const QList<QByteArray> lines = splitLines(text);

    ImportText result;
    result.entries.reserve(size_t(lines.size()));
    for (int i = 0; i < lines.size(); ++i) {
        WordEntry entry;
        const QString problem = problemOf(lines.at(i), &entry);
        if (!problem.isEmpty()) {
            result.errorLine = i + 1;
            result.error = problem;
            result.entries.clear();
            return result;
        }
        result.entries.push_back(entry);
    }
    return result;
}
