#include "KvtmlExport.h"

#include "Commands.h"
#include "Console.h"
#include "KvtmlFieldText.h"
#include "base/Failure.h"
#include "base/SafeFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <charconv>
#include <cstring>
#include <optional>

namespace {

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

template<size_t N>
char *put(const char (&literal)[N], char *out)
{
    std::memcpy(out, literal, N - 1);
    return out + N - 1;
}

// The most one entry takes: its markup, an id of up to 20 digits, both fields escaped.
qsizetype entryBound(const RecordLayout &layout)
{
    return qsizetype(sizeof Entries + sizeof EntryStart + 20 + sizeof Text + sizeof TextEnd + sizeof Comment + sizeof CommentEnd
                     + sizeof EntryEnd)
           + escapedBound(layout.wordBytes) + escapedBound(layout.definitionBytes);
}

// The document up to its entries, laid out as an indenting XML writer lays it out, one space a
// level; empty when the title or locale holds a character XML cannot.
std::optional<QByteArray> documentHead(const QString &title, const QString &locale)
{
    QByteArray head(qsizetype(sizeof Head + sizeof Locale + sizeof Identifiers) + escapedBound(title.size())
                        + escapedBound(locale.size()),
                    Qt::Uninitialized);
    char *at = put(Head, head.data());
    if (!putEscaped(title, &at))
        return std::nullopt;
    at = put(Locale, at);
    if (!putEscaped(locale, &at))
        return std::nullopt;
    at = put(Identifiers, at);
    head.truncate(at - head.constData());
    return head;
}

// The document into its file in large blocks out of one buffer, made once: no copy of the whole,
// no growth. With no file it only takes the bytes, so that every record is still gone through.
class BlockOutput
{
public:
    BlockOutput(QSaveFile *file, qsizetype room) : m_file(file), m_buffer(Block + room, Qt::Uninitialized) {}

    // Where the next bytes go, with room for as many as the buffer was made to take beyond a block.
    char *at()
    {
        if (m_used >= Block)
            flush();
        return m_buffer.data() + m_used;
    }
    void advanceTo(char *end) { m_used = end - m_buffer.constData(); }
    void write(const QByteArray &bytes)
    {
        flush();
        if (m_file && m_file->write(bytes) != bytes.size())
            m_file = nullptr;
    }
    // False when a block could not be written.
    bool finish()
    {
        flush();
        return m_file != nullptr;
    }

private:
    static constexpr qsizetype Block = 1 << 18;

    void flush()
    {
        if (m_file && m_used > 0 && m_file->write(m_buffer.constData(), m_used) != m_used)
            m_file = nullptr;
        m_used = 0;
    }

    QSaveFile *m_file;
    QByteArray m_buffer;
    qsizetype m_used = 0;
};

// A live record as an entry, told on stderr when importing the document would not give it back as stored.
char *putEntry(qint64 n, qint64 id, const Commands::ListRecord &record, char *at)
{
    const RecordLayout &layout = record.layout();
    at = put(EntryStart, at);
    at = std::to_chars(at, at + 20, id).ptr;
    at = put(Text, at);
    FieldText word;
    at = putFieldText(record.kind, record.bytes, layout.wordBytes, at, &word);
    at = put(TextEnd, at);
    char *const comment = at;
    at = put(Comment, at);
    FieldText definition;
    at = putFieldText(record.kind, record.bytes + layout.definitionOffset(), layout.definitionBytes, at, &definition);
    at = definition.empty ? comment : put(CommentEnd, at);
    at = put(EntryEnd, at);

    if (word.control || definition.control)
        Console::error(QCoreApplication::translate("hangman-words", "record %1: a control character in it is written as a space").arg(n));
    if (!word.folded || !definition.folded)
        Console::error(QCoreApplication::translate("hangman-words", "record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces")
                           .arg(n));
    if (word.blank)
        Console::error(QCoreApplication::translate("hangman-words", "record %1: the word is empty; importing the document skips it").arg(n));
    return at;
}

} // namespace

namespace KvtmlExport {

int run(const QString &listPath, const QString &kvtmlPath, const QString &title, const QString &locale)
{
    // By default the collection is in the list's language; a classic list's, which names none, is English.
    QString language = locale;
    if (language.isEmpty()) {
        const auto list = Commands::openListToRead(listPath);
        if (!list)
            return Commands::Failed;
        const QString own = list->format().language;
        language = own.isEmpty() || own == ListFormat::UndeterminedLanguage ? QStringLiteral("en") : own;
    }
    const std::optional<QByteArray> head = documentHead(title.isEmpty() ? QFileInfo(listPath).fileName() : title, language);

    // The document replaces an older one only once it is complete. It is written as the records are
    // gone through; why it cannot be is told after what they tell.
    Failure refused;
    QSaveFile file(kvtmlPath);
    const bool mayWrite = mayReplace(kvtmlPath, &refused);
    const bool opened = mayWrite && file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    BlockOutput out(opened && head ? &file : nullptr, entryBound(ListFormat::layoutOf(ListFormat::Kind::Unicode))); // the larger records
    if (head)
        out.write(*head);
    qint64 entries = 0;
    const bool read = Commands::forEachRecord(listPath, [&out, &entries](qint64 n, const Commands::ListRecord &record) {
        if (!record.isLive())
            return;
        char *at = out.at();
        if (entries == 0)
            at = put(Entries, at);
        out.advanceTo(putEntry(n, entries++, record, at));
    });
    if (!read)
        return Commands::Failed;
    if (!mayWrite) {
        Console::error(QCoreApplication::translate("hangman-words", "cannot write %1: %2").arg(kvtmlPath, refused.description));
        return Commands::Failed;
    }
    if (opened)
        out.advanceTo(entries == 0 ? put(NoEntries, out.at()) : put(Tail, out.at()));
    if (!opened || !head || !out.finish() || !commitChecked(file, &refused)) {
        Console::error(QCoreApplication::translate("hangman-words", "cannot write %1: %2")
                           .arg(kvtmlPath, refused.description.isEmpty() ? file.errorString() : refused.description));
        return Commands::Failed;
    }
    Console::out(QCoreApplication::translate("hangman-words", "%1: wrote %n entries from %2", nullptr, int(entries)).arg(kvtmlPath, listPath));
    return Commands::Succeeded;
}

} // namespace KvtmlExport
