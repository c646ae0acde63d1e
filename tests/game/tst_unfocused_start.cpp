// The first game where the desktop gives the main window no focus (a Wayland compositor need not): its
// showing is its first activation.
#include "support/EventSwallower.h"
#include "support/WindowFixture.h"

#include <QTest>

// The test runs once for each way the program can get its list, since both must reach a first game
// without a focus event.
class UnfocusedStartTest : public QObject
{
    Q_OBJECT
private slots:
    void theFirstActivationComesWithTheShowing_data()
    {
        QTest::addColumn<bool>("remembered");
        QTest::newRow("a remembered list") << true;
        QTest::newRow("a first run: a list chosen in Welcome") << false;
    }
    void theFirstActivationComesWithTheShowing()
    {
        QFETCH(bool, remembered);
        WindowFixture f;
        f.writeList(QStringLiteral("LIST.DAT"), {{"apple", "A fruit."}, {"pear", "Another fruit."}});
        bool welcomed = false;
        if (remembered) {
            f.remember(QStringLiteral("Files"), QStringLiteral("Words"), f.listPath());
        } else {
            f.scripted.answerOpenFile(f.listPath());
            // The answer is set up before start(), because a modal dialog runs its own event loop
            // and would otherwise wait for a user.
            f.answerModal(QStringLiteral("Welcome"), QStringLiteral("Command1"), [&](QWidget *welcome) {
                welcomed = true;
                welcome->findChild<QAbstractButton *>(QStringLiteral("Option2"))->click();
            });
        }
        f.queueRecord(2, 2);
        f.program = std::make_unique<Program>(f.scripted.platform(), *f.settings, f.dir.path());
        // The filter needs the program's window, so it comes after the Program, but it must be
        // installed before start() or the first activation could slip past it.
        EventSwallower noFocus(&f.window(), QEvent::WindowActivate);
        qApp->installEventFilter(&noFocus);
        f.program->start();
        QVERIFY(QTest::qWaitFor([&] { return f.game().inProgress(); }, 5000));
        QCOMPARE(f.game().currentWord(), QStringLiteral("pear"));
        QCOMPARE(welcomed, !remembered);
        // Proves that the desktop did send an activation and the filter held it back; with a count
        // of 0 the game would have started under ordinary conditions.
        QVERIFY(noFocus.swallowed > 0);

        // Focused at last, it starts no second game.
        qApp->removeEventFilter(&noFocus);
        // This record differs from the first, so a second game would show by a word other than
        // "pear".
        f.queueRecord(1, 2);
        f.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window()));
        WindowFixture::settle();
        QCOMPARE(f.game().currentWord(), QStringLiteral("pear"));
    }
};

QTEST_MAIN(UnfocusedStartTest)
#include "tst_unfocused_start.moc"
