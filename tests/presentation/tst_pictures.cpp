// The pictures shipped as resources: each one is there and has the size its window lays out.
#include <QImage>
#include <QTest>

// Loads pictures by resource path through QImage and checks the decoded size, then compares the
// four corner pixels of two of them with the colour they must blend into. A slot ending in _data
// fills the table from which QtTest runs the slot of the same name once per row, so the column
// names in the two must agree.
class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void loadsAtItsSize_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("program icon") << ":/pictures/hangman.png" << QSize(32, 32);
        QTest::newRow("small program icon") << ":/pictures/hangman16.png" << QSize(16, 16);
        QTest::newRow("notepad icon") << ":/pictures/notepad.png" << QSize(32, 32);
        QTest::newRow("small notepad icon") << ":/pictures/notepad16.png" << QSize(16, 16);
        QTest::newRow("background tile") << ":/pictures/tile.png" << QSize(50, 49);
        QTest::newRow("desert landscape") << ":/pictures/landscape.png" << QSize(159, 246);
        QTest::newRow("thumbs-up") << ":/pictures/thumbsup.png" << QSize(164, 223);
        QTest::newRow("sorry face") << ":/pictures/face.png" << QSize(32, 32);
    }

    void loadsAtItsSize()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage image(path);
        // A path that is absent or cannot be decoded gives a null image; the message then names
        // the path.
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), size);
    }

    // Both stand on a window without a frame of their own, so their edges must
    // disappear into what lies behind them.
    void cornersMatchTheWindow_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QColor>("corner");
        QTest::newRow("thumbs-up on light grey") << ":/pictures/thumbsup.png" << QColor(0xC0, 0xC0, 0xC0);
        // The whole rgba value is compared, and Qt::transparent is black with alpha 0.
        QTest::newRow("face on transparency") << ":/pictures/face.png" << QColor(Qt::transparent);
    }

    void cornersMatchTheWindow()
    {
        QFETCH(QString, path);
        QFETCH(QColor, corner);
        const QImage image(path);
        QVERIFY(!image.isNull());
        // Pixels count from 0, so a picture of 164 by 223 has its last corner at (163, 222).
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        for (const QPoint &p : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            QCOMPARE(image.pixelColor(p).rgba(), corner.rgba());
    }
};

QTEST_GUILESS_MAIN(PicturesTest)
#include "tst_pictures.moc"
