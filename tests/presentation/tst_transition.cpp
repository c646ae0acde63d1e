// The blind reveal's arithmetic and pacing, and the title page's sequence.
#include "presentation/TitleSequence.h"
#include "presentation/VenetianBlind.h"
#include "support/ScriptedPlatform.h"
#include "base/Pacing.h"

#include <QTest>

namespace {

// Stands in for the title window and writes down each call by name, so that a test can compare
// both which calls the sequence made and their order. The other half of the tests checks the blind
// effect: first the plan computed from width, stripe width and delay, then the copies and times it
// produces on a scripted clock. The clock moves only when a test advances it, which makes the
// times exact. Tests of the sequence use no clock at all and deliver the ticks by hand.
struct RecordingTitleView : TitleView
{
    QStringList calls;
    void setHourglass(bool on) override { calls << (on ? "hourglass" : "pointer"); }
    void setTimerEnabled(bool enabled) override { calls << (enabled ? "timer on" : "timer off"); }
    void revealProductBanner() override { calls << "reveal"; }
    void prepareMainWindow() override { calls << "prepare"; }
    void hideTitle() override { calls << "hide"; }
    void showMainWindow() override { calls << "main"; }
};

} // namespace

class TransitionTest : public QObject
{
    Q_OBJECT

private slots:
    void plan_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("stripeWidth");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("stripes");
        QTest::addColumn<int>("stepDelay");
        // 415 / 15 = 27.67 rounds to 28 stripes, and 1500 / 15 gives 100 for each step. There are
        // as many steps as a stripe has columns.
        QTest::newRow("title page: 415/15") << 415.0 << 15 << 1500 << 28 << 100;
        QTest::newRow("415/30 rounds up") << 415.0 << 30 << 1500 << 14 << 50;
        QTest::newRow("415/20") << 415.0 << 20 << 1500 << 21 << 75;
        // 410 / 20 = 20.5 goes to the even 20, where ordinary rounding would give 21.
        QTest::newRow("410/20: a half goes to even") << 410.0 << 20 << 1000 << 20 << 50;
        // 7 / 15 = 0.47 rounds to no delay, while 8 / 15 = 0.53 in the last row rounds to 1.
        // Between them, 10 / 20 = 0.5 goes to the even 0.
        QTest::newRow("delay under half a stripe") << 415.0 << 15 << 7 << 28 << 0;
        QTest::newRow("delay of exactly half to even") << 415.0 << 20 << 10 << 21 << 0;
        QTest::newRow("delay just over half") << 415.0 << 15 << 8 << 28 << 1;
    }
    void plan()
    {
        QFETCH(double, width);
        QFETCH(int, stripeWidth);
        QFETCH(int, delay);
        const BlindPlan plan = planVenetianBlind(width, qint16(stripeWidth), qint16(delay));
        QTEST(int(plan.stripes), "stripes");
        QTEST(int(plan.stepDelay), "stepDelay");
        QCOMPARE(int(plan.steps), stripeWidth);
    }

    // Step k copies the leftmost k columns of every stripe, at the source's place on the window.
    void revealCopiesGrowingStripesStepByStep_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("stripeWidth");
        QTest::addColumn<int>("columns"); // covered once the effect has run
        // 28 stripes of 15 columns reach 420, five past the width of 415: the last stripe is not
        // cut off at the edge.
        QTest::newRow("415/15") << 415.0 << 15 << 420;
        QTest::newRow("415/30") << 415.0 << 30 << 420;
        QTest::newRow("410/20 leaves 400 to 409") << 410.0 << 20 << 400;
    }
    void revealCopiesGrowingStripesStepByStep()
    {
        QFETCH(double, width);
        QFETCH(int, stripeWidth);
        QFETCH(int, columns);
        ScriptedPlatform scripted;
        Pacing pacing(scripted.platform().clock);
        // The height 133.6 is copied as 134 rows. The place (5, 7) is not zero, so that source and
        // target positions cannot be mixed up unnoticed.
        const BlindSource source{width, 133.6, 5, 7};
        std::vector<std::pair<QRect, QPoint>> copies;
        std::vector<size_t> copiesAtStep;
        std::vector<qint64> stepTimes;
        qint64 finishedAt = -1;
        const qint64 start = scripted.now();
        // The three callbacks copy one stripe, show a finished step and report the end. The call
        // returns after the first step, so what they capture must live until the clock has been
        // advanced to the end.
        VenetianBlindVert(
            source, qint16(stripeWidth), 1500, pacing,
            [&](const QRect &from, const QPoint &to) { copies.emplace_back(from, to); },
            [&] {
                copiesAtStep.push_back(copies.size());
                stepTimes.push_back(scripted.now());
            },
            [&] { finishedAt = scripted.now(); });
        QCOMPARE(int(copiesAtStep.size()), 1); // the first step at once, the others from their timers
        scripted.advance(5000);

        const int stripes = columns / stripeWidth;
        QCOMPARE(int(copiesAtStep.size()), stripeWidth);
        QCOMPARE(int(copies.size()), stripes * stripeWidth);
        for (int step = 0; step < stripeWidth; ++step) {
            QCOMPARE(copiesAtStep[size_t(step)], size_t((step + 1) * stripes)); // each step drawn before it shows
            for (int stripe = 0; stripe < stripes; ++stripe) {
                // Copies come step by step and, within a step, from left to right. With 28 stripes
                // of 15, step 1 and stripe 2 is copy 30: two columns from x = 30, drawn at x = 35.
                const auto &[from, to] = copies[size_t(step * stripes + stripe)];
                QCOMPARE(from, QRect(stripe * stripeWidth, 0, step + 1, 134));
                QCOMPARE(to, QPoint(stripe * stripeWidth + 5, 7));
            }
        }
        // QRect::right() is the last column inside the rectangle, so one is added to get the
        // number of columns covered.
        QCOMPARE(copies.back().first.right() + 1, columns);
        // Paced from the start of each step, the last one's wait included.
        const int stepDelay = planVenetianBlind(width, qint16(stripeWidth), 1500).stepDelay;
        for (int step = 0; step < stripeWidth; ++step)
            QCOMPARE(stepTimes[size_t(step)], start + qint64(step) * stepDelay);
        // For 415/15 the last step is drawn at 1400 and the end is reported at 1500, after that
        // step's own wait.
        QCOMPARE(finishedAt, start + qint64(stepDelay) * stripeWidth);
    }

    void aZeroStepDelayNeverWaits()
    {
        ScriptedPlatform scripted;
        Pacing pacing(scripted.platform().clock);
        const qint64 start = scripted.now();
        int steps = 0;
        bool finished = false;
        // 7 spread over 15 steps rounds to a delay of 0.
        VenetianBlindVert({415, 134, 0, 0}, 15, 7, pacing, [](const QRect &, const QPoint &) {}, [&] { ++steps; },
                          [&] { finished = true; });
        // Advancing by nothing lets whatever is already due run, and that must be enough for all
        // 15 steps.
        scripted.advance(0);
        QCOMPARE(steps, 15);
        QVERIFY(finished);
        QCOMPARE(scripted.now(), start);
    }

    void theTitleHoldsFourTicksAfterTheReveal()
    {
        // The view is declared before the sequence that calls into it, so it is also destroyed
        // after it.
        RecordingTitleView view;
        TitleSequence title(view);
        title.Form_Load();
        title.Form_Activate();
        QCOMPARE(view.calls, QStringList({"hourglass", "timer on"}));
        view.calls.clear();
        title.timerTicked();
        QCOMPARE(view.calls, QStringList({"reveal"}));
        QVERIFY(title.revealing());
        title.timerTicked(); // falls due during the reveal: counted once it is over
        // A second tick in the same reveal is not counted separately: holdTicks() is 1 after the
        // reveal, not 2.
        title.timerTicked();
        QCOMPARE(title.titleState(), qint16(0));
        QCOMPARE(view.calls, QStringList({"reveal"}));
        title.revealFinished();
        // The late tick counts at once; the timer keeps its beat.
        QCOMPARE(view.calls, QStringList({"reveal", "prepare"}));
        QCOMPARE(title.titleState(), qint16(2));
        QCOMPARE(title.holdTicks(), qint16(1));
        view.calls.clear();
        // The late tick was the first of the hold, so these are the second and third, and the one
        // after the loop is the fourth.
        for (int tick = 2; tick <= 3; ++tick) {
            title.timerTicked();
            QCOMPARE(title.holdTicks(), qint16(tick));
        }
        QVERIFY(view.calls.isEmpty()); // no main window during the hold
        title.timerTicked();
        // The order matters: the timer stops before anything else, and the title is gone before
        // the main window appears.
        QCOMPARE(view.calls, QStringList({"timer off", "pointer", "hide", "main"}));
        view.calls.clear();
        // Once the main window has been shown the sequence is over, and a late tick, activation or
        // end of reveal must not start it again.
        title.timerTicked();
        title.Form_Activate();
        title.revealFinished();
        QVERIFY(view.calls.isEmpty());
    }

    void aRevealShorterThanATickHoldsFourFullTicks()
    {
        RecordingTitleView view;
        TitleSequence title(view);
        title.Form_Load();
        title.Form_Activate();
        title.timerTicked();
        view.calls.clear();
        title.revealFinished();
        QCOMPARE(view.calls, QStringList({"prepare"}));
        // No tick fell due during this reveal, so the hold starts from 0 and needs four more
        // ticks, not three.
        QCOMPARE(title.holdTicks(), qint16(0));
        for (int tick = 1; tick <= 3; ++tick)
            title.timerTicked();
        QCOMPARE(view.calls, QStringList({"prepare"}));
        title.timerTicked();
        QCOMPARE(view.calls.last(), QStringLiteral("main"));
    }
};

QTEST_GUILESS_MAIN(TransitionTest)
#include "tst_transition.moc"
