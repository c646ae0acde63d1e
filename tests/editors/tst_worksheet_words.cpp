#include "editors/WorksheetWords.h"
#include "platform/RandomSource.h"
#include "support/ListFixture.h"
#include "support/SeededRandom.h"

#include <QTest>

Q_DECLARE_METATYPE(WordChoice::From)

namespace {
// Fifteen words, records 1 to 15 in the file's order; the editor's order is the alphabet's.
const QStringList Animals = {"zebra", "ant", "Bee", "cat", "dog", "eel", "fox", "gnu", "hen", "ibis", "jay", "kiwi",
                             "lynx", "mole", "newt"};

QStringList wordsOf(const Worksheet &sheet)
{
    QStringList words;
    for (const WorksheetWord &w : sheet.words)
        words << w.word;
    return words;
}

WorksheetOutcome make(Worksheet::Kind kind, const WordChoice &choice, quint32 number, const QByteArray &list = records(Animals))
{
    ClockSeededRandom random; // seeded by the sheet's number, as the tool and the window do it
    WorksheetRequest request;
    request.kind = kind;
    request.title = QStringLiteral("ANIMALS");
    request.choice = choice;
    request.number = number;
    return WorksheetWords::make(list, request, random);
}

WordChoice from(WordChoice::From source, int count = 0)
{
    WordChoice choice;
    choice.from = source;
    choice.count = count;
    return choice;
}
} // namespace

// Which words a sheet has, and in which order.
class WorksheetWordsTest : public QObject
{
    Q_OBJECT
private slots:
    // A puzzle's order is drawn from its number: the same number, the same order, from any source of
    // the same kind; another number, another order. The words are the list's, each once.
    void puzzleShuffledFromItsNumber()
    {
        const WorksheetOutcome first = make(Worksheet::Kind::Puzzle, from(WordChoice::From::All), 1234);
        const WorksheetOutcome again = make(Worksheet::Kind::Puzzle, from(WordChoice::From::All), 1234);
        const WorksheetOutcome other = make(Worksheet::Kind::Puzzle, from(WordChoice::From::All), 1235);
        QVERIFY(first.problem.isEmpty());
        QCOMPARE(wordsOf(first.sheet), wordsOf(again.sheet));
        QVERIFY(wordsOf(first.sheet) != wordsOf(other.sheet));
        QStringList sorted = wordsOf(first.sheet);
        sorted.sort(Qt::CaseInsensitive);
        QCOMPARE(sorted, wordsOf(make(Worksheet::Kind::Vocabulary, from(WordChoice::From::All), 1234).sheet));
        QVERIFY(wordsOf(first.sheet) != sorted);
        QCOMPARE(first.sheet.number, std::optional<quint32>(1234));
        // Each word keeps its own definition and record through the shuffle.
        for (const WorksheetWord &w : first.sheet.words) {
            QCOMPARE(w.definition, "About " + w.word);
            QCOMPARE(Animals.at(w.record - 1), w.word);
        }
    }

    // Every order is as likely: over many numbers each word comes first about as often.
    void shuffleIsFair()
    {
        SeededRandom random(7);
        std::vector<WorksheetWord> words;
        for (int i = 0; i < 5; ++i)
            words.push_back({QString::number(i), QString(), qint16(i + 1)});
        QMap<QString, int> firsts;
        for (int run = 0; run < 5000; ++run) {
            std::vector<WorksheetWord> shuffled = words;
            WorksheetWords::shuffle(shuffled, random);
            ++firsts[shuffled.front().word];
        }
        QCOMPARE(firsts.size(), 5);
        for (int n : firsts)
            QVERIFY2(n > 850 && n < 1150, qPrintable(QString::number(n)));
    }

    void selections_data()
    {
        QTest::addColumn<WordChoice::From>("source");
        QTest::addColumn<QList<int>>("records");
        QTest::addColumn<QStringList>("names"); // Named: the names; MostMissed: the missed words
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("expected"); // on a vocabulary sheet, in the list's order
        QTest::addColumn<QString>("problem");
        const QList<int> none;
        const QStringList all{"ant", "Bee", "cat", "dog", "eel", "fox", "gnu", "hen", "ibis", "jay", "kiwi", "lynx",
                              "mole", "newt", "zebra"};
        QTest::newRow("all") << WordChoice::From::All << none << QStringList() << 0 << all << "";
        QTest::newRow("selected, by record") << WordChoice::From::Selected << QList<int>{1, 4, 3} << QStringList() << 0
                                             << QStringList{"Bee", "cat", "zebra"} << "";
        QTest::newRow("selected: none") << WordChoice::From::Selected << none << QStringList() << 0 << QStringList()
                                        << "No words are selected in the editor.";
        QTest::newRow("named: any case, spaces, twice") << WordChoice::From::Named << none
                                                        << QStringList{" ZEBRA", "bee ", "zebra", "Cat"} << 0
                                                        << QStringList{"Bee", "cat", "zebra"} << "";
        QTest::newRow("named: one the list lacks") << WordChoice::From::Named << none << QStringList{"cat", "yak", "Emu"}
                                                   << 0 << QStringList() << "Not in the list: yak, Emu.";
        QTest::newRow("named: none") << WordChoice::From::Named << none << QStringList() << 0 << QStringList()
                                     << "No words were chosen for the worksheet.";
        QTest::newRow("missed: the most first, only the list's") << WordChoice::From::MostMissed << none
                                                                 << QStringList{"yak", "newt", "ANT", "cat", "dog"} << 2
                                                                 << QStringList{"ant", "newt"} << "";
        QTest::newRow("missed: fewer than asked") << WordChoice::From::MostMissed << none << QStringList{"cat"} << 10
                                                  << QStringList{"cat"} << "";
        QTest::newRow("missed: none yet") << WordChoice::From::MostMissed << none << QStringList{"yak"} << 10
                                          << QStringList() << "The class has missed no word of this list yet.";
        QTest::newRow("random: more than the list") << WordChoice::From::Random << none << QStringList() << 99 << all << "";
    }
    void selections()
    {
        QFETCH(WordChoice::From, source);
        QFETCH(QList<int>, records);
        QFETCH(QStringList, names);
        QFETCH(int, count);
        QFETCH(QStringList, expected);
        QFETCH(QString, problem);
        WordChoice choice = from(source, count);
        for (int r : records)
            choice.records.push_back(qint16(r));
        (source == WordChoice::From::MostMissed ? choice.missed : choice.names) = names;
        const WorksheetOutcome made = make(Worksheet::Kind::Vocabulary, choice, 1);
        QCOMPARE(made.problem, problem);
        QCOMPARE(wordsOf(made.sheet), expected);
        // Nothing left to chance on a vocabulary sheet of chosen words: no number at its foot.
        QCOMPARE(made.sheet.number.has_value(), false);
    }

    // Words drawn at random: as many as asked, each once, in the list's order on a vocabulary sheet,
    // the same again from the same number.
    void randomDraw()
    {
        const WorksheetOutcome drawn = make(Worksheet::Kind::Vocabulary, from(WordChoice::From::Random, 5), 42);
        QVERIFY(drawn.problem.isEmpty());
        const QStringList words = wordsOf(drawn.sheet);
        QCOMPARE(words.size(), 5);
        QStringList inOrder = words;
        inOrder.sort(Qt::CaseInsensitive);
        QCOMPARE(words, inOrder);
        QCOMPARE(inOrder.removeDuplicates(), 0);
        QCOMPARE(wordsOf(make(Worksheet::Kind::Vocabulary, from(WordChoice::From::Random, 5), 42).sheet), words);
        QCOMPARE(drawn.sheet.number, std::optional<quint32>(42));
        // Over several numbers, every word is drawn sometimes.
        QSet<QString> seen;
        for (quint32 n = 0; n < 40; ++n)
            for (const QString &w : wordsOf(make(Worksheet::Kind::Vocabulary, from(WordChoice::From::Random, 5), n).sheet))
                seen.insert(w);
        QCOMPARE(seen.size(), Animals.size());
    }

    // A list with no live word makes no sheet, whatever the choice.
    void emptyListRefused()
    {
        const QByteArray deletedOnly = deletedRecord("gone", "Deleted.");
        for (const WordChoice::From source : {WordChoice::From::All, WordChoice::From::Random}) {
            const WorksheetOutcome made = make(Worksheet::Kind::Puzzle, from(source, 3), 1, deletedOnly);
            QCOMPARE(made.problem, QStringLiteral("The list has no words to put on a worksheet."));
            QVERIFY(made.sheet.words.empty());
        }
        QCOMPARE(make(Worksheet::Kind::Vocabulary, from(WordChoice::From::All), 1, QByteArray()).problem,
                 QStringLiteral("The list has no words to put on a worksheet."));
    }

    void namesOfAnOption()
    {
        QCOMPARE(WorksheetWords::namesOf(" cat,ice cream ,, dog,"), QStringList({"cat", "ice cream", "dog"}));
        QCOMPARE(WorksheetWords::namesOf(","), QStringList());
    }
};

QTEST_GUILESS_MAIN(WorksheetWordsTest)
#include "tst_worksheet_words.moc"
