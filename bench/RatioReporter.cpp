/*
 * Records the real time per iteration of each usable benchmark result on its way to the console,
 * then prints measured times divided by their floors. Results are found again by benchmark name,
 * so the names in printRatios() must match the registered ones. printRatios() has figures to show
 * only after the runs have been reported.
 */
#include "RatioReporter.h"

#include <cstdio>

void RatioReporter::ReportRuns(const std::vector<Run> &reports)
{
    // With repetitions the median stands for the benchmark; it is reported after the single runs.
    for (const Run &run : reports) {
        const bool single = run.run_type == Run::RT_Iteration;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // Other aggregates, such as the mean, would overwrite the figure under the same key; zero
        // iterations would divide by zero below.
        if ((!single && !median) || run.error_occurred || run.iterations == 0)
            continue;
        // The key leaves out suffixes such as "/real_time", so a lookup needs only the function
        // name, with its arguments if it has some.
        m_seconds[run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args)] =
            run.real_accumulated_time / double(run.iterations);
    }
    ConsoleReporter::ReportRuns(reports);
}

// The 0 for an unknown name makes printRatio() leave the line out, so a filtered run prints just
// the ratios it can work out.
double RatioReporter::seconds(const std::string &name) const
{
    const auto it = m_seconds.find(name);
    return it == m_seconds.end() ? 0.0 : it->second;
}

namespace {
// One line of the summary; goal 0 is a figure shown for comparison only.
void printRatio(const char *label, double measured, double floor, double goal)
{
    // Also drops a negative difference: a save of 10 ms less a load of 12 ms prints nothing.
    if (measured <= 0 || floor <= 0)
        return;
    std::printf("  %-70s %6.2f", label, measured / floor);
    // The goal is only printed beside the ratio; missing it does not fail the run.
    if (goal > 0)
        std::printf("  [<= %g]", goal);
    std::printf("\n");
}
} // namespace

void RatioReporter::printRatios() const
{
    const double load = seconds("IndexBuild_LoadWordList");
    const double indexFloor = seconds("IndexBuild_Floor");
    const double save = seconds("Compaction_SaveDatabase");
    const double copySync = seconds("Compaction_Floor/CopyAndSync");
    const double copy = seconds("Compaction_Floor/CopyWithoutSync");
    const double editor = seconds("EditorOpen_EditWordList");

    std::printf("\nRatios (goal in brackets):\n");
    printRatio("index build        LoadWordList / (read + decode + sort)", load, indexFloor, 3);
    if (save > 0 && load > 0 && copySync > 0) {
        // SaveDatabase ends by reloading the list; what is left is the compaction.
        const double compaction = save - load;
        // A save of 50 ms, a load of 20 ms and a synced copy of 10 ms give (50 - 20) / 10 = 3.00.
        printRatio("compaction         (SaveDatabase - LoadWordList) / (copy + sync)", compaction, copySync, 3);
        // The gap between the two copies is taken as the cost of the sync. With copies of 10 ms
        // and 4 ms the sync is 6 ms, and a compaction of 30 ms gives (30 - 6) / 4 = 6.00. The test
        // keeps that cost above zero.
        if (copy > 0 && copySync > copy) {
            char label[96];
            std::snprintf(label, sizeof label, "compaction - sync  over the copy without sync (sync %.2f ms)",
                          (copySync - copy) * 1e3);
            printRatio(label, compaction - (copySync - copy), copy, 3);
        }
        printRatio("whole save         SaveDatabase / (copy + sync + index floor)", save, copySync + indexFloor, 0);
    }
    printRatio("lookup             FindWordInList / lower_bound", seconds("Lookup_FindWordInList"),
               seconds("Lookup_Floor"), 2);
    printRatio("editor open        Edit Word List to first paint / plain QListView", editor,
               seconds("EditorOpen_Floor/ListAlone"), 2);
    printRatio("editor open        ... / that QListView in the editor's own form", editor,
               seconds("EditorOpen_Floor/SameWindow"), 0);
    printRatio("kvtml import       import-kvtml / QXmlStreamReader pass", seconds("KvtmlImport_ImportFile"),
               seconds("KvtmlImport_Floor"), 2);
    // The same words in both kinds: the classic list is the Unicode list's floor.
    for (const char *step : {"Load", "Search", "Compact"}) {
        // Builds keys such as "Kinds_Load/Unicode", the form BENCHMARK_CAPTURE gives a function
        // and its case name.
        const std::string name = std::string("Kinds_") + step;
        char label[96];
        std::snprintf(label, sizeof label, "Unicode list       %s / the same on a classic list", step);
        printRatio(label, seconds(name + "/Unicode"), seconds(name + "/Classic"), 1.2);
    }
}
