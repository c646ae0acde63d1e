/*
 * Writes the generated list out as a kvtml file, then times the program's import of it against a
 * plain pass of the XML reader. Both benchmarks get the file from kvtmlCollection() before their
 * timed loops, so writing it is not measured.
 */
#include "GeneratedList.h"

#include "KvtmlImport.h"
#include "wordlist/WordEntry.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <benchmark/benchmark.h>

namespace {

// The generated list's 32,767 words as a kvtml collection, laid out as KDE's programs write one.
QString kvtmlCollection()
{
    const GeneratedList &list = GeneratedList::instance();
    const QString path = list.folder() + QStringLiteral("/words.kvtml");
    // Whichever benchmark runs first writes the file; the other reads the same one, so both parse
    // identical input.
    if (QFile::exists(path))
        return path;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">"));
    xml.writeStartElement(QStringLiteral("kvtml"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("information"));
    xml.writeTextElement(QStringLiteral("title"), QStringLiteral("Generated"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("identifiers"));
    xml.writeStartElement(QStringLiteral("identifier"));
    // Each translation below carries the same id, 0, which ties its text to this English
    // identifier.
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("locale"), QStringLiteral("en"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("entries"));
    for (int n = 1; n <= GeneratedList::Records; ++n) {
        // Reads the bytes in memory, not the file on disk, so an earlier compaction cannot change
        // the result. Deleted records are not skipped, which keeps the count at the full 32,767.
        const WordEntry record = WordEntry::fromListBytes(list.bytes(), n);
        xml.writeStartElement(QStringLiteral("entry"));
        // Records count from 1 and entry ids from 0: record 1 becomes id 0 and record 32767
        // becomes id 32766.
        xml.writeAttribute(QStringLiteral("id"), QString::number(n - 1));
        xml.writeStartElement(QStringLiteral("translation"));
        xml.writeAttribute(QStringLiteral("id"), QStringLiteral("0"));
        xml.writeTextElement(QStringLiteral("text"), record.wordText());
        xml.writeTextElement(QStringLiteral("comment"), record.definitionText());
        xml.writeEndElement();
        xml.writeEndElement();
    }
    // Also closes the entries and kvtml elements, which are still open here.
    xml.writeEndDocument();
    return path;
}

// The whole command: read, check every entry, append them all to an empty list.
void KvtmlImport_ImportFile(benchmark::State &state)
{
    const QString kvtml = kvtmlCollection();
    const QString list = GeneratedList::instance().folder() + QStringLiteral("/KVTML.DAT");
    QString summary;
    for (auto _ : state) {
        state.PauseTiming();
        // Without this each import would meet the records of the one before. The removal is
        // outside the timing, and on the first pass there may be no file to remove.
        QFile::remove(list);
        state.ResumeTiming();
        if (KvtmlImport::importFile(kvtml, list, QString(), QString(), false, &summary) != 0)
            state.SkipWithError("the import failed");
    }
    // Taken from the size of the file the last import left, so it shows whether all the entries
    // arrived.
    state.counters["records"] = double(QFile(list).size() / WordEntry::RecordSize);
}

// The floor: the same file read and every token of it parsed, nothing done with them.
void KvtmlImport_Floor(benchmark::State &state)
{
    const QString kvtml = kvtmlCollection();
    for (auto _ : state) {
        QFile file(kvtml);
        file.open(QIODevice::ReadOnly);
        // The read stays inside the timed loop because the import has to read its file too.
        QXmlStreamReader xml(file.readAll());
        // atEnd() also turns true on a parse error, so malformed input ends the loop.
        while (!xml.atEnd())
            xml.readNext();
        benchmark::DoNotOptimize(xml.hasError());
    }
}

} // namespace

BENCHMARK(KvtmlImport_ImportFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(KvtmlImport_Floor)->Unit(benchmark::kMillisecond)->UseRealTime();
