// The main window's board from its designed size to a projector's full screen and back: the time from
// the resize to the last control painted at the new size, and the memory that ten round trips leave.
#include "Program.h"
#include "game/ui/HangmanWindow.h"
#include "presentation/pictures/BoardPictures.h"
#include "support/ScriptedPlatform.h"
#include "base/SettingsStore.h"
#include "support/ListFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

// Notes the paints of the controls it watches.
class PaintProbe : public QObject
{
public:
    explicit PaintProbe(const QList<QWidget *> &watched) : m_waiting(int(watched.size()))
    {
        for (QWidget *w : watched)
            w->installEventFilter(this);
    }
    void expect(int count) { m_waiting = count; m_painted.clear(); }
    bool done() const { return int(m_painted.size()) >= m_waiting; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted.insert(watched);
        return false;
    }

private:
    int m_waiting;
    QSet<QObject *> m_painted;
};

double residentKib()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1024 : 0;
}

// The program in a game, its window shown at the designed size.
struct BoardProgram
{
    ScriptedPlatform scripted;
    QTemporaryDir dir;
    IniSettingsStore settings{dir.filePath(QStringLiteral("Hangman.ini"))};
    std::unique_ptr<Program> program;
    QList<QWidget *> watched;
    std::unique_ptr<PaintProbe> probe;

    BoardProgram()
    {
        QFile list(dir.filePath(QStringLiteral("LIST.DAT")));
        list.open(QIODevice::WriteOnly);
        list.write(record(QStringLiteral("banana"), QStringLiteral("A long yellow fruit.")));
        list.write(record(QStringLiteral("kiwi"), QStringLiteral("A small furry fruit.")));
        list.close();
        settings.write(QStringLiteral("Files"), QStringLiteral("Words"), list.fileName());
        scripted.queueUniform(0.25);
        program = std::make_unique<Program>(scripted.platform(), settings, dir.path());
        program->start();
        QElapsedTimer waited;
        waited.start();
        while (!window().game().inProgress() && waited.elapsed() < 5000)
            QCoreApplication::processEvents();
        window().game().guessLetter(0);
        window().game().guessLetter(25);
        // The controls painted last: the gallows picture and the status line.
        watched = {window().form().widget(QStringLiteral("Picture1")), window().form().widget(QStringLiteral("DatabaseLabel"))};
        probe = std::make_unique<PaintProbe>(watched);
        resizeAndPaint(designed());
    }
    HangmanWindow &window() { return program->mainWindow(); }
    QSize designed() const { return program->mainWindow().minimumSize(); }

    bool resizeAndPaint(QSize size)
    {
        probe->expect(int(watched.size()));
        window().resize(size);
        QElapsedTimer waited;
        waited.start();
        while (!probe->done() && waited.elapsed() < 5000)
            QCoreApplication::processEvents();
        return probe->done();
    }
};

const QSize Projector(1920, 1080);

void Board(benchmark::State &state, bool growing)
{
    BoardProgram p;
    const QSize from = growing ? p.designed() : Projector;
    const QSize to = growing ? Projector : p.designed();
    p.resizeAndPaint(Projector); // the pictures at both sizes drawn once, as a first full screen does
    p.resizeAndPaint(p.designed());
    for (auto _ : state) {
        state.PauseTiming();
        p.resizeAndPaint(from);
        state.ResumeTiming();
        if (!p.resizeAndPaint(to)) {
            state.SkipWithError("the board was not painted at its new size");
            break;
        }
    }
}

// Resident memory after the first round trip and after ten; the pictures drawn at the projector's
// size are kept, nothing else grows.
void Board_MemoryAfterRoundTrips(benchmark::State &state)
{
    BoardProgram p;
    double first = 0;
    double tenth = 0;
    for (auto _ : state) {
        for (int trip = 1; trip <= 10; ++trip) {
            p.resizeAndPaint(Projector);
            p.resizeAndPaint(p.designed());
            if (trip == 1)
                first = residentKib();
        }
        tenth = residentKib();
    }
    state.counters["first_KiB"] = first;
    state.counters["tenth_KiB"] = tenth;
    state.counters["growth_KiB"] = tenth - first;
}

// What the first full screen of a run adds, once: the board's pictures drawn at its scale.
void Board_PicturesDrawnForFullScreen(benchmark::State &state)
{
    const double factor = 1059.0 / 353; // 1920 x 1080 under the menu bar
    for (auto _ : state) {
        benchmark::DoNotOptimize(drawStoneTile(factor));
        benchmark::DoNotOptimize(drawDesertLandscape(factor));
    }
}

} // namespace

BENCHMARK(Board_PicturesDrawnForFullScreen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Board, DesignedToFullScreen, true)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK_CAPTURE(Board, FullScreenToDesigned, false)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(Board_MemoryAfterRoundTrips)->Unit(benchmark::kMillisecond)->Iterations(3);
