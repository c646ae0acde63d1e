/*
 * Plays hangman games from the draw of a word to the closing of the result, with a view that
 * records what it is shown and a clock the test moves by hand. Each test builds its own
 * GameFixture, so no history, board or time passes from one test to another. startGameWith picks
 * the record a game plays, while StartNewGame leaves it to the draw; the guesses follow, and then
 * the results, the board and the used-word history are compared. A function ending in _data fills
 * a table, and Qt Test runs the test of the same name once for each row.
 */
#include "GameFixture.h"

#include <QSet>
#include <QtTest>

// Starting games, drawing words, the used-word history and the end of a game.
class GameFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void gameEndsWithResultAfterTwoSeconds_data();
    void gameEndsWithResultAfterTwoSeconds();
    void wordLayout_data();
    void wordLayout();
    void tooFewRecordsShowMessageEveryTime_data();
    void tooFewRecordsShowMessageEveryTime();
    void threeWordListUsesEachWordOnce();
    void twoWordRestartsEndAtHundredthCheck();
    void fullHistoryStartsAgainWithNewWord();
    void historyComparesExactly();
    void readFailureReportedOnce_data();
    void readFailureReportedOnce();
    void historyLimitAfterGamesThatEnd_data();
    void historyLimitAfterGamesThatEnd();
    void aDrawPassesOverUsedWords();
    void restartLeavesNothingOfTheGameBefore();
    void activationStartsGameOnlyWithList();
};

void GameFlowTest::gameEndsWithResultAfterTwoSeconds_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("guesses");
    QTest::addColumn<bool>("won");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("definition");

    // Records are numbered from 1. Four guesses fill the five cells of APPLE, as P uncovers two of
    // them.
    QTest::newRow("won") << 1 << "APLE" << true << "Apple" << "A fruit.";
    // None of these ten letters is in PEAR, so the first nine leave the game open and the tenth
    // loses it.
    QTest::newRow("lost, no definition") << 2 << "BCDFGHIJKM" << false << "Pear" << "";
}

void GameFlowTest::gameEndsWithResultAfterTwoSeconds()
{
    QFETCH(int, record);
    QFETCH(QString, guesses);
    QFETCH(bool, won);
    QFETCH(QString, word);
    QFETCH(QString, definition);

    GameFixture f;
    // The outer spaces are there on purpose: the expected columns hold "Apple" and "A fruit."
    // without them, so they must be gone when the result is filled.
    f.loadList({{"  Apple", "A fruit.  "}, {"Pear", ""}});
    f.startGameWith(record);
    QCOMPARE(f.game.currentWord(), word);
    QVERIFY(f.game.inProgress());

    // The last guess is held back, so that the moment it decides the game can be timed alone.
    f.guess(guesses.chopped(1));
    QVERIFY(f.view.results.empty());
    const qint64 decidedAt = f.scripted.now();
    const GameAnswer answer = f.game.guessLetter(guesses.right(1).at(0).unicode() - u'A');
    QCOMPARE(answer.outcome, won ? GameAnswer::Outcome::Won : GameAnswer::Outcome::Lost);
    QVERIFY(f.game.waiting());

    // The result is filled at once with the deciding guess, but its shownAt stays at -1 until the
    // pause is over.
    QCOMPARE(f.view.results.size(), size_t(1));
    const RecordingGameView::Result &result = f.view.results.front();
    QCOMPARE(result.won, won);
    QCOMPARE(result.word, word); // as stored, not in upper case
    QCOMPARE(result.definition, definition);
    QCOMPARE(result.filledAt, decidedAt);
    // 1999 ms and then 1 ms more test both sides of the two-second limit: a result shown a
    // millisecond early would be caught here.
    f.scripted.advance(1999);
    QCOMPARE(result.shownAt, qint64(-1));
    f.scripted.advance(1);
    QVERIFY(result.shownAt >= decidedAt + 2000);
    QVERIFY(result.shownAt < decidedAt + 2010);
    QVERIFY(!f.game.inProgress());
    if (won) {
        QCOMPARE(f.view.board(), QStringLiteral("APPLE......"));
    } else {
        QCOMPARE(f.view.gallowsShown(), 10);
        // The deciding wrong guess draws the tenth part but is not added to the count, so a lost
        // game ends with 10 parts and 9 wrong guesses.
        QCOMPARE(f.game.wrongGuesses(), qint16(9));
    }

    // The decided game takes no more guesses, though some buttons are still enabled.
    QVERIFY(f.view.letters['Z' - 'A']);
    // This is 0 after the win and 10 after the loss, so the late guess is compared with what was
    // there and not with a fixed number.
    const int gallowsShown = f.view.gallowsShown();
    f.guess("Z");
    QCOMPARE(f.view.results.size(), size_t(1));
    QCOMPARE(f.view.gallowsShown(), gallowsShown);
    QVERIFY(f.view.letters['Z' - 'A']);
    QVERIFY(f.scripted.verifyNothingUnexpected());
}

void GameFlowTest::wordLayout_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("startBoard");
    QTest::addColumn<int>("shownFromStart");
    QTest::addColumn<QString>("guesses");
    QTest::addColumn<bool>("won");
    QTest::addColumn<QString>("endBoard");

    // The board has 11 cells. Both the space inside the word and the cells after its end read as a
    // dot, but only the space counts as shown: 3 + 1 + 5 cells for the word, then 2 unused.
    QTest::newRow("two words") << "ICE CREAM" << "___._____.." << 1 << "ICERAM" << true << "ICE.CREAM..";
    QTest::newRow("apostrophe") << "o'clock" << "_'_____...." << 1 << "OCLK" << true << "O'CLOCK....";
    // All four cells are shown from the start, yet that alone does not win the game. It stays open
    // until ten wrong letters lose it.
    QTest::newRow("digits only") << "1999" << "1999......." << 4 << "ABCDEFGHIJ" << false << "1999.......";
    QTest::newRow("blank word") << "" << "..........." << 0 << "ABCDEFGHIJ" << false << "...........";
    // Only A to Z have to be guessed. The accented letter is shown from the start, in upper case
    // like the rest of the board.
    QTest::newRow("accented letter") << QString::fromUtf8("café") << QString::fromUtf8("___É.......") << 1 << "CAF"
                                     << true << QString::fromUtf8("CAFÉ.......");
    // The capital of the micro sign is the Greek Mu, which looks like M but is another character.
    // The board has to keep the sign as it is, and guessing M uncovers the second cell only.
    QTest::newRow("micro sign") << QString::fromUtf8("µm") << QString::fromUtf8("µ_.........") << 1 << "M" << true
                                << QString::fromUtf8("µM.........");
}

void GameFlowTest::wordLayout()
{
    QFETCH(QString, word);
    QFETCH(QString, startBoard);
    QFETCH(int, shownFromStart);
    QFETCH(QString, guesses);
    QFETCH(bool, won);
    QFETCH(QString, endBoard);

    GameFixture f;
    f.loadList({{word, "Its definition"}, {"Other", ""}});
    f.startGameWith(1);
    // The length counts every character, spaces and signs too: 9 for ICE CREAM.
    QCOMPARE(f.game.wordLength(), qint16(word.size()));
    QCOMPARE(f.view.board(), startBoard);
    QCOMPARE(f.game.positionsShown(), qint16(shownFromStart));
    QCOMPARE(f.view.lettersEnabled(), 26);

    f.guess(guesses);
    QCOMPARE(f.view.board(), endBoard);
    QCOMPARE(f.view.results.size(), size_t(1));
    QCOMPARE(f.view.results.front().won, won);
    QCOMPARE(f.view.results.front().word, word);
    // The winning rows contain no wrong letter, so no part of the gallows may appear in them.
    QCOMPARE(f.view.gallowsShown(), won ? 0 : 10);
}

void GameFlowTest::tooFewRecordsShowMessageEveryTime_data()
{
    QTest::addColumn<GameFixture::Words>("words");
    QTest::newRow("empty list") << GameFixture::Words{};
    QTest::newRow("one record") << GameFixture::Words{{"Solo", "Alone"}};
}

void GameFlowTest::tooFewRecordsShowMessageEveryTime()
{
    QFETCH(GameFixture::Words, words);

    GameFixture f;
    f.loadList(words);
    // A game in progress and three words in the history give the refused start something to clear.
    // Without them the checks for an empty word, board and history would pass even if nothing was
    // reset.
    QVERIFY(f.game.playSecretWord(SecretWord{QStringLiteral("Stale"), QString()}));
    for (const char *used : {"a", "b", "c"})
        f.game.WordAlreadyUsed(QLatin1String(used));
    QCOMPARE(f.game.usedWordCount(), qint16(3));
    for (int attempt = 0; attempt < 3; ++attempt) {
        const GameAnswer answer = f.game.StartNewGame();
        QCOMPARE(answer.outcome, GameAnswer::Outcome::NoGame);
        QCOMPARE(answer.message, QStringLiteral("Your word list has less than 2 words. You must select a word list "
                                                "with at least 2 words to play the game."));
        // A list that is too short answers with a message and no failure; a list that cannot be
        // read does the opposite, as readFailureReportedOnce checks.
        QVERIFY(!answer.failure);
    }
    QVERIFY(f.scripted.messages().empty()); // the window shows the message
    QCOMPARE(f.game.currentWord(), QString());
    QVERIFY(!f.game.inProgress());
    QCOMPARE(f.view.lettersEnabled(), 0);
    QCOMPARE(f.view.board(), QStringLiteral("..........."));
    QCOMPARE(f.game.usedWordCount(), qint16(0));
    QCOMPARE(f.scripted.seedCount(), 0); // nothing was drawn
}

void GameFlowTest::threeWordListUsesEachWordOnce()
{
    GameFixture f;
    f.loadList({{"Ant", ""}, {"Bee", ""}, {"Cat", ""}});
    QSet<QString> played;
    for (int game = 1; game <= 3; ++game) {
        f.game.StartNewGame();
        played << f.game.currentWord();
        // A word enters the history when its game starts, not when it ends.
        QCOMPARE(f.game.usedWordCount(), qint16(game));
        f.winGame();
        QCOMPARE(f.view.results.size(), size_t(game));
    }
    // The set drops duplicates, so a size of 3 means that three different words were played.
    QCOMPARE(played.size(), 3);
    QCOMPARE(f.game.usedWordCount(), qint16(0)); // every word was played: the history starts again

    f.game.StartNewGame();
    QCOMPARE(f.game.usedWordCount(), qint16(1));
}

void GameFlowTest::twoWordRestartsEndAtHundredthCheck()
{
    GameFixture f;
    f.loadList({{"Ant", ""}, {"Bee", ""}});
    // Neither game is played to its end, so the history is not cleared and soon holds the whole
    // list. From then on each draw finds a used word, and only the count of checks can end the
    // search.
    f.game.StartNewGame();
    f.game.StartNewGame(); // "Restart Game": the other word, and the first stays in the history
    QCOMPARE(f.game.usedWordCount(), qint16(2));
    QVERIFY(f.game.usedWords()[0] != f.game.usedWords()[1]);

    // The number of checks so far depends on the draws, since the second start may have met the
    // first word again. With 2 checks made, the next start needs 98 draws to reach the hundredth;
    // with 5, it needs 95.
    const int checksBefore = f.game.usedWordChecks();
    const int seedsBefore = f.scripted.seedCount();
    f.game.StartNewGame();
    QCOMPARE(f.scripted.seedCount() - seedsBefore, 100 - checksBefore); // one seed per draw attempt
    QCOMPARE(f.game.usedWordChecks(), 0);
    QCOMPARE(f.game.usedWordCount(), qint16(1));
    QCOMPARE(f.game.usedWords()[0], f.game.currentWord());
    QVERIFY(f.game.inProgress());
}

void GameFlowTest::fullHistoryStartsAgainWithNewWord()
{
    GameFixture f;
    // WordAlreadyUsed does not just look a word up: when it answers false it has also stored the
    // word, so this loop fills the history.
    for (int i = 0; i < HangmanGame::HistorySize; ++i)
        QVERIFY(!f.game.WordAlreadyUsed(QStringLiteral("W%1").arg(i)));
    QCOMPARE(f.game.usedWordCount(), qint16(HangmanGame::HistorySize));

    // One word more than the history can hold empties it, and the new word becomes its first
    // entry.
    QVERIFY(!f.game.WordAlreadyUsed(QStringLiteral("New")));
    QCOMPARE(f.game.usedWordCount(), qint16(1));
    QCOMPARE(f.game.usedWords()[0], QStringLiteral("New"));
    QVERIFY(f.game.WordAlreadyUsed(QStringLiteral("New")));
    // W0 was forgotten with the rest. This call stores it again, so a count taken after it would
    // be 2.
    QVERIFY(!f.game.WordAlreadyUsed(QStringLiteral("W0")));
}

void GameFlowTest::historyComparesExactly()
{
    GameFixture f;
    QVERIFY(!f.game.WordAlreadyUsed(QStringLiteral("Cat")));
    QVERIFY(!f.game.WordAlreadyUsed(QStringLiteral("cat")));
    QVERIFY(!f.game.WordAlreadyUsed(QStringLiteral("Cat ")));
    // Case and a trailing space make a different word, so three entries were stored above. This
    // fourth call finds the first one and adds nothing.
    QVERIFY(f.game.WordAlreadyUsed(QStringLiteral("Cat")));
    QCOMPARE(f.game.usedWordCount(), qint16(3));
}

void GameFlowTest::readFailureReportedOnce_data()
{
    QTest::addColumn<bool>("closeList");
    QTest::newRow("no open list") << true;
    QTest::newRow("file shrank since loading") << false;
}

void GameFlowTest::readFailureReportedOnce()
{
    QFETCH(bool, closeList);

    GameFixture f;
    f.loadList({{"Ant", ""}, {"Bee", ""}, {"Cat", ""}});
    if (closeList) {
        f.lists.closeAllFiles(); // the name stays
    } else {
        // The list was whole when it was loaded, so the start still gets as far as drawing a
        // record, and only then does the reading fail.
        QVERIFY(QFile::resize(f.listPath(), 0));
    }

    for (int attempt = 1; attempt <= 2; ++attempt) {
        const GameAnswer answer = f.game.StartNewGame();
        QCOMPARE(answer.outcome, GameAnswer::Outcome::NoGame);
        // This check must stay before the report text is built, because the failure is
        // dereferenced there and a failed QVERIFY leaves the test.
        QVERIFY(answer.failure);
        QVERIFY(answer.message.isEmpty());
        const QString text = ErrorReporter::reportText(answer.errorLabel, *answer.failure);
        QVERIFY2(text.startsWith(QStringLiteral("ERROR")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Module: Hangman - LoadNextGameWord\r")), qPrintable(text));
        // A failed read ends the start at once instead of drawing another record: 1 seed after the
        // first attempt, 2 after the second.
        QCOMPARE(f.scripted.seedCount(), attempt); // a single draw attempt each time
        QVERIFY(!f.game.inProgress());
        QCOMPARE(f.game.currentWord(), QString());
        QCOMPARE(f.view.lettersEnabled(), 0);
        QCOMPARE(f.view.board(), QStringLiteral("..........."));
    }
}

// Only games that end count towards the history's limit: 50 words on a list longer than that, the
// list's own length on a shorter one.
void GameFlowTest::historyLimitAfterGamesThatEnd_data()
{
    QTest::addColumn<int>("listSize");
    QTest::addColumn<int>("limit");
    QTest::newRow("3 words") << 3 << 3;
    QTest::newRow("50 words") << 50 << 50;
    QTest::newRow("51 words") << 51 << 50;
    QTest::newRow("60 words") << 60 << 50;
}

void GameFlowTest::historyLimitAfterGamesThatEnd()
{
    QFETCH(int, listSize);
    QFETCH(int, limit);

    GameFixture f;
    GameFixture::Words words;
    for (int i = 1; i <= listSize; ++i)
        words.append({QStringLiteral("W%1").arg(i), QString()});
    f.loadList(words);
    for (int game = 1; game <= limit; ++game) {
        f.startGameWith(game); // a word not used yet: one check of the history a game
        QCOMPARE(f.game.currentWord(), QStringLiteral("W%1").arg(game));
        // The digits of W1, W2 and so on are shown from the start and W is the only hidden letter,
        // so A to J are ten wrong guesses and lose each game.
        f.guess("ABCDEFGHIJ");
        f.closeResult();
        // The game that reaches the limit clears the history as it ends. With 3 words the counts
        // after the games are 1, 2 and 0.
        QCOMPARE(f.game.usedWordCount(), qint16(game < limit ? game : 0));
    }
    // Clearing the history at the limit leaves the count of checks alone, unlike the hundredth
    // check, which sets it back to 0.
    QCOMPARE(f.game.usedWordChecks(), limit);
}

void GameFlowTest::aDrawPassesOverUsedWords()
{
    GameFixture f;
    f.loadList({{"Ant", ""}, {"Bee", ""}, {"Cat", ""}});
    f.startGameWith(1);

    // "Restart Game": the draw takes the used word again, then another.
    f.queueRecord(1);
    // Record 1 comes up first and is refused as used, then record 2 is taken. With the draw of the
    // first game that makes the 3 seeds checked below.
    f.startGameWith(2);

    QCOMPARE(f.game.currentWord(), QStringLiteral("Bee"));
    QCOMPARE(f.view.board(), QStringLiteral("___........"));
    QCOMPARE(f.game.usedWordCount(), qint16(2));
    QCOMPARE(f.scripted.seedCount(), 3);
    QVERIFY(f.game.inProgress());
}

void GameFlowTest::restartLeavesNothingOfTheGameBefore()
{
    GameFixture f;
    f.loadList({{"Ant", ""}, {"Bee", ""}});
    f.startGameWith(1);
    // One right and one wrong guess leave a mark on the board, the buttons, the gallows and the
    // count, so each reset checked below has something to undo.
    f.guess("AZ");

    f.startGameWith(2);

    QCOMPARE(f.game.currentWord(), QStringLiteral("Bee"));
    QCOMPARE(f.view.lettersEnabled(), 26);
    QCOMPARE(f.game.wrongGuesses(), qint16(0));
    QCOMPARE(f.view.gallowsShown(), 0);
    QCOMPARE(f.view.board(), QStringLiteral("___........"));
}

void GameFlowTest::activationStartsGameOnlyWithList()
{
    GameFixture f;
    // Without a list the activation does nothing and says nothing, while StartNewGame would answer
    // with a message.
    f.game.startGameOnActivation();
    QVERIFY(!f.view.restartEnabled);
    QVERIFY(!f.game.inProgress());
    QVERIFY(f.scripted.messages().empty());

    f.loadList({{"Ant", ""}, {"Bee", ""}});
    // Set by hand, so that the check after the activation can show that starting a game leaves the
    // button enabled.
    f.view.restartEnabled = true;
    f.game.startGameOnActivation();
    QVERIFY(f.view.restartEnabled);
    QVERIFY(f.game.inProgress());
}

// A main without a GUI is enough, as the view is a recorder and not a window. The moc file has to
// be included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(GameFlowTest)
#include "tst_game_flow.moc"
