#include "support/ScriptedPlatform.h"
#include "wordlist/Pacing.h"

#include <QtTest>

namespace {
// A clock that starts just below a wrap of the 32-bit millisecond count.
class WrappingClock : public Clock
{
public:
    qint64 now = 0xFFFFFFFFLL - 500;
    qint64 slept = 0;
    qint64 milliseconds() override { return now; }
    void sleepMilliseconds(int ms) override { now += ms; slept += ms; }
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

    void theRealClockWaitsWithoutSpinning()
    {
        // Not a timing test: only that the steady clock's wait ends and moves forward.
        SteadyClock clock;
        Pacing pacing(clock);
        const qint64 before = clock.milliseconds();
        pacing.MarkTime();
        pacing.DelayFromMark(20);
        QVERIFY(clock.milliseconds() - before >= 20);
    }
};

QTEST_GUILESS_MAIN(TestPacing)
#include "tst_pacing.moc"
