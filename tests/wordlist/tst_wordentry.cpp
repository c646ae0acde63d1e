/*
 * Checks the fixed 133-byte record in which a word list keeps an entry: 11 bytes of word, 120 of
 * definition and a two-byte deleted flag. The tests start with counting records from a list's
 * length and with rounding, go on to cutting, padding and reading back records, fragments
 * included, and end with the Windows-1252 conversion of the text. Several spell out the expected
 * bytes, so a changed layout fails here even if writer and reader still agree with each other. No
 * test leaves state for another.
 */
#include "support/ListFixture.h"
#include "base/Nearest.h"
#include "base/Windows1252.h"
#include "wordlist/WordEntry.h"

#include <QtTest>

// Qt Test runs each private slot as a test. One that has a twin ending in _data runs once for each
// row the twin adds, and QFETCH takes the row's values by column name, so names and types must
// match those given to addColumn.
class TestWordEntry : public QObject
{
    Q_OBJECT
private slots:
    // The expected count is the length over 133, rounded to nearest: 66 / 133 is 0.496 and gives
    // 0, 67 / 133 is 0.504 and gives 1. As 133 is odd, no whole length falls exactly on a half.
    void countsRecordsToNearest_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<qint64>("count");
        // The casts are needed: a row value must have exactly its column's type, and a plain 0
        // would be an int.
        QTest::newRow("empty") << qint64(0) << qint64(0);
        QTest::newRow("short fragment only") << qint64(66) << qint64(0);
        QTest::newRow("long fragment only") << qint64(67) << qint64(1);
        QTest::newRow("one record") << qint64(133) << qint64(1);
        QTest::newRow("one and a short fragment") << qint64(199) << qint64(1);
        QTest::newRow("one and a long fragment") << qint64(200) << qint64(2);
        QTest::newRow("two records") << qint64(266) << qint64(2);
        QTest::newRow("largest list") << qint64(32767) * 133 << qint64(32767);
    }
    void countsRecordsToNearest()
    {
        QFETCH(qint64, length);
        QFETCH(qint64, count);
        QCOMPARE(recordCountOfLength(length), count);
    }

    // A tie goes to the even neighbour, so 1.5 and 2.5 both give 2. Rounding halves away from zero
    // would turn 2.5 into 3 and -0.5 into -1.
    void roundsHalvesToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-1.5") << -1.5 << -2;
        QTest::newRow("2.4999") << 2.4999 << 2;
        QTest::newRow("top of range") << 32767.4 << 32767;
    }
    void roundsHalvesToEven()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(int(*nearestInt16(value)), expected);
    }

    void refusesOutOfRangeConversions()
    {
        // The tie at 32767.5 goes to the even 32768, one past the largest 16-bit value, and
        // -32768.6 goes to -32769, one below the smallest. These must give no value rather than a
        // wrapped one.
        QVERIFY(!nearestInt16(32767.5));
        QVERIFY(!nearestInt16(-32768.6));
        QVERIFY(!nearestInt16(std::nan("")));
    }

    // Stored is the field as it lies in the record, always 11 bytes; shown is what a reader gets
    // back. The two differ by the outer spaces, so padding and typed leading spaces both vanish
    // from the shown text.
    void cutsAndPadsFields_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("three letters") << "cat" << QByteArray("cat        ") << "cat";
        QTest::newRow("thirteen characters") << "hippopotamus!" << QByteArray("hippopotamu") << "hippopotamu";
        QTest::newRow("leading spaces kept on disk") << "  ox" << QByteArray("  ox       ") << "ox";
        QTest::newRow("inner space") << "ice cream" << QByteArray("ice cream  ") << "ice cream";
        QTest::newRow("empty") << "" << QByteArray(11, ' ') << "";
    }
    void cutsAndPadsFields()
    {
        QFETCH(QString, word);
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        WordEntry entry;
        QVERIFY(entry.setText(word, QString()));
        QCOMPARE(entry.Word, stored);
        // An empty definition is stored as 120 spaces, not as an empty field, since the record's
        // later offsets depend on the full width.
        QCOMPARE(entry.Definition, QByteArray(120, ' '));
        QCOMPARE(entry.wordText(), shown);
        QCOMPARE(entry.definitionText(), QString());
    }

    void definitionIsCutAt120()
    {
        WordEntry entry;
        QVERIFY(entry.setText(QStringLiteral("w"), QString(130, QLatin1Char('d'))));
        QCOMPARE(entry.Definition.size(), 120);
        QCOMPARE(entry.definitionText(), QString(120, QLatin1Char('d')));
    }

    void recordLayoutIsExact()
    {
        const QByteArray live = record(QStringLiteral("cat"), QStringLiteral("A pet."));
        QCOMPARE(live.size(), 133);
        QCOMPARE(live.left(11), QByteArray("cat        "));
        QCOMPARE(live.mid(11, 6), QByteArray("A pet."));
        // The flag follows at 11 + 120 = 131. The explicit length matters: built from the literal
        // alone, the array would stop at the first zero byte and be empty.
        QCOMPARE(live.mid(131), QByteArray("\x00\x00", 2));
        QCOMPARE(deletedRecord(QStringLiteral("cat")).mid(131), QByteArray("\xFF\xFF", 2));
        // A deleted record keeps its text.
        QCOMPARE(deletedRecord(QStringLiteral("cat")).left(11), QByteArray("cat        "));
    }

    // The flag is a 16-bit number, low byte first: FE FF is -2 and FF 00 is 255. Both are live, so
    // testing only one byte for FF, or testing for nonzero, would fail a row.
    void onlyMinusOneIsDeleted_data()
    {
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<bool>("live");
        QTest::newRow("0") << QByteArray("\x00\x00", 2) << true;
        QTest::newRow("-1") << QByteArray("\xFF\xFF", 2) << false;
        QTest::newRow("1") << QByteArray("\x01\x00", 2) << true;
        QTest::newRow("-2") << QByteArray("\xFE\xFF", 2) << true;
        QTest::newRow("big-endian -1 half") << QByteArray("\xFF\x00", 2) << true;
    }
    void onlyMinusOneIsDeleted()
    {
        QFETCH(QByteArray, flag);
        QFETCH(bool, live);
        // Keeps the 131 bytes of text and puts the row's flag in place of the record's own.
        const QByteArray bytes = record(QStringLiteral("x")).left(131) + flag;
        QCOMPARE(WordEntry::fromRecord(bytes.constData(), 133).isLive(), live);
        QCOMPARE(WordEntry::isLiveRecord(bytes.constData()), live); // the same rule on the bytes in place
    }

    // Every record once, in order, whole: a fragment that counts padded as a reader sees it, a short one left out.
    void forEachRecordWalksWholeRecords_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("visited");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("two records") << 266 << 2;
        QTest::newRow("a 66-byte fragment is ignored") << 199 << 1;
        QTest::newRow("a 67-byte fragment counts") << 200 << 2;
    }
    void forEachRecordWalksWholeRecords()
    {
        QFETCH(int, length);
        QFETCH(int, visited);
        // The whole list is 266 bytes. Cut to 199 it leaves 66 bytes of the second record, cut to
        // 200 it leaves 67.
        const QByteArray list = (record(QStringLiteral("one"), QStringLiteral("first")) + record(QStringLiteral("two"))).left(length);
        QList<qint64> numbers;
        QByteArrayList seen;
        forEachRecord(list, [&](qint64 n, const char *bytes) {
            numbers << n;
            // Copied during the visit, so the comparisons below don't depend on how long the
            // pointer stays valid.
            seen << QByteArray(bytes, WordEntry::RecordSize);
        });
        QCOMPARE(numbers.size(), visited);
        for (int i = 0; i < visited; ++i) {
            // Record numbers start at 1, not 0.
            QCOMPARE(numbers[i], qint64(i + 1));
            QCOMPARE(seen[i], WordEntry::fromListBytes(list, i + 1).toRecord());
        }
        // The 67 bytes left, 64 spaces and 2 flag bytes make up 133 again.
        if (length == 200)
            QCOMPARE(seen[1], list.mid(133) + QByteArray(64, ' ') + QByteArray(2, '\0')); // spaces, then a live flag
    }

    void fragmentReadsAsSpacesAndLive()
    {
        // 67 bytes hold the word and the first 56 bytes of the definition, enough for all of "A
        // fruit."; the flag is cut off.
        const QByteArray bytes = record(QStringLiteral("apple"), QStringLiteral("A fruit.")).left(67);
        const WordEntry entry = WordEntry::fromRecord(bytes.constData(), bytes.size());
        QCOMPARE(entry.wordText(), QStringLiteral("apple"));
        QCOMPARE(entry.definitionText(), QStringLiteral("A fruit."));
        QVERIFY(entry.isLive());
        QCOMPARE(entry.toRecord().size(), 133);
    }

    void everyByteSurvivesARoundTrip()
    {
        // Windows-1252 assigns no character to 81, 8D, 8F, 90 and 9D, yet these must come back
        // too, or reading and saving a list would change its bytes.
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        QByteArray back;
        QVERIFY(Windows1252::encode(Windows1252::decode(all), &back));
        QCOMPARE(back, all);
    }

    void mapsTheHighRangeOfTheCodePage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("euro") << QStringLiteral("\u20AC") << QByteArray("\x80");
        QTest::newRow("curly quotes") << QStringLiteral("\u2018\u2019\u201C\u201D") << QByteArray("\x91\x92\x93\x94");
        // The literal is split because a hex escape takes in every hex digit after it, and the "a"
        // of "ata" is one.
        QTest::newRow("accents") << QStringLiteral("caf\u00E9 pi\u00F1ata") << QByteArray("caf\xE9 pi\xF1" "ata");
        QTest::newRow("oe and Y diaeresis") << QStringLiteral("\u0153\u0178") << QByteArray("\x9C\x9F");
    }
    void mapsTheHighRangeOfTheCodePage()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QByteArray encoded;
        QVERIFY(Windows1252::encode(text, &encoded));
        QCOMPARE(encoded, bytes);
        QCOMPARE(Windows1252::decode(bytes), text);
    }

    void refusesCharactersItCannotStore()
    {
        const QString text = QStringLiteral("\u0142\u00F3d\u017A"); // Polish: ł has no byte in the code page
        // The result is the position of the first character that has no byte, here the very first.
        QCOMPARE(Windows1252::firstUnencodable(text), 0);
        // A refused conversion must leave the caller's buffer as it was, not half filled.
        QByteArray untouched("keep");
        QVERIFY(!Windows1252::encode(text, &untouched));
        QCOMPARE(untouched, QByteArray("keep"));

        WordEntry entry;
        QVERIFY(entry.setText(QStringLiteral("ok"), QStringLiteral("fine")));
        // The definition set before must survive the refusal.
        QVERIFY(!entry.setText(QStringLiteral("ok"), QStringLiteral("smile \U0001F600")));
        QCOMPARE(entry.definitionText(), QStringLiteral("fine"));
    }
};

// Runs without an application object. The moc file has to be included below because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestWordEntry)
#include "tst_wordentry.moc"
