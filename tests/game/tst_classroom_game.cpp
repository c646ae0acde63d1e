#include "GameFixture.h"
#include "game/ScoreBook.h"

#include <QTest>

// The classroom's rules in the core: teams taking turns, the time limit on the clock service,
// revealing a word, and the secret words a list could not hold.
class ClassroomGameTest : public QObject
{
    Q_OBJECT

    static constexpr int Limit = 30;

    // Plays one word to its end as the letter says: W won, L lost by ten wrong guesses, R revealed,
    // T lost by the time limit, S a secret word won.
    static void play(GameFixture &f, QChar how)
    {
        if (how == 'S') {
            QVERIFY(f.game.playSecretWord(SecretWord{QStringLiteral("owl"), QString()}));
            f.guess(QStringLiteral("OWL"));
        } else {
            f.game.StartNewGame();
            QVERIFY(f.game.inProgress());
        }
        if (how == 'W')
            f.winGame();
        if (how == 'L')
            f.guess(QStringLiteral("BEFHIJKMNPQ")); // ten letters of neither word
        if (how == 'R')
            QCOMPARE(f.game.revealWord().outcome, GameAnswer::Outcome::Lost);
        if (how == 'T')
            f.scripted.advance(Limit * 1000);
        QVERIFY(!f.game.inProgress());
        if (how != 'W')
            f.closeResult();
    }

private slots:
    void teamsTakeTurnsAndScore_data()
    {
        QTest::addColumn<int>("teams");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("match");
        QTest::newRow("two: won, lost") << 2 << "WL" << "turn 0: 1 0";
        QTest::newRow("two: revealed, timed out, won") << 2 << "RTW" << "turn 1: 1 0";
        QTest::newRow("two: a secret word for the team") << 2 << "LS" << "turn 0: 0 1";
        QTest::newRow("three") << 3 << "WWLW" << "turn 1: 2 1 0";
        QTest::newRow("four, round again") << 4 << "WLWWW" << "turn 1: 2 0 1 1";
        QTest::newRow("four: only losses") << 4 << "LRTL" << "turn 0: 0 0 0 0";
        QTest::newRow("no teams") << 0 << "WLRT" << "";
    }
    void teamsTakeTurnsAndScore()
    {
        QFETCH(int, teams);
        QFETCH(QString, words);
        QFETCH(QString, match);
        GameFixture f;
        f.loadList({{"cat", ""}, {"dog", ""}});
        QStringList names;
        for (int i = 0; i < teams; ++i)
            names << Match::defaultName(i);
        f.game.setTeams(names);
        f.game.setTimeLimit(Limit);
        for (QChar how : words)
            play(f, how);
        QCOMPARE(f.view.match, match);
        QCOMPARE(int(f.view.results.size()), words.size());
        f.game.newMatch();
        QCOMPARE(f.view.match, teams ? "turn 0:" + QString(" 0").repeated(teams) : QString());
    }

    // Other teams start a new match; the same ones keep it.
    void otherTeamsStartAMatch()
    {
        GameFixture f;
        f.loadList({{"cat", ""}, {"dog", ""}});
        f.game.setTeams({"Owls", "Foxes"});
        play(f, 'W');
        f.game.setTeams({"Owls", "Foxes"});
        QCOMPARE(f.view.match, QStringLiteral("turn 1: 1 0"));
        f.game.setTeams({"Owls", "Foxes", "Bees", "Ants", "Moles"}); // no more than four
        QCOMPARE(f.game.match().teams().size(), 4);
        QCOMPARE(f.view.match, QStringLiteral("turn 0: 0 0 0 0"));
        f.game.setTeams({"Owls"}); // one team is no match
        QVERIFY(!f.game.match().hasTeams());
    }

    // A secret word counts for the team but not in the list's totals or its missed words; a revealed
    // word counts as lost there.
    void secretAndRevealedWordsInTheListsScores()
    {
        GameFixture f;
        ScoreBook scores(f.dir.filePath("scores"), f.fileSystem);
        f.game.keepScore(&scores);
        f.loadList({{"cat", ""}, {"dog", ""}});
        f.game.setTeams({"Owls", "Foxes"});
        QVERIFY(f.game.playSecretWord(SecretWord{QStringLiteral("zebra"), QString()}));
        f.guess(QStringLiteral("BCDFGHIJKL"));
        f.closeResult();
        QCOMPARE(scores.session().losses, 0);
        QVERIFY(scores.mostMissed(QLocale::c()).empty());
        f.startGameWith(1);
        f.game.revealWord();
        QCOMPARE(f.view.board(), QStringLiteral("CAT........"));
        QCOMPARE(f.view.results.back().word, QStringLiteral("cat"));
        QVERIFY(!f.view.results.back().won);
        QCOMPARE(scores.session().losses, 1);
        QCOMPARE(scores.mostMissed(QLocale::c()).front().word, QStringLiteral("cat"));
    }

    // Each second on the board; held while a window is over it (mid-second, nothing lost or gained);
    // at zero the whole gallows, and the lost word's result after the usual pause.
    void theCountdownRunsOnTheClockAndIsHeld()
    {
        GameFixture f;
        f.loadList({{"cat", ""}, {"dog", ""}});
        f.game.setTimeLimit(Limit);
        f.startGameWith(1);
        f.guess(QStringLiteral("BE"));
        QCOMPARE(f.view.countdown, 30);
        f.scripted.advance(1000);
        QCOMPARE(f.view.countdown, 29);
        f.scripted.advance(700);
        f.game.holdCountdown();
        f.game.holdCountdown(); // a message over a window over the board
        f.scripted.advance(60000);
        f.game.releaseCountdown();
        f.scripted.advance(60000);
        QCOMPARE(f.view.countdown, 29);
        QVERIFY(f.game.inProgress());
        f.game.releaseCountdown();
        f.scripted.advance(299);
        QCOMPARE(f.view.countdown, 29);
        f.scripted.advance(1);
        QCOMPARE(f.view.countdown, 28);
        const qint64 runsOut = f.scripted.now() + 28000;
        f.scripted.advance(27999);
        QVERIFY(f.game.inProgress());
        f.scripted.advance(1);
        QCOMPARE(f.view.countdown, 0);
        QVERIFY(f.game.waiting());
        QCOMPARE(f.view.gallowsShown(), 10);
        QCOMPARE(f.game.wrongGuesses(), qint16(2));
        QCOMPARE(f.view.results.size(), size_t(1));
        QVERIFY(!f.view.results[0].won);
        f.scripted.advance(HangmanGame::ResultDelayMs);
        QCOMPARE(f.view.results[0].shownAt, runsOut + HangmanGame::ResultDelayMs);
        QCOMPARE(f.view.countdownShown.count(0), 1);
        QCOMPARE(f.view.countdownShown.size(), 31); // every second once
    }

    // Decided, reset or restarted, a word's countdown goes no further; off, none is shown.
    void theCountdownEndsWithItsWord()
    {
        GameFixture f;
        f.loadList({{"cat", ""}, {"dog", ""}});
        f.game.setTimeLimit(Limit);
        f.startGameWith(1);
        f.guess(QStringLiteral("CAT"));
        f.scripted.advance(Limit * 1000);
        QCOMPARE(f.view.countdown, 30);
        QCOMPARE(f.view.results.size(), size_t(1));
        f.game.resultClosed();
        f.startGameWith(2);
        f.scripted.advance(5000);
        f.game.ResetBoard();
        QCOMPARE(f.view.countdown, -1);
        f.scripted.advance(Limit * 1000);
        QCOMPARE(f.view.results.size(), size_t(1));
        QCOMPARE(f.scripted.clock().runningTimers(), 0);
        f.game.setTimeLimit(0);
        f.startGameWith(1);
        QCOMPARE(f.view.countdown, -1);
        QCOMPARE(f.scripted.clock().runningTimers(), 0);
    }

    // Spoken each whole minute and in the last ten seconds, not every second.
    void theCountdownIsSpokenAtSensiblePoints()
    {
        GameFixture f;
        f.loadList({{"cat", ""}, {"dog", ""}});
        f.game.setTimeLimit(125);
        f.startGameWith(1);
        f.view.spoken.clear();
        f.scripted.advance(125 * 1000);
        QStringList expected{"2 minutes left", "1 minute left"};
        for (int s = 10; s >= 2; --s)
            expected << QStringLiteral("%1 seconds left").arg(s);
        expected << "1 second left" << "Time is up.";
        QCOMPARE(f.view.spoken, expected);
    }

    // The time given is said with the new word, one sentence, not after it in its place.
    void theTimeGivenIsSaidWithTheNewWord_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("said");
        QTest::newRow("whole minutes") << 180 << "New game, 3 letters. 3 blanks. 3 minutes left.";
        QTest::newRow("half a minute") << 30 << "New game, 3 letters. 3 blanks.";
        QTest::newRow("off") << 0 << "New game, 3 letters. 3 blanks.";
    }
    void theTimeGivenIsSaidWithTheNewWord()
    {
        QFETCH(int, limit);
        QFETCH(QString, said);
        GameFixture f;
        f.loadList({{"cat", ""}, {"dog", ""}});
        f.game.setTimeLimit(limit);
        f.view.spoken.clear();
        f.startGameWith(1);
        QCOMPARE(f.view.spoken, QStringList{said});
    }

    void theTimeLimitIsBounded_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("taken");
        QTest::newRow("off") << 0 << 0;
        QTest::newRow("negative") << -30 << 0;
        QTest::newRow("below the least") << 5 << 30;
        QTest::newRow("within") << 90 << 90;
        QTest::newRow("above the most") << 3600 << 300;
    }
    void theTimeLimitIsBounded()
    {
        QFETCH(int, asked);
        QFETCH(int, taken);
        GameFixture f;
        f.game.setTimeLimit(asked);
        QCOMPARE(f.game.timeLimit(), taken);
    }

    // A word that does not fit is refused with the reason, never cut to fit.
    void aSecretWordThatDoesNotFitIsRefused_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("problem");
        QTest::newRow("twelve letters") << "hippopotamus" << "" << "A word has at most 11 characters.";
        QTest::newRow("eleven letters") << "hippopotamu" << "" << "";
        QTest::newRow("spaces around do not count") << "  rhinoceros  " << "" << "";
        QTest::newRow("a letter no list stores") << "Ωmega" << "" << "A word list cannot hold this text.";
        QTest::newRow("in the hint") << "owl" << "Says ✓" << "A word list cannot hold this text.";
        QTest::newRow("a hint too long") << "owl" << QString(121, 'x') << "A definition has at most 120 characters.";
        QTest::newRow("nothing") << "   " << "" << "Type a word.";
    }
    void aSecretWordThatDoesNotFitIsRefused()
    {
        QFETCH(QString, word);
        QFETCH(QString, hint);
        QFETCH(QString, problem);
        QCOMPARE(SecretWord::problemWith(word, hint), problem);
        GameFixture f;
        f.loadList({{"cat", ""}, {"dog", ""}});
        f.startGameWith(1);
        QCOMPARE(f.game.playSecretWord(SecretWord{word, hint}), problem.isEmpty());
        QCOMPARE(f.game.currentWord(), problem.isEmpty() ? word.trimmed() : QStringLiteral("cat"));
        QCOMPARE(f.game.wordLength(), qint16(f.game.currentWord().size()));
    }
};

QTEST_GUILESS_MAIN(ClassroomGameTest)
#include "tst_classroom_game.moc"
