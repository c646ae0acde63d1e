// The same words as a classic list and as a Unicode list: load, search and compact, each kind against
// the other (the classic list is the floor).
#include "GeneratedList.h"
#include "HeadlessLists.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The generated list's records, each converted, behind a Unicode list's header, in a file beside it.
class UnicodeCopy
{
public:
    static const UnicodeCopy &instance()
    {
        static const UnicodeCopy copy;
        return copy;
    }
    QString path() const { return GeneratedList::instance().folder() + QStringLiteral("/UNICODE.DAT"); }
    void restore() const
    {
        QFile file(path());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(m_bytes) != m_bytes.size())
            qFatal("cannot write %s", qPrintable(path()));
    }

private:
    UnicodeCopy()
    {
        const QByteArray &classic = GeneratedList::instance().bytes();
        m_bytes = ListFormat::unicode(QStringLiteral("en")).header();
        forEachRecord(classic, [this](qint64, const char *record) {
            const auto converted = WordEntry::fromRecord(record, WordEntry::RecordSize).convertedTo(ListFormat::Kind::Unicode);
            if (!converted)
                qFatal("a generated word does not fit a Unicode list");
            converted->appendRecordTo(m_bytes);
        });
        restore();
    }
    QByteArray m_bytes;
};

QString listOf(bool unicode)
{
    return unicode ? UnicodeCopy::instance().path() : GeneratedList::instance().path();
}

void restoreList(bool unicode)
{
    if (unicode)
        UnicodeCopy::instance().restore();
    else
        GeneratedList::instance().restore();
}

void Kinds_Load(benchmark::State &state, bool unicode)
{
    restoreList(unicode);
    HeadlessLists program(listOf(unicode));
    for (auto _ : state)
        program.errors.tell(program.lists.LoadWordList());
    state.counters["words"] = program.lists.index().count();
}

void Kinds_Search(benchmark::State &state, bool unicode)
{
    restoreList(unicode);
    HeadlessLists program(listOf(unicode));
    program.errors.tell(program.lists.LoadWordList());
    const WordIndex &index = program.lists.index();
    const QStringList &queries = GeneratedList::instance().queries();
    int found = 0;
    for (auto _ : state)
        for (const QString &word : queries)
            found += index.FindWordInList(word) >= 0;
    state.SetItemsProcessed(state.iterations() * queries.size());
}

// The whole save: the compaction with its backup, then the reload.
void Kinds_Compact(benchmark::State &state, bool unicode)
{
    QDir::setCurrent(GeneratedList::instance().folder());
    qint64 after = 0;
    for (auto _ : state) {
        // A list put back in place is another list to the one that saved it: each save has its own.
        state.PauseTiming();
        restoreList(unicode);
        auto program = std::make_unique<HeadlessLists>(listOf(unicode));
        program->errors.tell(program->lists.LoadWordList());
        state.ResumeTiming();
        program->errors.tell(program->lists.SaveDatabase());
        after = program->lists.recordCount();
    }
    state.counters["records after"] = double(after);
}

} // namespace

BENCHMARK_CAPTURE(Kinds_Load, Classic, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Kinds_Load, Unicode, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Kinds_Search, Classic, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kinds_Search, Unicode, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kinds_Compact, Classic, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Kinds_Compact, Unicode, true)->Unit(benchmark::kMillisecond)->UseRealTime();
