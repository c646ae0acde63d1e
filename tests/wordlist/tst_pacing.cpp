#include "support/ScriptedClock.h"
#include "base/Pacing.h"

#include <QtTest>
#include <optional>

class TestPacing : public QObject
{
    Q_OBJECT
private slots:
    void waitsFromTheMark()
    {
        ScriptedClock clock;
        Pacing pacing(clock);
        pacing.MarkTime();
        QCOMPARE(pacing.startTime(), qint32(clock.now()));
        clock.advance(300); // work done after the mark counts towards the wait
        std::optional<qint64> endedAt;
        pacing.DelayFromMark(2000, [&] { endedAt = clock.now(); });
        QVERIFY(!endedAt); // the caller goes on; the wait is a timer
        QVERIFY(pacing.waiting());
        clock.advance(1699);
        QVERIFY(!endedAt);
        clock.advance(1);
        QCOMPARE(endedAt, std::optional<qint64>(pacing.startTime() + 2000));
        QVERIFY(!pacing.waiting());
    }

    void endsAtOnceFromTheEventLoop_data()
    {
        QTest::addColumn<int>("msec");
        QTest::addColumn<int>("alreadyPassed");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("negative") << -5 << 0;
        QTest::newRow("overrun") << 100 << 250;
        QTest::newRow("overrun of a step") << 100 << 120;
    }
    void endsAtOnceFromTheEventLoop()
    {
        QFETCH(int, msec);
        QFETCH(int, alreadyPassed);
        ScriptedClock clock;
        Pacing pacing(clock);
        pacing.MarkTime();
        clock.advance(alreadyPassed);
        const qint64 calledAt = clock.now();
        std::optional<qint64> endedAt;
        pacing.DelayFromMark(qint16(msec), [&] { endedAt = clock.now(); });
        QVERIFY(!endedAt); // never inside the call: what follows runs as an event of its own
        clock.advance(0);
        QCOMPARE(endedAt, std::optional<qint64>(calledAt));
    }

    // A run of steps: each paced from its own mark, so drawing time counts towards its step.
    void aStepWaitsOnlyForTheTimeLeft_data()
    {
        QTest::addColumn<int>("msec");
        QTest::addColumn<int>("workDone");
        QTest::newRow("a step of the reveal") << 100 << 0;
        QTest::newRow("drawing counts towards it") << 100 << 30;
        QTest::newRow("no delay") << 0 << 0;
    }
    void aStepWaitsOnlyForTheTimeLeft()
    {
        QFETCH(int, msec);
        QFETCH(int, workDone);
        ScriptedClock clock;
        Pacing pacing(clock);
        pacing.MarkTime();
        clock.advance(workDone);
        bool ended = false;
        pacing.DelayFromMark(qint16(msec), [&] { ended = true; });
        const int left = qMax(0, msec - workDone);
        if (left > 0) {
            clock.advance(left - 1);
            QVERIFY(!ended);
        }
        clock.advance(left > 0 ? 1 : 0);
        QVERIFY(ended);
    }

    void endsAcrossTheClockWrap()
    {
        ScriptedClock clock;
        clock.advance(0xFFFFFFFFLL - 500 - clock.now()); // just below a wrap of the 32-bit count
        Pacing pacing(clock);
        pacing.MarkTime();
        clock.advance(300); // past the wrap: the mark is now far above the clock's low 32 bits
        std::optional<qint64> endedAt;
        pacing.DelayFromMark(2000, [&] { endedAt = clock.now(); });
        clock.advance(5000);
        QCOMPARE(endedAt, std::optional<qint64>(0xFFFFFFFFLL - 500 + 2000));
    }

    void aCancelledOrReplacedWaitNeverEnds()
    {
        ScriptedClock clock;
        int first = 0;
        int second = 0;
        {
            Pacing pacing(clock);
            pacing.MarkTime();
            pacing.DelayFromMark(100, [&] { ++first; });
            pacing.DelayFromMark(200, [&] { ++second; }); // armed again: replaces the first
            clock.advance(150);
            QCOMPARE(first, 0);
            pacing.cancel();
            QVERIFY(!pacing.waiting());
            clock.advance(100);
            QCOMPARE(second, 0);
            pacing.DelayFromMark(1000, [&] { ++first; });
        } // gone with its pacing
        QCOMPARE(clock.runningTimers(), 0);
        clock.advance(5000);
        QCOMPARE(first + second, 0);
    }

    void theMachinesClockEndsTheWaitFromTheEventLoop()
    {
        // Not a timing test: only that the steady clock's timer runs out and time has moved on.
        SteadyClock clock;
        Pacing pacing(clock);
        const qint64 before = clock.milliseconds();
        pacing.MarkTime();
        bool ended = false;
        pacing.DelayFromMark(20, [&] { ended = true; });
        QVERIFY(!ended);
        QTRY_VERIFY_WITH_TIMEOUT(ended, 5000);
        QVERIFY(clock.milliseconds() - before >= 20);
    }
};

QTEST_GUILESS_MAIN(TestPacing)
#include "tst_pacing.moc"
