// From the deciding guess to the result window on screen, on the machine's clock, through the main
// window (offscreen unless QT_QPA_PLATFORM says otherwise): a few games won, each time printed, then the
// least, the median and the most. QT_QPA_PLATFORM=offscreen build/result-delay-bench [games]
#include "Program.h"
#include "game/ui/HangmanWindow.h"
#include "game/ui/ResultWindow.h"
#include "support/ListFixture.h"
#include "support/ScriptedPlatform.h"
#include "base/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Notes when a result window is shown, and closes it as the player's OK would.
class ResultWatch : public QObject
{
public:
    explicit ResultWatch(const QElapsedTimer &clock) : m_clock(clock) {}
    qint64 shownAt = -1;
    QEventLoop loop; // run until the window shows: a poll that sleeps between looks would add its sleep

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<ResultWindow *>(watched)) {
            shownAt = m_clock.nsecsElapsed();
            loop.quit();
            auto *window = static_cast<ResultWindow *>(watched);
            QTimer::singleShot(0, window, [window] { window->accept(); });
        }
        return false;
    }

private:
    const QElapsedTimer &m_clock;
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::max(1, atoi(argv[1])) : 10;

    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    const QString list = dir.filePath(QStringLiteral("LIST.DAT"));
    writeBytes(list, record(QStringLiteral("Ox"), QStringLiteral("A bovine.")) + record(QStringLiteral("Ax"), QString()));
    IniSettingsStore settings(dir.filePath(QStringLiteral("Hangman.ini")));
    settings.write(QStringLiteral("Files"), QStringLiteral("Words"), list);

    ScriptedPlatform scripted;
    SteadyClock steady;
    Platform platform = scripted.platform();
    Platform real{platform.messages, platform.input, platform.files, platform.help, platform.beeper, steady,
                  platform.random, platform.printing};
    Program program(real, settings, dir.path());
    QElapsedTimer clock;
    clock.start();
    ResultWatch watch(clock);
    app.installEventFilter(&watch);
    program.start();

    HangmanGame &game = program.mainWindow().game();
    std::vector<double> delays;
    for (int i = 0; i < games; ++i) {
        if (!QTest::qWaitFor([&] { return game.inProgress(); }, 5000)) {
            std::fprintf(stderr, "result-delay-bench: no game started\n");
            return 1;
        }
        watch.shownAt = -1;
        qint64 decidedAt = 0;
        const QString word = game.currentWord().toUpper();
        for (QChar c : word) {
            if (!game.inProgress())
                break;
            decidedAt = clock.nsecsElapsed();
            game.guessLetter(c.unicode() - u'A');
        }
        if (watch.shownAt < 0) {
            QTimer giveUp;
            QObject::connect(&giveUp, &QTimer::timeout, &watch.loop, &QEventLoop::quit);
            giveUp.start(5000);
            watch.loop.exec();
        }
        if (watch.shownAt < 0) {
            std::fprintf(stderr, "result-delay-bench: no result window\n");
            return 1;
        }
        delays.push_back(double(watch.shownAt - decidedAt) / 1e6);
        std::printf("game %2d: %8.3f ms\n", i + 1, delays.back());
    }
    std::sort(delays.begin(), delays.end());
    std::printf("least %.3f ms, median %.3f ms, most %.3f ms\n", delays.front(), delays[delays.size() / 2],
                delays.back());
    return 0;
}
