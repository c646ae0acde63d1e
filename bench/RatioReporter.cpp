#include "RatioReporter.h"

#include <cstdio>

void RatioReporter::ReportRuns(const std::vector<Run> &reports)
{
    // With repetitions the median stands for the benchmark; it is reported after the single runs.
    for (const Run &run : reports) {
        const bool single = run.run_type == Run::RT_Iteration;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if ((!single && !median) || run.error_occurred || run.iterations == 0)
            continue;
        m_seconds[run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args)] =
            run.real_accumulated_time / double(run.iterations);
    }
    ConsoleReporter::ReportRuns(reports);
}

double RatioReporter::seconds(const std::string &name) const
{
    const auto it = m_seconds.find(name);
    return it == m_seconds.end() ? 0.0 : it->second;
}

void RatioReporter::printRatios() const
{
    const double load = seconds("IndexBuild_LoadWordList");
    const double indexFloor = seconds("IndexBuild_Floor");
    const double save = seconds("Compaction_SaveDatabase");
    const double copySync = seconds("Compaction_Floor/CopyAndSync");
    const double copy = seconds("Compaction_Floor/CopyWithoutSync");
    const double find = seconds("Lookup_FindWordInList");
    const double findFloor = seconds("Lookup_Floor");
    const double editor = seconds("EditorOpen_EditWordList");
    const double editorFloor = seconds("EditorOpen_Floor/SameWindow");
    const double listAlone = seconds("EditorOpen_Floor/ListAlone");
    const double kvtml = seconds("KvtmlImport_ImportFile");
    const double kvtmlFloor = seconds("KvtmlImport_Floor");

    std::printf("\nRatios (goal in brackets):\n");
    if (load > 0 && indexFloor > 0)
        std::printf("  index build        LoadWordList / (read + decode + sort)              %6.2f  [<= 3]\n",
                    load / indexFloor);
    if (save > 0 && load > 0 && copySync > 0) {
        // SaveDatabase ends by reloading the list; what is left is the compaction.
        const double compaction = save - load;
        std::printf("  compaction         (SaveDatabase - LoadWordList) / (copy + sync)      %6.2f  [<= 3]\n",
                    compaction / copySync);
        if (copy > 0 && copySync > copy)
            std::printf("  compaction - sync  over the copy without sync (sync %.2f ms)         %6.2f  [<= 3]\n",
                        (copySync - copy) * 1e3, (compaction - (copySync - copy)) / copy);
        if (indexFloor > 0)
            std::printf("  whole save         SaveDatabase / (copy + sync + index floor)         %6.2f\n",
                        save / (copySync + indexFloor));
    }
    if (find > 0 && findFloor > 0)
        std::printf("  lookup             FindWordInList / lower_bound                       %6.2f  [<= 2]\n",
                    find / findFloor);
    if (editor > 0 && listAlone > 0)
        std::printf("  editor open        Edit Word List to first paint / plain QListView    %6.2f  [<= 2]\n",
                    editor / listAlone);
    if (editor > 0 && editorFloor > 0)
        std::printf("  editor open        ... / that QListView in the editor's own form      %6.2f\n",
                    editor / editorFloor);
    if (kvtml > 0 && kvtmlFloor > 0)
        std::printf("  kvtml import       import-kvtml / QXmlStreamReader pass               %6.2f  [<= 2]\n",
                    kvtml / kvtmlFloor);
}
