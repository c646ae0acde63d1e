/*
 * Runs parseNumberText over two tables: texts that must read as a given double, and texts that
 * must give no value. Qt Test calls each test slot once for every row its _data partner adds, so a
 * new case needs only a new row. No widget is involved, so it runs without a display.
 */
#include "game/NumberText.h"

#include <QtTest>
#include <limits>

// The numbers the When Shown box takes, and the texts it refuses.
class NumberTextTest : public QObject
{
    Q_OBJECT

private slots:
    void numbers_data();
    void numbers();
    void notNumbers_data();
    void notNumbers();
};

void NumberTextTest::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    const double infinity = std::numeric_limits<double>::infinity();
    // Thirty digits overflow even a 64-bit integer, which holds about nineteen.
    const QString manyNines(30, QLatin1Char('9'));
    QTest::newRow("whole") << "3" << 3.0;
    QTest::newRow("spaces around") << " 3 " << 3.0;
    QTest::newRow("tabs around") << "\t3\t" << 3.0;
    QTest::newRow("fraction") << "2.5" << 2.5;
    QTest::newRow("point first") << ".49" << 0.49;
    QTest::newRow("sign and trailing point") << "+7." << 7.0;
    QTest::newRow("negative") << "-3" << -3.0;
    QTest::newRow("exponent") << "1e1" << 10.0;
    QTest::newRow("capital exponent, negative") << "25E-1" << 2.5;
    QTest::newRow("fraction and signed exponent") << "1.5e+2" << 150.0;
    QTest::newRow("beyond a double") << "1E99999" << infinity;
    QTest::newRow("beyond a double, negative") << "-1E99999" << -infinity;
    QTest::newRow("below a double") << "1e-99999" << 0.0;
    // An exponent too long for any integer still reads as the extreme it means.
    QTest::newRow("exponent of 30 digits") << "1e" + manyNines << infinity;
    QTest::newRow("negative exponent of 30 digits") << "1e-" + manyNines << 0.0;
    // 400 zeros and then a 1 make 1e-401, which times 1e401 is exactly 1, though neither factor
    // fits in a double by itself.
    QTest::newRow("many fraction digits") << "0." + QString(400, QLatin1Char('0')) + "1e401" << 1.0;
}

void NumberTextTest::numbers()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const std::optional<double> read = parseNumberText(text);
    // A failed QVERIFY returns from the slot, so the empty optional is not dereferenced below.
    QVERIFY(read);
    // The comparison of doubles is relative, so a row expecting 0.0 passes only on an exact zero.
    QCOMPARE(*read, value);
}

void NumberTextTest::notNumbers_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty, as a cancelled box gives") << "";
    QTest::newRow("only spaces") << "   ";
    QTest::newRow("text") << "abc";
    QTest::newRow("number then text") << "3x";
    QTest::newRow("two numbers") << "3 4";
    QTest::newRow("point alone") << ".";
    QTest::newRow("sign alone") << "-";
    QTest::newRow("two signs") << "+-1";
    QTest::newRow("exponent without digits") << "1e";
    QTest::newRow("exponent with only a sign") << "1e+";
    QTest::newRow("exponent without a number") << "e5";
    QTest::newRow("decimal comma") << "1,5";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("hexadecimal") << "0x10";
}

void NumberTextTest::notNumbers()
{
    QFETCH(QString, text);
    // Tests for a missing value, not for zero: "0x10" read as 0 would fail here.
    QVERIFY(!parseNumberText(text));
}

QTEST_GUILESS_MAIN(NumberTextTest)
#include "tst_number_text.moc"
