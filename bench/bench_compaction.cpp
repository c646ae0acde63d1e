#include "GeneratedList.h"
#include "HeadlessLists.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

// The whole save: compaction with its backup, then the reload of the list.
void Compaction_SaveDatabase(benchmark::State &state)
{
    const GeneratedList &list = GeneratedList::instance();
    QDir::setCurrent(list.folder()); // where the backup goes
    HeadlessLists program(list.path());
    for (auto _ : state) {
        state.PauseTiming();
        list.restore();
        state.ResumeTiming();
        program.errors.tell(program.lists.SaveDatabase());
    }
    state.counters["records after"] = program.lists.recordCount();
}

// The least a safe rewrite does: read the file, write a copy, sync it once.
void copyFile(const QString &from, const QString &to, bool sync)
{
    QFile source(from);
    source.open(QIODevice::ReadOnly);
    const QByteArray bytes = source.readAll();
    QFile target(to);
    target.open(QIODevice::WriteOnly | QIODevice::Truncate);
    target.write(bytes);
    target.flush();
    if (sync)
        ::fsync(target.handle());
}

void Compaction_Floor(benchmark::State &state, bool sync)
{
    const GeneratedList &list = GeneratedList::instance();
    const QString copy = list.folder() + QStringLiteral("/COPY.DAT");
    for (auto _ : state) {
        state.PauseTiming();
        list.restore(); // the same dirty source the save starts from
        state.ResumeTiming();
        copyFile(list.path(), copy, sync);
    }
}

} // namespace

BENCHMARK(Compaction_SaveDatabase)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Compaction_Floor, CopyAndSync, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Compaction_Floor, CopyWithoutSync, false)->Unit(benchmark::kMillisecond)->UseRealTime();
