// The title page window: its frame, the reveal drawn onto its surface, the hold and the hand-over,
// driven tick by tick with the scripted clock.
#include "presentation/forms/FormDefinition.h"
#include "presentation/ui/TitlePage.h"
#include "support/ScriptedPlatform.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

class TitlePageTest : public QObject
{
    Q_OBJECT

private slots:
    void theWindowIsABorderlessPicture()
    {
        ScriptedPlatform scripted;
        TitlePage title(scripted.platform().clock);
        QCOMPARE(title.windowTitle(), QStringLiteral("Title"));
        QVERIFY(title.windowFlags().testFlag(Qt::FramelessWindowHint));
        // A splash screen, kept out of task bars.
        QCOMPARE(title.windowType(), Qt::SplashScreen);
        QCOMPARE(title.geometry(), QRect(87, 135, 415, 132));
        QCOMPARE(title.productBanner()->geometry(), QRect(0, 0, 415, 134));
        QVERIFY(title.productBanner()->isHidden());
        QCOMPARE(QAccessible::queryAccessibleInterface(&title)->text(QAccessible::Description),
                 QStringLiteral("Larkspur presents Wendle Hangman"));
        QCOMPARE(title.surface().copy(0, 0, 415, 132), QImage(Pictures::MakerBanner).copy(0, 0, 415, 132).convertToFormat(QImage::Format_RGB32));
    }

    void theSequenceRevealsHoldsAndHandsOver()
    {
        ScriptedPlatform scripted;
        TitlePage title(scripted.platform().clock);
        int prepared = 0;
        int shown = 0;
        title.setPrepareMainWindow([&] { ++prepared; });
        title.setShowMainWindow([&] { ++shown; });
        title.show();
        QVERIFY(QTest::qWaitForWindowExposed(&title));
        QVERIFY(title.timer().isActive());
        QCOMPARE(title.timer().interval(), 1000);
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        title.timer().stop(); // from here the test is the timer

        // Clicks, keys and the close command change nothing.
        QTest::mouseClick(&title, Qt::LeftButton);
        QTest::keyClick(&title, Qt::Key_Escape);
        QTest::keyClick(&title, Qt::Key_Return);
        title.close();
        QVERIFY(title.isVisible());
        QCOMPARE(title.sequence().TitleState, qint16(0));

        const qint64 before = scripted.now();
        title.sequence().timerTicked();
        QVERIFY(scripted.now() - before >= 1500); // 15 steps of 100 ms
        const QImage product =
            QImage(Pictures::ProductBanner).copy(0, 0, 415, 132).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(title.surface(), product);
        QVERIFY(title.productBanner()->isVisible()); // and repaints itself when uncovered
        QCOMPARE(prepared, 1);

        for (int tick = 1; tick <= 3; ++tick) {
            title.sequence().timerTicked();
            QCOMPARE(shown, 0);
            QVERIFY(title.isVisible());
        }
        title.sequence().timerTicked();
        QCOMPARE(shown, 1);
        QVERIFY(!title.isVisible());
        QVERIFY(title.surface().isNull()); // its pictures are let go
        QVERIFY(!title.timer().isActive());
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(TitlePageTest)
#include "tst_title_page.moc"
