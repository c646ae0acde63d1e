/*
 * Draws the same text twice, once with QPainter's own drawText and once through the sheet's text
 * code, and compares the two pictures dot for dot. Both images come from one helper, so they share
 * size, resolution and a white ground, and a difference can come only from the drawing. The
 * wrapped texts go through SheetTexts, which first takes a text and gives its height and later
 * draws it by index; single lines go through drawLineIn. The data rows pick texts where line
 * breaking, clipping or shaping could make the two ways part.
 */
#include "editors/paper/SheetText.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {
// Both ways of drawing must be given this same font. Its size is in points, so the dots it covers
// follow from the image's resolution.
QFont sheetFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(13);
    return font;
}

// A page's worth of paper at the printer's resolution, white.
QImage paper()
{
    // 11811 dots a metre is 300 to the inch (11811 × 0.0254 = 300), so the image is 3 inches wide.
    // The widest case, 800 from a left edge of 7.3, ends at 807.3 and stays on it.
    QImage image(900, 400, QImage::Format_RGB32);
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    image.fill(Qt::white);
    return image;
}
} // namespace

// A sheet's texts drawn from their kept lines must look exactly as the word-wrapped box they stand for.
class SheetTextTest : public QObject
{
    Q_OBJECT
private slots:
    void drawnAsTheBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("box");
        QTest::newRow("one line") << "A short clue." << 800.0 << false;
        QTest::newRow("wrapped at spaces") << "A definition that runs on for a while, long enough to fill the line and more than one line of it."
                                           << 500.0 << false;
        QTest::newRow("wrapped after a hyphen") << "ice-cream-and-jelly-and-custard-and-more" << 300.0 << false;
        QTest::newRow("trailing and leading spaces") << "   jumping jack    jumping jack   " << 250.0 << false;
        QTest::newRow("accents") << "Größe, Übermaß, façade; naïve coöperate jalapeño" << 400.0 << false;
        QTest::newRow("a word wider than the box") << "Supercalifragilisticexpialidocious and more" << 200.0 << true;
        QTest::newRow("right to left") << "שָׁלוֹם עליכם וגם עוד מילים" << 300.0 << true;
        QTest::newRow("soft hyphen") << QStringLiteral("hyphen\u00adated words that wrap") << 150.0 << true;
        QTest::newRow("its own line break") << "two\nlines" << 800.0 << true;
        QTest::newRow("tab") << "a\tb" << 800.0 << true;
        QTest::newRow("empty") << "" << 800.0 << true;
    }
    // The box column says whether SheetTexts is to keep the text as a whole box instead of as
    // lines of its own. That is expected where splitting at spaces and hyphens is not enough: a
    // word too wide, right-to-left text, a soft hyphen, a line break, a tab, or no text.
    void drawnAsTheBox()
    {
        QFETCH(QString, text);
        QFETCH(double, width);
        QFETCH(bool, box);
        QImage expected = paper();
        QImage drawn = paper();
        const QFont font = sheetFont();
        // Measured on one image but used for drawing on the other, which holds because both have
        // the same resolution.
        const SheetFont sheet(font, expected);
        const QFontMetricsF &metrics = sheet.metrics;
        // The corner lies between dots on purpose: a line placed with other rounding than
        // drawText's would shift and fail the comparison.
        const QRectF rect(7.3, 11.6, width, 380);

        QPainter painter(&expected);
        painter.setFont(font);
        painter.drawText(rect, Qt::TextWordWrap, text);
        painter.end();

        SheetTexts texts(drawn);
        const int index = 0;
        // The text must be added before it is drawn; the first one added has index 0.
        const double height = texts.add(text, sheet, width);
        QCOMPARE(texts.isBox(index), box);
        // An empty text is measured as one space, and the height is at least one line's spacing,
        // so an empty entry still takes up a line.
        const QRectF bounds = metrics.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, text.isEmpty() ? QStringLiteral(" ") : text);
        QCOMPARE(height, std::max(metrics.lineSpacing(), bounds.height()));
        painter.begin(&drawn);
        painter.setFont(font);
        texts.draw(painter, index, text, sheet, rect);
        painter.end();
        QVERIFY(drawn == expected);
    }

    void lineInBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flags");
        QTest::newRow("at the bottom") << "32767." << int(Qt::AlignLeft | Qt::AlignBottom);
        QTest::newRow("centred up and down") << "12. jig" << int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
        QTest::newRow("too wide, clipped") << "12. WWWWWWWWWWWWWWWWWWWWWW" << int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
        QTest::newRow("beyond Latin-1") << "7. κόσμος" << int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
    }
    void lineInBox()
    {
        QFETCH(QString, text);
        QFETCH(int, flags);
        QImage expected = paper();
        QImage drawn = paper();
        const QFont font = sheetFont();
        const SheetFont sheet(font, expected);
        // At 300 dots to the inch 13 points are about 54 dots, so one line fits the height of
        // 77.9, while the row of Ws runs past the width of 420 and must be cut where drawText cuts
        // it.
        const QRectF rect(20.4, 30.7, 420, 77.9);
        QPainter painter(&expected);
        painter.setFont(font);
        painter.drawText(rect, flags, text);
        painter.end();
        painter.begin(&drawn);
        painter.setFont(font);
        // The text's width bound is worked out by the caller and handed in, so it must come from
        // the same font and the same text as the drawing.
        drawLineIn(painter, sheet, rect, flags, text, sheet.widthBound(text));
        painter.end();
        QVERIFY(drawn == expected);
    }
};

QTEST_MAIN(SheetTextTest)
#include "tst_sheet_text.moc"
