// What the screen reader is handed during play: the sentences, and a game that hands them over.
#include "GameFixture.h"
#include "game/GuessSpeech.h"
#include "game/WordCountdown.h"

#include <QTest>
#include <QTranslator>

namespace {
// A board as the game hands it over: the cells of board, a letter not in guessed still hidden.
QStringList cells(const QString &board, const QString &guessed = QString())
{
    QStringList cells;
    for (QChar c : board)
        cells << (c >= QLatin1Char('A') && c <= QLatin1Char('Z') && !guessed.contains(c) ? QString() : QString(c));
    return cells;
}
// Letters as the game lists them, in the alphabet's order.
QStringList letters(const QString &text)
{
    QStringList list = cells(text, text);
    list.sort();
    return list;
}
} // namespace

class GuessSpeechTest : public QObject
{
    Q_OBJECT

private slots:
    void sentences_data()
    {
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("expected");
        QTest::newRow("right") << GuessSpeech::rightGuess("T", cells("CAT", "CTQ"), 2)
                               << "Right, T. Word so far, C, blank, T. 2 of 10 wrong guesses.";
        QTest::newRow("right, word complete") << GuessSpeech::rightGuess("A", cells("CAT", "ACT"), 0)
                                              << "Right, A. Word so far, C, A, T. 0 of 10 wrong guesses.";
        // A run of blanks is counted; a single one is not.
        QTest::newRow("runs of blanks") << GuessSpeech::wordSoFar(cells("ELEPHANTS", "EPS"))
                                        << "E, blank, E, P, 4 blanks, S";
        QTest::newRow("runs across a gap") << GuessSpeech::wordSoFar(cells("ICE CREAM", "E"))
                                           << "2 blanks, E, gap, 2 blanks, E, 2 blanks";
        QTest::newRow("status, a new game") << GuessSpeech::status(cells("CAT"), {}, {}, 0)
                                            << "Word so far, 3 blanks. 0 of 10 wrong guesses. Letters used, none.";
        QTest::newRow("status") << GuessSpeech::status(cells("CAT", "TQCZ"), letters("TQCZ"), letters("ZQ"), 2)
                                << "Word so far, C, blank, T. 2 of 10 wrong guesses. Wrong, Q, Z. Letters used, C, Q, T, Z.";
        QTest::newRow("wrong") << GuessSpeech::wrongGuess("Q", cells("CAT", "QA"), 3)
                               << "Wrong, Q. Word so far, blank, A, blank. 3 of 10 wrong guesses.";
        QTest::newRow("wrong, the last") << GuessSpeech::wrongGuess("Z", cells("CAT"), 10)
                                         << "Wrong, Z. Word so far, 3 blanks. 10 of 10 wrong guesses.";
        QTest::newRow("new game") << GuessSpeech::newGame(cells("CAT")) << "New game, 3 letters. 3 blanks.";
        QTest::newRow("new game, one letter") << GuessSpeech::newGame(cells("I")) << "New game, 1 letter. blank.";
        QTest::newRow("new game, two words")
            << GuessSpeech::newGame(cells("ICE CUBE")) << "New game, 7 letters in 2 words. 3 blanks, gap, 4 blanks.";
        // Cells that are not letters are shown from the start, so they are said from the start.
        QTest::newRow("new game, shown cells") << GuessSpeech::newGame(cells("X-RAY'S"))
                                               << "New game, 5 letters. blank, -, 3 blanks, ', blank.";
        QTest::newRow("already used") << GuessSpeech::alreadyUsed("E") << "E is already used.";
        // The clock as heard: "1:05" would be read with its colon.
        QTest::newRow("clock, minutes and seconds") << WordCountdown::spokenClock(65) << "1 minute 5 seconds";
        QTest::newRow("clock, whole minutes") << WordCountdown::spokenClock(120) << "2 minutes";
        QTest::newRow("clock, run out") << WordCountdown::spokenClock(0) << "0 seconds";
    }
    void sentences()
    {
        QFETCH(QString, spoken);
        QFETCH(QString, expected);
        QCOMPARE(spoken, expected);
    }

    // Counts take the language's own plural forms: French counts 0 and 1 as singular, German agrees
    // with the whole, and a single blank is said without its count.
    void countsInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fr, none wrong") << "fr" << "status" << "3 vides. 0 erreur sur 10.";
        QTest::newRow("fr, one wrong") << "fr" << "wrong" << "1 erreur sur 10.";
        QTest::newRow("fr, two wrong") << "fr" << "right" << "2 erreurs sur 10.";
        QTest::newRow("de, one wrong") << "de" << "wrong" << "1 von 10 Fehlversuchen.";
        QTest::newRow("it, one letter") << "it" << "one letter" << "Nuova partita, 1 lettera. vuoto.";
        QTest::newRow("es, one second") << "es" << "one second" << "Queda 1 segundo";
        QTest::newRow("pt_BR, two minutes") << "pt_BR" << "two minutes" << "Faltam 2 minutos";
        QTest::newRow("en, one minute") << "" << "one minute" << "1 minute left";
        QTest::newRow("ru, a clock") << "ru" << "clock" << "2 минуты 1 секунда";
    }
    void countsInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, spoken);
        QFETCH(QString, expected);
        QTranslator catalogue;
        if (!language.isEmpty()) {
            QVERIFY(catalogue.load(QStringLiteral(":/translations/hangman-%1.qm").arg(language)));
            QCoreApplication::installTranslator(&catalogue);
        }
        const QString said = spoken == "status"       ? GuessSpeech::status(cells("CAT"), {}, {}, 0)
                             : spoken == "wrong"      ? GuessSpeech::wrongGuess("Q", cells("CAT"), 1)
                             : spoken == "right"      ? GuessSpeech::rightGuess("A", cells("CAT", "AQZ"), 2)
                             : spoken == "one letter" ? GuessSpeech::newGame(cells("I"))
                             : spoken == "one second" ? WordCountdown::spokenAt(1)
                             : spoken == "two minutes" ? WordCountdown::spokenAt(120)
                             : spoken == "clock"       ? WordCountdown::spokenClock(121)
                                                       : WordCountdown::spokenAt(60);
        QCoreApplication::removeTranslator(&catalogue);
        QVERIFY2(said.contains(expected), qPrintable(said));
    }

    // A whole game: each guess is answered once, in the order seen, with the count after it.
    void gameSaysEveryGuess()
    {
        GameFixture f;
        f.loadList({{"CAT", "a pet"}, {"DOG", "another pet"}});
        f.game.applyThreshold(9); // the hint comes with the first wrong guess
        f.startGameWith(1);
        f.guess("CQCZT");
        QCOMPARE(f.view.spoken, QStringList({
                                    "New game, 3 letters. 3 blanks.",
                                    "Right, C. Word so far, C, 2 blanks. 0 of 10 wrong guesses.",
                                    "Wrong, Q. Word so far, C, 2 blanks. 1 of 10 wrong guesses. Show Hint is "
                                    "available.",
                                    "C is already used.",
                                    // said once: the button is already there
                                    "Wrong, Z. Word so far, C, 2 blanks. 2 of 10 wrong guesses.",
                                    "Right, T. Word so far, C, blank, T. 2 of 10 wrong guesses.",
                                }));
        f.guess("A");
        QCOMPARE(f.view.spoken.last(), QStringLiteral("Right, A. Word so far, C, A, T. 2 of 10 wrong guesses."));
        QCOMPARE(f.view.results.size(), size_t(1));
        f.guess("A"); // no game on: nothing to answer
        QCOMPARE(f.view.spoken.size(), 7);
    }

    void lostGameSaysTheLastCount()
    {
        GameFixture f;
        f.loadList({{"CAT", "a pet"}, {"DOG", "another pet"}});
        f.startGameWith(1);
        f.guess("BDEFGHIJKL");
        QCOMPARE(f.view.spoken.last(),
                 QStringLiteral("Wrong, L. Word so far, 3 blanks. 10 of 10 wrong guesses."));
        QCOMPARE(f.view.results.size(), size_t(1));
        QVERIFY(!f.view.results.front().won);
    }
};

QTEST_GUILESS_MAIN(GuessSpeechTest)
#include "tst_guess_speech.moc"
