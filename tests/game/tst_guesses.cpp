/*
 * Gives the game single letters and compares the answer to each with what the recording view
 * shows: tiles, letter buttons, gallows, hint button and results. Letters reach guessLetter as an
 * index from 0 for A to 25 for Z, and letterIndexOfKey turns a typed key into that index. A
 * deciding guess fills the result and starts a pause on the scripted clock; the result is shown
 * when the pause ends, and closing it frees the game for the next start. Each test builds its own
 * GameFixture and loads its list before a game is started.
 */
#include "GameFixture.h"

#include <QtTest>

// Judging guesses: uncovering letters, the gallows, the Show Hint trigger, typed keys, the answers, the pause.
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
    void eachGuessAnswersWhatHappened_data();
    void eachGuessAnswersWhatHappened();
    void guessesDuringThePauseChangeNothing_data();
    void guessesDuringThePauseChangeNothing();
    void aResetEndsThePauseWithoutAResult();
};

void GuessesTest::letterOccurringSeveralTimes()
{
    GameFixture f;
    f.loadList({{"banana", ""}, {"kiwi", ""}});
    f.startGameWith(1);
    // Starting a game also writes to the log, so it is emptied here to leave only what the guess
    // does.
    f.view.log.clear();

    QCOMPARE(f.game.guessLetter(0).outcome, GameAnswer::Outcome::Right);
    // Left to right, all with one guess.
    QCOMPARE(f.view.log, QStringList({"tile 1 A", "tile 3 A", "tile 5 A"}));
    // The count goes up by the cells uncovered, not by the guesses made: one guess, three
    // positions.
    QCOMPARE(f.game.positionsShown(), qint16(3));
    QVERIFY(!f.view.letters[0]);
    QCOMPARE(f.view.board(), QStringLiteral("_A_A_A....."));

    f.view.log.clear();
    // A used letter is answered as such and costs nothing: no tile is drawn again and no wrong
    // guess is counted.
    QCOMPARE(f.game.guessLetter(0).outcome, GameAnswer::Outcome::AlreadyUsed);
    QVERIFY(f.view.log.isEmpty());
    QCOMPARE(f.game.positionsShown(), qint16(3));
    QCOMPARE(f.game.wrongGuesses(), qint16(0));
}

void GuessesTest::lastGuessAfterNineWrong_data()
{
    QTest::addColumn<QString>("lastGuesses");
    QTest::addColumn<bool>("won");
    QTest::newRow("tenth wrong guess loses") << "Q" << false;
    // B, A and N fill all six cells of BANANA, so a game with nine wrong guesses can still be won.
    QTest::newRow("uncovering the word still wins") << "BAN" << true;
}

void GuessesTest::lastGuessAfterNineWrong()
{
    QFETCH(QString, lastGuesses);
    QFETCH(bool, won);

    GameFixture f;
    f.loadList({{"banana", ""}, {"kiwi", ""}});
    f.startGameWith(1);
    // Nine letters that are not in BANANA, one short of losing.
    const QString wrong = QStringLiteral("CDEFGHIJK");
    for (int w = 1; w <= wrong.size(); ++w) {
        f.guess(wrong.mid(w - 1, 1));
        QCOMPARE(f.game.wrongGuesses(), qint16(w));
        for (int part = 0; part < HangmanGame::GallowsPartCount; ++part)
            QCOMPARE(f.view.gallows[size_t(part)], part < w); // parts in their order, one a wrong guess
    }
    QVERIFY(f.game.inProgress());
    QVERIFY(f.view.results.empty());

    f.guess(lastGuesses);
    QVERIFY(!f.game.inProgress());
    QCOMPARE(f.view.results.size(), size_t(1));
    QCOMPARE(f.view.results.front().won, won);
    // The tenth part, at index 9, is drawn only by the guess that loses the game.
    QCOMPARE(f.view.gallows[9], !won);
    // The count is 9 in both rows, because the losing guess is not added to it.
    QCOMPARE(f.game.wrongGuesses(), qint16(9));
}

void GuessesTest::hintThreshold_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<bool>("hintsOn");
    QTest::addColumn<int>("shownAtWrongGuess"); // 0 never, -1 from the start

    // The threshold is the number of wrong guesses still left when the hint appears, so it comes
    // with wrong guess 10 - threshold: 9 gives the 1st, 5 the 5th, 1 the 9th. With 0 it would be
    // the 10th, which ends the game.
    QTest::newRow("0: never") << 0 << true << 0;
    QTest::newRow("1: with the left leg") << 1 << true << 9;
    QTest::newRow("5") << 5 << true << 5;
    QTest::newRow("9: with the first part") << 9 << true << 1;
    QTest::newRow("10: from the start") << 10 << true << -1;
    // The same threshold shows the hint at the first wrong guess when hints are on, so the switch
    // has to win over it.
    QTest::newRow("hints off") << 9 << false << 0;
}

void GuessesTest::hintThreshold()
{
    QFETCH(int, threshold);
    QFETCH(bool, hintsOn);
    QFETCH(int, shownAtWrongGuess);

    GameFixture f;
    f.game.setHintsEnabled(hintsOn);
    // Set once, before the list is loaded, and expected to hold for both games.
    f.game.applyThreshold(qint16(threshold)); // as at load
    f.loadList({{"banana", ""}, {"kiwi", ""}});
    for (int game = 1; game <= 2; ++game) {
        f.startGameWith(game);
        // The first game is left open after nine wrong guesses, with the hint showing in some
        // rows. The second start has to hide it again unless it belongs there from the start.
        QCOMPARE(f.view.hintVisible, shownAtWrongGuess == -1);
        const QString wrong = QStringLiteral("CDEFGHJLM");
        for (int w = 1; w <= wrong.size(); ++w) {
            f.guess(wrong.mid(w - 1, 1));
            // With shownAtWrongGuess 5 this is false for guesses 1 to 4 and true from 5 to 9: once
            // shown, the hint stays.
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
    // The characters just before A and just after Z, then the same for a and z, catch a range that
    // is one too wide.
    QTest::newRow("@") << QChar('@') << -1;
    QTest::newRow("[") << QChar('[') << -1;
    QTest::newRow("`") << QChar('`') << -1;
    QTest::newRow("{") << QChar('{') << -1;
    QTest::newRow("digit") << QChar('1') << -1;
    QTest::newRow("space") << QChar(' ') << -1;
    QTest::newRow("apostrophe") << QChar('\'') << -1;
    QTest::newRow("accented small") << QChar(0xE9) << -1;
    QTest::newRow("accented capital") << QChar(0xC9) << -1;
    // Converting to upper case before checking the range would turn this key into I, index 8, and
    // the next one into S, index 18. Neither may count as a guess.
    QTest::newRow("dotless i, whose capital is I") << QChar(0x131) << -1;
    QTest::newRow("long s, whose capital is S") << QChar(0x17F) << -1;
}

void GuessesTest::typedKeys()
{
    QFETCH(QChar, key);
    QFETCH(int, index);
    GameFixture f;
    const std::optional<int> got = f.game.letterIndexOfKey(QString(key));
    // A missing index is compared as -1, which no letter has, so it cannot be mistaken for A at 0.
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
    // A copy, not a reference, so it keeps the buttons as they were before the ignored guesses.
    const auto letters = f.view.letters;
    f.view.log.clear();

    if (situation == QLatin1String("out of range")) {
        // A game is in progress in this row, so only the index can be the reason for ignoring the
        // guess. -1 and 26 are the nearest values outside the range.
        QCOMPARE(f.game.guessLetter(-1).outcome, GameAnswer::Outcome::Ignored);
        QCOMPARE(f.game.guessLetter(26).outcome, GameAnswer::Outcome::Ignored);
    } else {
        // B is in the word and Z is not, so both kinds of guess are tried. In the decided row B
        // has been used already, yet the answer is Ignored and not AlreadyUsed: whether a game is
        // on counts first.
        QCOMPARE(f.game.guessLetter(1).outcome, GameAnswer::Outcome::Ignored);
        QCOMPARE(f.game.guessLetter(25).outcome, GameAnswer::Outcome::Ignored);
    }
    QVERIFY(f.view.log.isEmpty());
    QCOMPARE(f.view.letters, letters);
    // Holds for the decided row too, as BAN wins without a wrong letter.
    QCOMPARE(f.view.gallowsShown(), 0);
    QCOMPARE(f.game.wrongGuesses(), qint16(0));
    QCOMPARE(f.view.results.size(), results);
}

void GuessesTest::eachGuessAnswersWhatHappened_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<int>("outcome");
    QTest::newRow("right") << "" << QChar('A') << int(GameAnswer::Outcome::Right);
    QTest::newRow("wrong") << "" << QChar('Z') << int(GameAnswer::Outcome::Wrong);
    QTest::newRow("won with the last letter") << "A" << QChar('B') << int(GameAnswer::Outcome::Won);
    QTest::newRow("lost with the tenth wrong one") << "CDEFGHIJK" << QChar('L') << int(GameAnswer::Outcome::Lost);
    QTest::newRow("already used, by key") << "Z" << QChar('Z') << int(GameAnswer::Outcome::AlreadyUsed);
    // Z has not been used and is not in the word, so it would be Wrong if the game were still on.
    QTest::newRow("after the win") << "AB" << QChar('Z') << int(GameAnswer::Outcome::Ignored);
}

void GuessesTest::eachGuessAnswersWhatHappened()
{
    QFETCH(QString, before);
    QFETCH(QChar, letter);
    GameFixture f;
    f.loadList({{"ab", ""}, {"kiwi", ""}});
    QCOMPARE(f.startGameWith(1).outcome, GameAnswer::Outcome::Started);
    f.guess(before);
    // QTEST compares the answer with the column named "outcome"; both sides are cast to int to
    // have the same type.
    QTEST(int(f.game.guessLetter(letter.unicode() - u'A').outcome), "outcome");
}

void GuessesTest::guessesDuringThePauseChangeNothing_data()
{
    QTest::addColumn<QString>("lateGuess");
    // The word is "ab" and neither A nor M has been guessed before, so either would change the
    // board or the gallows if the pause let it through.
    QTest::newRow("a letter that would uncover") << "A";
    QTest::newRow("a letter that would be wrong") << "M";
}

void GuessesTest::guessesDuringThePauseChangeNothing()
{
    QFETCH(QString, lateGuess);

    GameFixture f;
    f.loadList({{"ab", ""}, {"xyz", ""}});
    f.startGameWith(1);
    f.guess("CDEFGHIJK");
    QCOMPARE(f.game.wrongGuesses(), qint16(9));
    f.guess("L");
    QVERIFY(f.game.waiting());

    const auto letters = f.view.letters;
    const QString board = f.view.board();
    // Stops 1 ms before the result is due, the latest moment at which a guess or a restart could
    // still slip in.
    f.scripted.advance(HangmanGame::ResultDelayMs - 1);
    QCOMPARE(f.game.guessLetter(lateGuess.at(0).unicode() - u'A').outcome, GameAnswer::Outcome::Ignored);
    QCOMPARE(f.startGameWith(2).outcome, GameAnswer::Outcome::Ignored); // "Restart Game" too
    QCOMPARE(f.view.letters, letters);
    QCOMPARE(f.view.board(), board);
    QCOMPARE(f.view.gallowsShown(), 10);
    QCOMPARE(f.view.results.size(), size_t(1));
    QCOMPARE(f.view.results.front().shownAt, qint64(-1));
    f.scripted.advance(1);
    QVERIFY(!f.view.results.front().won);
    QCOMPARE(f.view.results.front().word, QStringLiteral("ab"));
    QCOMPARE(f.view.results.front().shownAt, f.view.results.front().filledAt + HangmanGame::ResultDelayMs);
    QCOMPARE(f.game.stage(), HangmanGame::Stage::ShowingResult);
    // Showing the result ends the pause but not the block: guesses are ignored in this stage as
    // well.
    QCOMPARE(f.game.guessLetter(0).outcome, GameAnswer::Outcome::Ignored);

    // Closing the result window lets the next game start, untouched by the late guess.
    f.game.resultClosed();
    // The same call was ignored during the pause and works now, as the result has been closed.
    f.startGameWith(2);
    QVERIFY(f.game.inProgress());
    QCOMPARE(f.game.currentWord(), QStringLiteral("xyz"));
    QCOMPARE(f.game.positionsShown(), qint16(0));
    QCOMPARE(f.game.wrongGuesses(), qint16(0));
    QCOMPARE(f.view.gallowsShown(), 0);
    QCOMPARE(f.view.lettersEnabled(), 26);
    QCOMPARE(f.view.board(), QStringLiteral("___........"));
}

// The board reset when the program closes, or a list is replaced, in the pause: nothing follows it.
void GuessesTest::aResetEndsThePauseWithoutAResult()
{
    GameFixture f;
    f.loadList({{"ab", ""}, {"xyz", ""}});
    f.startGameWith(1);
    f.guess("AB");
    QVERIFY(f.game.waiting());
    QCOMPARE(f.scripted.clock().runningTimers(), 1);
    // Halfway through the pause, so the timer still has time to run when the reset comes.
    f.scripted.advance(1000);
    f.game.ResetBoard();
    QCOMPARE(f.game.stage(), HangmanGame::Stage::NoGame);
    QCOMPARE(f.scripted.clock().runningTimers(), 0);
    // Far beyond the moment when the result would have been shown, so a timer that outlived the
    // reset would have fired by now.
    f.scripted.advance(5000);
    // The result filled by the win is not taken back; it just is never shown.
    QCOMPARE(f.view.results.size(), size_t(1));
    QCOMPARE(f.view.results.front().shownAt, qint64(-1));
    // After a reset the next game can start at once, without resultClosed, as no result is open.
    QCOMPARE(f.startGameWith(2).outcome, GameAnswer::Outcome::Started);
}

QTEST_GUILESS_MAIN(GuessesTest)
#include "tst_guesses.moc"
