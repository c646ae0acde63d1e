/*
 * Times the index's own word search against a standard binary search, with the same queries and
 * the same loaded items. Each iteration looks up the whole query list, so the reported time is for
 * a full pass and the item rate is per word. Loading happens once, before the timed loop.
 */
#include "GeneratedList.h"
#include "HeadlessLists.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

void Lookup_FindWordInList(benchmark::State &state)
{
    const GeneratedList &list = GeneratedList::instance();
    HeadlessLists program(list.path());
    program.errors.tell(program.lists.LoadWordList());
    const WordIndex &index = program.lists.index();
    // Adds up over all iterations, which gives the lookups a used result and feeds the hit share.
    int found = 0;
    for (auto _ : state) {
        for (const QString &word : list.queries())
            found += index.FindWordInList(word) >= 0;
    }
    state.SetItemsProcessed(state.iterations() * list.queries().size());
    // With 10 iterations of 1000 queries, 5000 finds give 0.5. A share far from the floor's means
    // the two searches disagree.
    state.counters["hit share"] = double(found) / double(state.iterations() * list.queries().size());
}

// A plain binary search over the same items with the same comparison.
void Lookup_Floor(benchmark::State &state)
{
    const GeneratedList &list = GeneratedList::instance();
    HeadlessLists program(list.path());
    program.errors.tell(program.lists.LoadWordList());
    const auto &items = program.lists.index().items();
    const WordOrder order(classicListLanguage());
    int found = 0;
    for (auto _ : state) {
        for (const QString &word : list.queries()) {
            // Gives the first item not below the word, which needs items sorted consistently with
            // this comparison.
            const auto it = std::lower_bound(items.begin(), items.end(), word, [&order](const WordIndex::Item &item, const QString &w) {
                return order.compareIgnoringCase(item.text, w) < 0;
            });
            // That position may be the end or a different word, so the end is tested before the
            // item is read and compared for equality.
            found += it != items.end() && order.compareIgnoringCase(it->text, word) == 0;
        }
    }
    state.SetItemsProcessed(state.iterations() * list.queries().size());
    state.counters["hit share"] = double(found) / double(state.iterations() * list.queries().size());
}

} // namespace

BENCHMARK(Lookup_FindWordInList)->Unit(benchmark::kMicrosecond);
BENCHMARK(Lookup_Floor)->Unit(benchmark::kMicrosecond);
