/*
 * Checks the sorted index of a list's words: its order, the row an insertion reports and the
 * lookup of a word. The tests on the index build it from a few words through one helper, which
 * numbers them as records in the order given, so a row and a record number can be told apart.
 */
#include "wordlist/WordIndex.h"
#include "wordlist/WordOrder.h"

#include <QtTest>

class TestWordIndex : public QObject
{
    Q_OBJECT
private:
    // The caller owns the result and puts it in a unique_ptr. The C locale is passed so that the
    // order does not follow the locale of the machine running the test.
    static WordIndex *indexOf(const QStringList &words)
    {
        auto *index = new WordIndex;
        std::vector<WordIndex::Item> items;
        qint16 n = 1;
        for (const QString &w : words)
            items.push_back({w, n++});
        index->assign(std::move(items), QLocale::c());
        return index;
    }

private slots:
    void sortsWithoutRegardToCase()
    {
        std::unique_ptr<WordIndex> index(indexOf({"pear", "Banana", "apple", "Apple", "cherry"}));
        QStringList order;
        for (const auto &item : index->items())
            order << item.text;
        QCOMPARE(order, QStringList({"Apple", "apple", "Banana", "cherry", "pear"}));
        // "Apple" was given fourth, so row 0 must carry record number 4: sorting moves the numbers
        // along with their words.
        QCOMPARE(index->data(index->index(0), WordIndex::RecordNumberRole).toInt(), 4);
    }

    void insertReportsWhereTheItemWent()
    {
        std::unique_ptr<WordIndex> index(indexOf({"bat", "dog"}));
        // Each row counts the insertions before it: "Cat" goes between "bat" and "dog", "ant"
        // moves all three down, and "zebra" lands after four items.
        QCOMPARE(index->insert(QStringLiteral("Cat"), 7), 1);
        QCOMPARE(index->insert(QStringLiteral("ant"), 8), 0);
        QCOMPARE(index->insert(QStringLiteral("zebra"), 9), 4);
        QCOMPARE(index->at(1).text, QStringLiteral("bat"));
    }

    void findsWholeWordsOnly_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("row");
        QTest::newRow("first") << "apple" << 0;
        QTest::newRow("last") << "zebra" << 6;
        QTest::newRow("middle") << "lion" << 3;
        QTest::newRow("other case") << "LION" << 3;
        QTest::newRow("trimmed") << "  kite " << 2;
        QTest::newRow("prefix is no match") << "lio" << -1;
        QTest::newRow("absent") << "moose" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void findsWholeWordsOnly()
    {
        QFETCH(QString, word);
        QFETCH(int, row);
        // Seven words give a first, a middle and a last row, the places where a search by halves
        // tends to slip.
        std::unique_ptr<WordIndex> index(indexOf({"apple", "bee", "kite", "lion", "mouse", "owl", "zebra"}));
        QCOMPARE(index->FindWordInList(word), row);
    }

    void findsInTinyLists()
    {
        std::unique_ptr<WordIndex> empty(indexOf({}));
        QCOMPARE(empty->FindWordInList(QStringLiteral("a")), -1);
        std::unique_ptr<WordIndex> two(indexOf({"a", "b"}));
        QCOMPARE(two->FindWordInList(QStringLiteral("a")), 0);
        QCOMPARE(two->FindWordInList(QStringLiteral("b")), 1);
        QCOMPARE(two->FindWordInList(QStringLiteral("c")), -1);
    }

    void trimsOnlySpaces()
    {
        QCOMPARE(trimSpaces(QStringLiteral("  ice cream ")), QStringLiteral("ice cream"));
        // The tab stays, unlike with QString::trimmed, which strips all white space.
        QCOMPARE(trimSpaces(QStringLiteral("\tx ")), QStringLiteral("\tx"));
    }
};

QTEST_GUILESS_MAIN(TestWordIndex)
#include "tst_wordindex.moc"
