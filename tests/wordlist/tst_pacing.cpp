#include "support/ScriptedPlatform.h"
#include "base/Pacing.h"

#include <QtTest>

namespace {
// A clock that starts just below a wrap of the 32-bit millisecond count.
class WrappingClock : public Clock
{
public:
    qint64 now = 0xFFFFFFFFLL - 500;
    qint64 slept = 0;
    int sleeps = 0;
    qint64 milliseconds() override { return now; }
    void sleepMilliseconds(int ms) override { now += ms; slept += ms; ++sleeps; }
};

// Wakes from a sleep early by the given amount, once.
class EarlyWakingClock : public WrappingClock
{
public:
    int earlyBy = 0;
    void sleepMilliseconds(int ms) override { WrappingClock::sleepMilliseconds(ms - earlyBy); earlyBy = 0; }
};
} // namespace

class TestPacing : public QObject
{
    Q_OBJECT
private slots:
    void waitsFromTheMarkBySleeping()
    {
        ScriptedPlatform platform;
        Pacing pacing(platform);
        pacing.MarkTime();
        QCOMPARE(pacing.StartTime, qint32(platform.now()));
        platform.advance(300); // work done after the mark counts towards the wait
        pacing.DelayFromMark(2000);
        QVERIFY(platform.now() - pacing.StartTime >= 2000);
        QVERIFY(platform.now() - pacing.StartTime < 2010);
        QVERIFY(platform.sleptMilliseconds() <= 1700);
    }

    void returnsAtOnce_data()
    {
        QTest::addColumn<int>("msec");
        QTest::addColumn<int>("alreadyPassed");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("negative") << -5 << 0;
        QTest::newRow("overrun") << 100 << 250;
    }
    void returnsAtOnce()
    {
        QFETCH(int, msec);
        QFETCH(int, alreadyPassed);
        ScriptedPlatform platform;
        Pacing pacing(platform);
        pacing.MarkTime();
        platform.advance(alreadyPassed);
        pacing.DelayFromMark(qint16(msec));
        QCOMPARE(platform.sleptMilliseconds(), qint64(0));
    }

    void endsAcrossTheClockWrap()
    {
        WrappingClock clock;
        Pacing pacing(clock);
        pacing.MarkTime();
        pacing.DelayFromMark(2000);
        QVERIFY(clock.slept >= 2000 && clock.slept < 2010);
    }

    void theStepWaitSleepsOnceForTheTimeLeft_data()
    {
        QTest::addColumn<int>("msec");
        QTest::addColumn<int>("workDone");
        QTest::addColumn<int>("earlyBy");
        QTest::addColumn<int>("sleeps");
        QTest::newRow("a step of the reveal") << 100 << 0 << 0 << 1;
        QTest::newRow("drawing counts towards it") << 100 << 30 << 0 << 1;
        QTest::newRow("a sleep that ends early is made up") << 100 << 0 << 40 << 2;
        QTest::newRow("an overrun step does not wait") << 100 << 120 << 0 << 0;
        QTest::newRow("no delay") << 0 << 0 << 0 << 0;
    }
    void theStepWaitSleepsOnceForTheTimeLeft()
    {
        QFETCH(int, msec);
        QFETCH(int, workDone);
        QFETCH(int, earlyBy);
        EarlyWakingClock clock; // across the wrap too
        Pacing pacing(clock);
        pacing.MarkTime();
        clock.now += workDone;
        clock.earlyBy = earlyBy;
        pacing.SleepFromMark(qint16(msec));
        QTEST(clock.sleeps, "sleeps");
        QCOMPARE(clock.slept, qint64(qMax(0, msec - workDone)));
    }

    void theRealClockWaitsWithoutSpinning()
    {
        // Not a timing test: only that the steady clock's wait ends and moves forward.
        SteadyClock clock;
        Pacing pacing(clock);
        const qint64 before = clock.milliseconds();
        pacing.MarkTime();
        pacing.DelayFromMark(20);
        QVERIFY(clock.milliseconds() - before >= 20);
        pacing.MarkTime();
        pacing.SleepFromMark(20);
        QVERIFY(clock.milliseconds() - before >= 40);
    }
};

QTEST_GUILESS_MAIN(TestPacing)
#include "tst_pacing.moc"
