#include "KvtmlExport.h"

#include "Commands.h"
#include "Console.h"
#include "KvtmlText.h"
#include "base/Failure.h"
#include "base/SafeFiles.h"
#include "wordlist/WordEntry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstring>
#include <optional>

namespace {

struct ExportedEntry
{
    QString word;
    QString definition;
};

// XML cannot hold the control characters apart from tab and the line ends.
QString xmlSafe(const QString &text, bool *changed)
{
    const auto control = [](QChar c) {
        return c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r');
    };
    if (std::none_of(text.begin(), text.end(), control))
        return text;
    QString safe = text;
    for (QChar &c : safe) {
        if (control(c))
            c = QLatin1Char(' ');
    }
    *changed = true;
    return safe;
}

// A live record as an entry, told on stderr when importing the document would not give it back as stored.
ExportedEntry exportedEntry(qint64 n, const Commands::ListRecord &record)
{
    bool control = false;
    ExportedEntry entry{xmlSafe(record.wordText(), &control), xmlSafe(record.definitionText(), &control)};
    if (control)
        Console::error(QCoreApplication::translate("hangman-words", "record %1: a control character in it is written as a space").arg(n));
    if (!isFolded(entry.word) || !isFolded(entry.definition))
        Console::error(QCoreApplication::translate("hangman-words", "record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces")
                           .arg(n));
    if (foldsToNothing(entry.word))
        Console::error(QCoreApplication::translate("hangman-words", "record %1: the word is empty; importing the document skips it").arg(n));
    return entry;
}

// Writes into a buffer already large enough for everything it is given.
class Output
{
public:
    explicit Output(char *at) : m_at(at) {}
    char *at() const { return m_at; }

    template<size_t N>
    void put(const char (&literal)[N])
    {
        std::memcpy(m_at, literal, N - 1);
        m_at += N - 1;
    }
    void put(char c) { *m_at++ = c; }

    // Text as XML character data in UTF-8, the markup characters and the quote escaped; false, with
    // the text left part written, when it holds a character XML cannot (only a title or locale given can).
    bool putEscaped(QStringView text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
                return false;
            if (c < 0x80) {
                switch (c) {
                case u'<': put("&lt;"); break;
                case u'>': put("&gt;"); break;
                case u'&': put("&amp;"); break;
                case u'"': put("&quot;"); break;
                default: put(char(c)); break;
                }
            } else if (c < 0x800) {
                put(char(0xC0 | (c >> 6)));
                put(char(0x80 | (c & 0x3F)));
            } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                const char32_t u = QChar::surrogateToUcs4(c, text[++i].unicode());
                put(char(0xF0 | (u >> 18)));
                put(char(0x80 | ((u >> 12) & 0x3F)));
                put(char(0x80 | ((u >> 6) & 0x3F)));
                put(char(0x80 | (u & 0x3F)));
            } else if (QChar::isSurrogate(c) || c == 0xFFFE || c == 0xFFFF) {
                return false;
            } else {
                put(char(0xE0 | (c >> 12)));
                put(char(0x80 | ((c >> 6) & 0x3F)));
                put(char(0x80 | (c & 0x3F)));
            }
        }
        return true;
    }

    void putNumber(size_t n)
    {
        char digits[20];
        char *end = digits + sizeof digits;
        char *first = end;
        do {
            *--first = char('0' + n % 10);
            n /= 10;
        } while (n != 0);
        std::memcpy(m_at, first, size_t(end - first));
        m_at += end - first;
    }

private:
    char *m_at;
};

// The most bytes text can take once escaped: "&quot;" for each character.
qsizetype escapedBound(const QString &text)
{
    return 6 * text.size();
}

const char Head[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
                    "<kvtml version=\"2.0\">\n"
                    " <information>\n"
                    "  <generator>hangman-words</generator>\n"
                    "  <title>";
const char Locale[] = "</title>\n"
                      " </information>\n"
                      " <identifiers>\n"
                      "  <identifier id=\"0\">\n"
                      "   <locale>";
const char Identifiers[] = "</locale>\n"
                           "  </identifier>\n"
                           " </identifiers>\n";
const char NoEntries[] = " <entries/>\n</kvtml>\n";
const char Entries[] = " <entries>\n";
const char EntryStart[] = "  <entry id=\"";
const char Text[] = "\">\n"
                    "   <translation id=\"0\">\n"
                    "    <text>";
const char TextEnd[] = "</text>\n";
const char Comment[] = "    <comment>";
const char CommentEnd[] = "</comment>\n";
const char EntryEnd[] = "   </translation>\n"
                        "  </entry>\n";
const char Tail[] = " </entries>\n</kvtml>\n";

// The document laid out as an indenting XML writer lays it out, one space a level, made in one buffer
// reserved for the most it can take (pages never written to are never touched): no copy, no growth.
// Empty when the title or locale holds a character XML cannot.
std::optional<QByteArray> kvtmlDocument(const std::vector<ExportedEntry> &entries, const QString &title, const QString &locale)
{
    qsizetype bound = qsizetype(sizeof Head + sizeof Locale + sizeof Identifiers + sizeof NoEntries + sizeof Entries
                                + sizeof Tail)
                      + escapedBound(title) + escapedBound(locale);
    for (const ExportedEntry &entry : entries)
        bound += qsizetype(sizeof EntryStart + 20 + sizeof Text + sizeof TextEnd + sizeof Comment + sizeof CommentEnd
                           + sizeof EntryEnd)
                 + escapedBound(entry.word) + escapedBound(entry.definition);
    QByteArray document(bound, Qt::Uninitialized);
    Output out(document.data());

    out.put(Head);
    if (!out.putEscaped(title))
        return std::nullopt;
    out.put(Locale);
    if (!out.putEscaped(locale))
        return std::nullopt;
    out.put(Identifiers);
    if (entries.empty()) {
        out.put(NoEntries);
    } else {
        out.put(Entries);
        for (size_t i = 0; i < entries.size(); ++i) {
            out.put(EntryStart);
            out.putNumber(i);
            out.put(Text);
            out.putEscaped(entries[i].word); // control characters are spaces already
            out.put(TextEnd);
            if (!entries[i].definition.isEmpty()) {
                out.put(Comment);
                out.putEscaped(entries[i].definition);
                out.put(CommentEnd);
            }
            out.put(EntryEnd);
        }
        out.put(Tail);
    }
    document.truncate(out.at() - document.constData());
    return document;
}

} // namespace

namespace KvtmlExport {

int run(const QString &listPath, const QString &kvtmlPath, const QString &title, const QString &locale)
{
    std::vector<ExportedEntry> entries;
    const bool read = Commands::forEachRecord(listPath, [&entries](qint64 n, const Commands::ListRecord &record) {
        if (record.isLive())
            entries.push_back(exportedEntry(n, record));
    });
    if (!read)
        return Commands::Failed;

    // The document replaces an older one only once it is complete; it is made in memory and written in one go.
    Failure refused;
    if (!mayReplace(kvtmlPath, &refused)) {
        Console::error(QCoreApplication::translate("hangman-words", "cannot write %1: %2").arg(kvtmlPath, refused.description));
        return Commands::Failed;
    }
    QSaveFile file(kvtmlPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        Console::error(QCoreApplication::translate("hangman-words", "cannot write %1: %2").arg(kvtmlPath, file.errorString()));
        return Commands::Failed;
    }
    const std::optional<QByteArray> document = kvtmlDocument(entries, title.isEmpty() ? QFileInfo(listPath).fileName() : title,
                                              locale.isEmpty() ? QStringLiteral("en") : locale);
    if (!document || file.write(*document) != document->size() || !commitChecked(file, &refused)) {
        Console::error(QCoreApplication::translate("hangman-words", "cannot write %1: %2")
                           .arg(kvtmlPath, refused.description.isEmpty() ? file.errorString() : refused.description));
        return Commands::Failed;
    }
    Console::out(QCoreApplication::translate("hangman-words", "%1: wrote %n entries from %2", nullptr, int(entries.size())).arg(kvtmlPath, listPath));
    return Commands::Succeeded;
}

} // namespace KvtmlExport
