// What the screen reader is handed during play: the sentences, and a game that hands them over.
#include "GameFixture.h"
#include "game/GuessSpeech.h"
#include "game/WordCountdown.h"

#include <QTest>
#include <QTranslator>

class GuessSpeechTest : public QObject
{
    Q_OBJECT

private slots:
    void sentences_data()
    {
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("expected");
        QTest::newRow("right") << GuessSpeech::rightGuess(QLatin1Char('T'), "CAT", "CTQ", 2)
                               << "Right: T. Word so far: C, blank, T. 2 of 10 wrong guesses.";
        QTest::newRow("right, word complete") << GuessSpeech::rightGuess(QLatin1Char('A'), "CAT", "ACT", 0)
                                              << "Right: A. Word so far: C, A, T. 0 of 10 wrong guesses.";
        // A run of blanks is counted; a single one is not.
        QTest::newRow("runs of blanks") << GuessSpeech::wordSoFar("ELEPHANTS", "EPS")
                                        << "E, blank, E, P, 4 blanks, S";
        QTest::newRow("runs across a gap") << GuessSpeech::wordSoFar("ICE CREAM", "E")
                                           << "2 blanks, E, gap, 2 blanks, E, 2 blanks";
        QTest::newRow("status, a new game") << GuessSpeech::status("CAT", "", "", 0)
                                            << "Word so far: 3 blanks. 0 of 10 wrong guesses. Letters used: none.";
        QTest::newRow("status") << GuessSpeech::status("CAT", "TQCZ", "ZQ", 2)
                                << "Word so far: C, blank, T. 2 of 10 wrong guesses. Wrong: Q, Z. Letters used: C, Q, T, Z.";
        QTest::newRow("wrong") << GuessSpeech::wrongGuess(QLatin1Char('Q'), "CAT", "QA", 3)
                               << "Wrong: Q. Word so far: blank, A, blank. 3 of 10 wrong guesses.";
        QTest::newRow("wrong, the last") << GuessSpeech::wrongGuess(QLatin1Char('Z'), "CAT", "", 10)
                                         << "Wrong: Z. Word so far: 3 blanks. 10 of 10 wrong guesses.";
        QTest::newRow("new game") << GuessSpeech::newGame("CAT") << "New game: 3 letters. 3 blanks.";
        QTest::newRow("new game, one letter") << GuessSpeech::newGame("I") << "New game: 1 letter. blank.";
        QTest::newRow("new game, two words")
            << GuessSpeech::newGame("ICE CUBE") << "New game: 7 letters in 2 words. 3 blanks, gap, 4 blanks.";
        // Cells that are not letters are shown from the start, so they are said from the start.
        QTest::newRow("new game, shown cells") << GuessSpeech::newGame("X-RAY'S")
                                               << "New game: 5 letters. blank, -, 3 blanks, ', blank.";
        QTest::newRow("already used") << GuessSpeech::alreadyUsed(QLatin1Char('E')) << "E is already used.";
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
        QTest::newRow("it, one letter") << "it" << "one letter" << "Nuova partita: 1 lettera. vuoto.";
        QTest::newRow("es, one second") << "es" << "one second" << "Queda 1 segundo";
        QTest::newRow("pt_BR, two minutes") << "pt_BR" << "two minutes" << "Faltam 2 minutos";
        QTest::newRow("en, one minute") << "" << "one minute" << "1 minute left";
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
        const QString said = spoken == "status"       ? GuessSpeech::status("CAT", "", "", 0)
                             : spoken == "wrong"      ? GuessSpeech::wrongGuess(QLatin1Char('Q'), "CAT", "Q", 1)
                             : spoken == "right"      ? GuessSpeech::rightGuess(QLatin1Char('A'), "CAT", "AQZ", 2)
                             : spoken == "one letter" ? GuessSpeech::newGame("I")
                             : spoken == "one second" ? WordCountdown::spokenAt(1)
                             : spoken == "two minutes" ? WordCountdown::spokenAt(120)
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
                                    "New game: 3 letters. 3 blanks.",
                                    "Right: C. Word so far: C, 2 blanks. 0 of 10 wrong guesses.",
                                    "Wrong: Q. Word so far: C, 2 blanks. 1 of 10 wrong guesses. Show Hint is "
                                    "available.",
                                    "C is already used.",
                                    // said once: the button is already there
                                    "Wrong: Z. Word so far: C, 2 blanks. 2 of 10 wrong guesses.",
                                    "Right: T. Word so far: C, blank, T. 2 of 10 wrong guesses.",
                                }));
        f.guess("A");
        QCOMPARE(f.view.spoken.last(), QStringLiteral("Right: A. Word so far: C, A, T. 2 of 10 wrong guesses."));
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
                 QStringLiteral("Wrong: L. Word so far: 3 blanks. 10 of 10 wrong guesses."));
        QCOMPARE(f.view.results.size(), size_t(1));
        QVERIFY(!f.view.results.front().won);
    }
};

QTEST_GUILESS_MAIN(GuessSpeechTest)
#include "tst_guess_speech.moc"
