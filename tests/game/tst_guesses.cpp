#include "GameFixture.h"

#include <QtTest>

// Judging guesses: uncovering letters, the gallows, the Show Hint trigger, typed keys, re-entrancy.
class GuessesTest : public QObject
{
    Q_OBJECT

private slots:
    void letterOccurringSeveralTimes();
    void lastGuessAfterNineWrong_data();
    void lastGuessAfterNineWrong();
    void hintThreshold_data();
    void hintThreshold();
    void typedKeys_data();
    void typedKeys();
    void guessIgnoredWithoutGame_data();
    void guessIgnoredWithoutGame();
    void nestedGuessCountsTowardsWin();
    void nestedLossStopsOuterGuess_data();
    void nestedLossStopsOuterGuess();
};

void GuessesTest::letterOccurringSeveralTimes()
{
    GameFixture f;
    f.loadList({{"banana", ""}, {"kiwi", ""}});
    f.startGameWith(1);
    f.view.log.clear();

    f.guess("A");
    // Left to right, each shown before the next is looked at, then the guess's own pump.
    QCOMPARE(f.view.log, QStringList({"tile 1 A", "pump", "tile 3 A", "pump", "tile 5 A", "pump", "pump"}));
    QCOMPARE(f.game.LettersFound, qint16(3));
    QVERIFY(!f.view.letters[0]);
    QCOMPARE(f.view.board(), QStringLiteral("_A_A_A....."));

    f.view.log.clear();
    f.guess("A");
    QVERIFY(f.view.log.isEmpty());
    QCOMPARE(f.game.LettersFound, qint16(3));
    QCOMPARE(f.game.WrongGuesses, qint16(0));
}

void GuessesTest::lastGuessAfterNineWrong_data()
{
    QTest::addColumn<QString>("lastGuesses");
    QTest::addColumn<bool>("won");
    QTest::newRow("tenth wrong guess loses") << "Q" << false;
    QTest::newRow("uncovering the word still wins") << "BAN" << true;
}

void GuessesTest::lastGuessAfterNineWrong()
{
    QFETCH(QString, lastGuesses);
    QFETCH(bool, won);

    GameFixture f;
    f.loadList({{"banana", ""}, {"kiwi", ""}});
    f.startGameWith(1);
    const QString wrong = QStringLiteral("CDEFGHIJK");
    for (int w = 1; w <= wrong.size(); ++w) {
        f.guess(wrong.mid(w - 1, 1));
        QCOMPARE(f.game.WrongGuesses, qint16(w));
        for (int part = 0; part < HangmanGame::GallowsPartCount; ++part)
            QCOMPARE(f.view.gallows[size_t(part)], part < w); // parts in their order, one a wrong guess
    }
    QVERIFY(f.game.inProgress());
    QVERIFY(f.view.results.empty());

    f.guess(lastGuesses);
    QVERIFY(!f.game.inProgress());
    QCOMPARE(f.view.results.size(), size_t(1));
    QCOMPARE(f.view.results.front().won, won);
    QCOMPARE(f.view.gallows[9], !won);
    QCOMPARE(f.game.WrongGuesses, qint16(9));
}

void GuessesTest::hintThreshold_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<bool>("hintsOn");
    QTest::addColumn<int>("shownAtWrongGuess"); // 0 never, -1 from the start

    QTest::newRow("0: never") << 0 << true << 0;
    QTest::newRow("1: with the left leg") << 1 << true << 9;
    QTest::newRow("5") << 5 << true << 5;
    QTest::newRow("9: with the first part") << 9 << true << 1;
    QTest::newRow("10: from the start") << 10 << true << -1;
    QTest::newRow("hints off") << 9 << false << 0;
}

void GuessesTest::hintThreshold()
{
    QFETCH(int, threshold);
    QFETCH(bool, hintsOn);
    QFETCH(int, shownAtWrongGuess);

    GameFixture f;
    f.game.setHintsEnabled(hintsOn);
    f.game.applyThreshold(qint16(threshold)); // as at load
    f.loadList({{"banana", ""}, {"kiwi", ""}});
    for (int game = 1; game <= 2; ++game) {
        f.startGameWith(game);
        QCOMPARE(f.view.hintVisible, shownAtWrongGuess == -1);
        const QString wrong = QStringLiteral("CDEFGHJLM");
        for (int w = 1; w <= wrong.size(); ++w) {
            f.guess(wrong.mid(w - 1, 1));
            const bool expected = shownAtWrongGuess == -1 || (shownAtWrongGuess > 0 && w >= shownAtWrongGuess);
            QCOMPARE(f.view.hintVisible, expected);
            QCOMPARE(f.game.hintButtonVisible(), expected);
        }
    }
}

void GuessesTest::typedKeys_data()
{
    QTest::addColumn<QChar>("key");
    QTest::addColumn<int>("index"); // -1 no guess

    QTest::newRow("A") << QChar('A') << 0;
    QTest::newRow("Z") << QChar('Z') << 25;
    QTest::newRow("a") << QChar('a') << 0;
    QTest::newRow("z") << QChar('z') << 25;
    QTest::newRow("@") << QChar('@') << -1;
    QTest::newRow("[") << QChar('[') << -1;
    QTest::newRow("`") << QChar('`') << -1;
    QTest::newRow("{") << QChar('{') << -1;
    QTest::newRow("digit") << QChar('1') << -1;
    QTest::newRow("space") << QChar(' ') << -1;
    QTest::newRow("apostrophe") << QChar('\'') << -1;
    QTest::newRow("accented small") << QChar(0xE9) << -1;
    QTest::newRow("accented capital") << QChar(0xC9) << -1;
}

void GuessesTest::typedKeys()
{
    QFETCH(QChar, key);
    QFETCH(int, index);
    const std::optional<int> got = HangmanGame::letterIndexOfKey(key);
    QCOMPARE(got.value_or(-1), index);
}

void GuessesTest::guessIgnoredWithoutGame_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("before any game") << "none";
    QTest::newRow("after ResetBoard") << "reset";
    QTest::newRow("after the game was decided") << "decided";
    QTest::newRow("no such button") << "out of range";
}

void GuessesTest::guessIgnoredWithoutGame()
{
    QFETCH(QString, situation);

    GameFixture f;
    f.loadList({{"banana", ""}, {"kiwi", ""}});
    if (situation != QLatin1String("none"))
        f.startGameWith(1);
    if (situation == QLatin1String("reset"))
        f.game.ResetBoard();
    if (situation == QLatin1String("decided"))
        f.guess("BAN");
    const size_t results = f.view.results.size();
    const auto letters = f.view.letters;
    f.view.log.clear();

    if (situation == QLatin1String("out of range")) {
        f.game.guessLetter(-1);
        f.game.guessLetter(26);
    } else {
        f.guess("BZ");
    }
    QVERIFY(f.view.log.isEmpty());
    QCOMPARE(f.view.letters, letters);
    QCOMPARE(f.view.gallowsShown(), 0);
    QCOMPARE(f.game.WrongGuesses, qint16(0));
    QCOMPARE(f.view.results.size(), results);
}

void GuessesTest::nestedGuessCountsTowardsWin()
{
    GameFixture f;
    f.loadList({{"ab", ""}, {"kiwi", ""}});
    f.startGameWith(1);

    // B was clicked while A's tile was being shown.
    f.view.onNextPump = [&f] { f.guess("B"); };
    f.guess("A");

    QCOMPARE(f.game.LettersFound, qint16(2));
    QCOMPARE(f.view.results.size(), size_t(1));
    QVERIFY(f.view.results.front().won);
    QCOMPARE(f.view.board(), QStringLiteral("AB........."));
}

void GuessesTest::nestedLossStopsOuterGuess_data()
{
    QTest::addColumn<QString>("outerGuess");
    QTest::newRow("while a letter is uncovered") << "A";
    QTest::newRow("while the last part is shown") << "M";
}

void GuessesTest::nestedLossStopsOuterGuess()
{
    QFETCH(QString, outerGuess);

    GameFixture f;
    f.loadList({{"ab", ""}, {"xyz", ""}});
    f.startGameWith(1);
    f.guess("CDEFGHIJK");
    QCOMPARE(f.game.WrongGuesses, qint16(9));

    // A waiting click loses the game; closing the result window starts the next one.
    f.view.onNextPump = [&f] { f.guess("L"); };
    f.view.onResultShown = [&f] { f.view.onNextPump = [&f] { f.startGameWith(2); }; };
    f.guess(outerGuess);

    QCOMPARE(f.view.results.size(), size_t(1));
    QVERIFY(!f.view.results.front().won);
    QCOMPARE(f.view.results.front().word, QStringLiteral("ab"));
    // The next game is untouched by the rest of the interrupted guess.
    QVERIFY(f.game.inProgress());
    QCOMPARE(f.game.CurrentWord, QStringLiteral("xyz"));
    QCOMPARE(f.game.LettersFound, qint16(0));
    QCOMPARE(f.game.WrongGuesses, qint16(0));
    QCOMPARE(f.view.gallowsShown(), 0);
    QCOMPARE(f.view.lettersEnabled(), 26);
    QCOMPARE(f.view.board(), QStringLiteral("___........"));
}

QTEST_GUILESS_MAIN(GuessesTest)
#include "tst_guesses.moc"
