// The factor and the place of a magnified board for the window sizes a classroom meets.
#include "presentation/BoardScale.h"

#include <QTest>

namespace {
const QSize Designed(601, 353); // the main window's client area
}

class BoardScaleTest : public QObject
{
    Q_OBJECT

private slots:
    void fitsAndCentres_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QRect>("board");
        QTest::newRow("designed size") << Designed << 1.0 << QRect(0, 0, 601, 353);
        // The height limits a wide screen: the board is centred across, with the pattern at both sides.
        QTest::newRow("full screen 1920 x 1080 under a menu bar")
            << QSize(1920, 1059) << 3.0 << QRect(58, 0, 1803, 1059);
        QTest::newRow("wider") << QSize(1202, 400) << 400.0 / 353 << QRect(260, 0, 681, 400);
        QTest::newRow("taller") << QSize(601, 900) << 1.0 << QRect(0, 273, 601, 353);
        QTest::newRow("twice, a little taller") << QSize(1202, 720) << 2.0 << QRect(0, 7, 1202, 706);
        QTest::newRow("4K") << QSize(3840, 2139) << 2139.0 / 353 << QRect(99, 0, 3642, 2139);
        // Smaller than designed: never shrunk, shown from the top left and cut off at the edges.
        QTest::newRow("smaller than designed") << QSize(400, 300) << 1.0 << QRect(0, 0, 601, 353);
        QTest::newRow("narrower, taller") << QSize(500, 800) << 1.0 << QRect(0, 223, 601, 353);
    }

    void fitsAndCentres()
    {
        QFETCH(QSize, available);
        QFETCH(double, factor);
        QFETCH(QRect, board);
        const BoardScale scale = BoardScale::fit(Designed, available);
        QCOMPARE(scale.factor, factor);
        QCOMPARE(scale.board, board);
        // One factor both ways: the form keeps its proportions within a pixel.
        QVERIFY(qAbs(scale.board.width() * Designed.height() - scale.board.height() * Designed.width())
                <= Designed.width());
    }

    void lengthsRoundToTheNearestPixel()
    {
        const BoardScale scale = BoardScale::fit(Designed, QSize(1803, 1059));
        QCOMPARE(scale.pixels(41), 123);
        QCOMPARE(scale.pixels(25.5), 77); // 76.5 away from zero
        QCOMPARE(BoardScale::fit(Designed, Designed).pixels(41), 41);
    }
};

QTEST_GUILESS_MAIN(BoardScaleTest)
#include "tst_board_scale.moc"
