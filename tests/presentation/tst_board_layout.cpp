// The alphabet's keys for any number of letters: on the panel, in the classic key's shape, none over
// another or over the Show Hint button, as large as the number allows.
#include "presentation/forms/BoardLayout.h"
#include "presentation/forms/FormDefinitions.h"

#include <QRect>
#include <QTest>

namespace {
QRect rectOf(const TwipsRect &r)
{
    return QRect(r.left, r.top, r.width, r.height);
}
} // namespace

class BoardLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void keysForAnyCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("largestWidth"); // the key's width as a share of the classic one
        QTest::addColumn<bool>("hintClear");
        QTest::newRow("one") << 1 << 1.0 << true;
        QTest::newRow("three") << 3 << 1.0 << true;
        QTest::newRow("Greek") << 24 << 1.0 << true;
        QTest::newRow("as many as the classic board") << 26 << 1.0 << true;
        QTest::newRow("Spanish") << 27 << 0.87 << true;
        QTest::newRow("Russian") << 33 << 0.77 << true;
        QTest::newRow("Polish") << 35 << 0.79 << true;
        QTest::newRow("Hindi") << 50 << 0.65 << true;
        QTest::newRow("eighty") << 80 << 0.56 << true;
        // Past any alphabet's size the keys still fit, the button no longer beside them.
        QTest::newRow("a hundred and twenty") << 120 << 0.3 << false;
    }
    void keysForAnyCount()
    {
        QFETCH(int, count);
        QFETCH(double, largestWidth);
        QFETCH(bool, hintClear);
        const BoardLayout::Alphabet layout = BoardLayout::alphabetOf(count);
        QCOMPARE(int(layout.keys.size()), count);
        const auto &controls = hangmanForm().controls;
        const auto row = [&](const QString &name) {
            return *std::find_if(controls.begin(), controls.end(), [&](const ControlDefinition &c) { return c.objectName() == name; });
        };
        const QRect panel = rectOf(row(QStringLiteral("SSPanel2")).geometry);
        const TwipsRect classic = row(QStringLiteral("Label1_0")).geometry;
        const QRect hint = rectOf(layout.hintButton.geometry);
        QVERIFY(panel.contains(hint));
        for (int i = 0; i < count; ++i) {
            const ControlDefinition &key = layout.keys[size_t(i)];
            QCOMPARE(key.objectName(), QStringLiteral("Label1_%1").arg(i));
            const QRect place = rectOf(key.geometry).translated(panel.topLeft());
            QVERIFY2(panel.contains(place), qPrintable(QString::number(i)));
            QVERIFY2(!hintClear || !place.intersects(hint), qPrintable(QString::number(i)));
            QVERIFY(key.geometry.width >= int(classic.width * largestWidth) - 1);
            QVERIFY(qAbs(key.geometry.width * classic.height - key.geometry.height * classic.width) < 2 * classic.width);
            if (i > 0)
                QVERIFY(!rectOf(layout.keys[size_t(i - 1)].geometry).intersects(rectOf(key.geometry)));
        }
    }
};

QTEST_MAIN(BoardLayoutTest)
#include "tst_board_layout.moc"
