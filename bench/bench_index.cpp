/*
 * Times loading the generated list into the program's index, and beside it a bare read, decode and
 * sort of the same file as the floor. Both read the file from disk in every iteration, and both
 * are timed by the wall clock so that waiting for the disk counts.
 */
#include "GeneratedList.h"
#include "HeadlessLists.h"

#include "wordlist/WordEntry.h"
#include "wordlist/WordOrder.h"

#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

void IndexBuild_LoadWordList(benchmark::State &state)
{
    const GeneratedList &list = GeneratedList::instance();
    HeadlessLists program(list.path());
    for (auto _ : state) {
        program.errors.tell(program.lists.LoadWordList());
        benchmark::DoNotOptimize(program.lists.index().count());
    }
    state.counters["words"] = program.lists.index().count();
}

// The least any index build does: one read, the live words decoded, one sort.
void IndexBuild_Floor(benchmark::State &state)
{
    const GeneratedList &list = GeneratedList::instance();
    // Built once outside the loop, so its setup is not charged to the floor.
    const WordOrder order(classicListLanguage());
    for (auto _ : state) {
        QFile file(list.path());
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        // Whole records only; the division drops an incomplete one at the end.
        const qint64 count = bytes.size() / WordEntry::RecordSize;
        std::vector<QString> words;
        words.reserve(size_t(count));
        for (qint64 n = 0; n < count; ++n) {
            const char *record = bytes.constData() + n * WordEntry::RecordSize;
            // Two FF bytes at offsets 131 and 132 mark a deleted record, which must be left out
            // for the floor to sort live words only.
            if (record[131] == '\xFF' && record[132] == '\xFF')
                continue;
            // fromRawData() borrows the record's bytes without copying them, so bytes must outlive
            // this call.
            words.push_back(displayText(QByteArray::fromRawData(record, WordEntry::WordWidth)));
        }
        std::sort(words.begin(), words.end(), [&order](const QString &a, const QString &b) { return order.compare(a, b) < 0; });
        benchmark::DoNotOptimize(words.data());
    }
}

} // namespace

BENCHMARK(IndexBuild_LoadWordList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(IndexBuild_Floor)->Unit(benchmark::kMillisecond)->UseRealTime();
