#include "KvtmlExport.h"

#include "Commands.h"
#include "Console.h"
#include "KvtmlDocument.h"
#include "base/Failure.h"
#include "base/SafeFiles.h"
#include "wordlist/WordEntry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <algorithm>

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

void writeDocument(QXmlStreamWriter &xml, const std::vector<ExportedEntry> &entries, const QString &title,
                   const QString &locale)
{
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">"));
    xml.writeStartElement(QStringLiteral("kvtml"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));

    xml.writeStartElement(QStringLiteral("information"));
    xml.writeTextElement(QStringLiteral("generator"), QStringLiteral("hangman-words"));
    xml.writeTextElement(QStringLiteral("title"), title);
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("identifiers"));
    xml.writeStartElement(QStringLiteral("identifier"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("locale"), locale);
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("entries"));
    for (size_t i = 0; i < entries.size(); ++i) {
        xml.writeStartElement(QStringLiteral("entry"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(i));
        xml.writeStartElement(QStringLiteral("translation"));
        xml.writeAttribute(QStringLiteral("id"), QStringLiteral("0"));
        xml.writeTextElement(QStringLiteral("text"), entries[i].word);
        if (!entries[i].definition.isEmpty())
            xml.writeTextElement(QStringLiteral("comment"), entries[i].definition);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeEndElement();
    xml.writeEndDocument();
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

    // The document replaces an older one only once it is complete. It is made in memory and written
    // in one go: the writer hands the file its pieces a few bytes at a time.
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
    QByteArray document;
    QXmlStreamWriter xml(&document);
    writeDocument(xml, entries, title.isEmpty() ? QFileInfo(listPath).fileName() : title,
                  locale.isEmpty() ? QStringLiteral("en") : locale);
    if (xml.hasError() || file.write(document) != document.size() || !commitChecked(file, &refused)) {
        Console::error(QCoreApplication::translate("hangman-words", "cannot write %1: %2")
                           .arg(kvtmlPath, refused.description.isEmpty() ? file.errorString() : refused.description));
        return Commands::Failed;
    }
    Console::out(QCoreApplication::translate("hangman-words", "%1: wrote %2 entries from %3").arg(kvtmlPath, QString::number(entries.size()), listPath));
    return Commands::Succeeded;
}

} // namespace KvtmlExport
