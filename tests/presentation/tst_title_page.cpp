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
        const qint64 start = scripted.now();
        title.show();
        QVERIFY(QTest::qWaitForWindowExposed(&title));
        QVERIFY(title.timerRunning());
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

        // Clicks, keys and the close command change nothing.
        QTest::mouseClick(&title, Qt::LeftButton);
        QTest::keyClick(&title, Qt::Key_Escape);
        QTest::keyClick(&title, Qt::Key_Return);
        title.close();
        QVERIFY(title.isVisible());
        scripted.advance(999);
        QCOMPARE(title.sequence().titleState(), qint16(0));
        QVERIFY(!title.sequence().revealing());

        // The first tick, a second in: 15 steps of 100 ms, each shown as it is drawn.
        const QImage maker = title.surface();
        const QImage product =
            QImage(Pictures::ProductBanner).copy(0, 0, 415, 132).convertToFormat(QImage::Format_RGB32);
        scripted.advance(1);
        QVERIFY(title.sequence().revealing());
        scripted.advance(150); // two steps: two columns of every stripe
        for (int x : {0, 1, 15, 16, 405, 406})
            QCOMPARE(title.surface().pixel(x, 60), product.pixel(x, 60));
        for (int x : {2, 14, 17, 407})
            QCOMPARE(title.surface().pixel(x, 60), maker.pixel(x, 60));
        QTest::mouseClick(&title, Qt::LeftButton); // nothing during the reveal either
        scripted.advance(1349);
        QVERIFY(title.sequence().revealing());
        QCOMPARE(prepared, 0);
        scripted.advance(1);
        QVERIFY(!title.sequence().revealing());
        QCOMPARE(title.surface(), product);
        QVERIFY(title.productBanner()->isVisible()); // and repaints itself when uncovered
        QCOMPARE(prepared, 1);

        // The hold: four ticks, the first at once for the tick the reveal outlasted (at 2 s), the
        // others on the timer's own beat.
        QCOMPARE(title.sequence().holdTicks(), qint16(1));
        scripted.advance(499);
        QCOMPARE(title.sequence().holdTicks(), qint16(1));
        scripted.advance(1);
        QCOMPARE(title.sequence().holdTicks(), qint16(2));
        scripted.advance(1999);
        QCOMPARE(title.sequence().holdTicks(), qint16(3));
        QCOMPARE(shown, 0);
        QVERIFY(title.isVisible());
        scripted.advance(1);
        QCOMPARE(scripted.now() - start, qint64(5000));
        QCOMPARE(shown, 1);
        QVERIFY(!title.isVisible());
        QVERIFY(title.surface().isNull()); // its pictures are let go
        QVERIFY(!title.timerRunning());
        QVERIFY(!QApplication::overrideCursor());
        scripted.advance(5000);
        QCOMPARE(shown, 1);
    }
};

QTEST_MAIN(TitlePageTest)
#include "tst_title_page.moc"
