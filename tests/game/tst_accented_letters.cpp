/*
 * Checks plain-letter guessing at three levels: the BaseLetter table by itself, the blanking of a
 * definition, and whole games whose tiles, speech and result are read back from the recording
 * window. The games follow a fixed order: load the list, choose the setting, start the game, then
 * guess. The setting comes before the start because a game keeps the one it was laid out with.
 * Each test that plays builds its own fixture, so no game state passes from one row to the next.
 */
#include "GameFixture.h"
#include "game/Alphabet.h"
#include "game/TileRules.h"
#include "game/BaseLetter.h"
#include "base/Windows1252.h"

#include <QtTest>

// "Accented letters are guessed with their plain letter": the table of plain letters, the tiles, the
// hint and the result window, with the setting on and off.
class AccentedLettersTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds a row provider by the _data suffix, so a slot and its provider must be renamed
    // together; otherwise QFETCH finds no columns.
    void plainLetterOf_data();
    void plainLetterOf();
    void tableHoldsEveryAccentedLetterOfTheCodePage();
    void tiles_data();
    void tiles();
    void hintBlanking_data();
    void hintBlanking();
    void ecoleIsWonByGuessingE();
    void settingTakesEffectWithTheNextGame();
};

void AccentedLettersTest::plainLetterOf_data()
{
    // The two strings of a row are read by the same index, so they must have equal length: in the
    // row "C", Ç at 0 pairs with C and ç at 1 with c.
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("plain"); // one character for each letter; "-" for none

    QTest::newRow("A") << QStringLiteral("ÀÁÂÃÄÅàáâãäå") << QStringLiteral("AAAAAAaaaaaa");
    QTest::newRow("C") << QStringLiteral("Çç") << QStringLiteral("Cc");
    QTest::newRow("E") << QStringLiteral("ÈÉÊËèéêë") << QStringLiteral("EEEEeeee");
    QTest::newRow("I") << QStringLiteral("ÌÍÎÏìíîï") << QStringLiteral("IIIIiiii");
    QTest::newRow("N") << QStringLiteral("Ññ") << QStringLiteral("Nn");
    QTest::newRow("O") << QStringLiteral("ÒÓÔÕÖòóôõö") << QStringLiteral("OOOOOooooo");
    QTest::newRow("U") << QStringLiteral("ÙÚÛÜùúûü") << QStringLiteral("UUUUuuuu");
    QTest::newRow("Y") << QStringLiteral("ÝŸýÿ") << QStringLiteral("YYyy");
    QTest::newRow("S and Z with caron") << QStringLiteral("ŠšŽž") << QStringLiteral("SsZz");
    QTest::newRow("plain letters") << QStringLiteral("AZaz") << QStringLiteral("AZaz");
    // Æ, Ø, ß and the others have no canonical decomposition into a letter and a mark, so they
    // have no plain letter to be guessed by.
    QTest::newRow("letters of their own") << QStringLiteral("ßÆæØøŒœÐðÞþƒµ") << QStringLiteral("-------------");
    QTest::newRow("no letters") << QStringLiteral("0 '-_.ª") << QStringLiteral("-------");
}

void AccentedLettersTest::plainLetterOf()
{
    QFETCH(QString, letters);
    QFETCH(QString, plain);
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const std::optional<QChar> found = BaseLetter::of(letters.at(i));
        // Case is part of the result: É must give E and é must give e. An empty optional becomes
        // "-" to match the column.
        QCOMPARE(found ? QString(*found) : QStringLiteral("-"), QString(plain.at(i)));
    }
}

// Every letter of the code page whose canonical decomposition starts with a plain letter is in the
// table, with that letter; no other character is.
void AccentedLettersTest::tableHoldsEveryAccentedLetterOfTheCodePage()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    for (const QChar c : Windows1252::decode(bytes)) {
        // Form D splits é into e and a combining acute, so the first character is the plain
        // letter. Ø stays whole, and so does ª, whose link to a is a compatibility mapping that
        // this form leaves alone.
        const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
        const QChar first = decomposed.at(0);
        // The ranges are spelled out because a general letter test would also accept ß or Æ.
        const bool plainFirst = (first >= QLatin1Char('A') && first <= QLatin1Char('Z')) ||
                                (first >= QLatin1Char('a') && first <= QLatin1Char('z'));
        const std::optional<QChar> found = BaseLetter::of(c);
        // Comparing the two flags catches both a missing entry and one too many. Plain letters
        // count as well: A decomposes to itself, so the table must return A.
        QCOMPARE(found.has_value(), plainFirst);
        if (found)
            QCOMPARE(*found, first);
    }
}

void AccentedLettersTest::tiles_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("plainLetters");
    QTest::addColumn<QString>("guesses");
    // A board has at least eleven characters: the five letters of "école" are followed by six dots
    // for the unused tiles.
    QTest::addColumn<QString>("board"); // as RecordingGameView::board() gives it
    QTest::addColumn<bool>("won");

    // With the setting off, É has no key on the classic board and could never be guessed, so it
    // starts uncovered.
    QTest::newRow("off: shown from the start") << QStringLiteral("école") << false << "" << QStringLiteral("É____......")
                                               << false;
    QTest::newRow("off: E finds only E") << QStringLiteral("école") << false << "E" << QStringLiteral("É___E......")
                                         << false;
    QTest::newRow("on: hidden") << QStringLiteral("école") << true << "" << QStringLiteral("_____......") << false;
    QTest::newRow("on: E finds É and E") << QStringLiteral("école") << true << "E"
                                         << QStringLiteral("É___E......") << false;
    QTest::newRow("on: A") << QStringLiteral("àáâãäåa") << true << "A" << QStringLiteral("ÀÁÂÃÄÅA....") << true;
    QTest::newRow("on: C") << QStringLiteral("garçon") << true << "C" << QStringLiteral("___Ç__.....") << false;
    QTest::newRow("on: E") << QStringLiteral("èéêë") << true << "E" << QStringLiteral("ÈÉÊË.......") << true;
    QTest::newRow("on: I") << QStringLiteral("ìíîï") << true << "I" << QStringLiteral("ÌÍÎÏ.......") << true;
    QTest::newRow("on: N") << QStringLiteral("niño") << true << "N" << QStringLiteral("N_Ñ_.......") << false;
    QTest::newRow("on: O") << QStringLiteral("òóôõö") << true << "O" << QStringLiteral("ÒÓÔÕÖ......") << true;
    QTest::newRow("on: U") << QStringLiteral("ùúûü") << true << "U" << QStringLiteral("ÙÚÛÜ.......") << true;
    QTest::newRow("on: Y, ÿ shown in upper case") << QStringLiteral("ýÿ") << true << "Y" << QStringLiteral("ÝŸ.........")
                                                  << true;
    // Ordinary upper-casing turns ß into SS, which would need a seventh tile; the board keeps ß on
    // one.
    QTest::newRow("on: ß shown from the start") << QStringLiteral("Straße") << true << "" << QStringLiteral("____ß_.....")
                                                << false;
    QTest::newRow("on: Æ and Ø shown") << QStringLiteral("Ærø") << true << "R" << QStringLiteral("ÆRØ........") << true;
    // The dot in fourth place is the space, a hidden tile inside the word. E uncovers É, while à
    // still waits for A, so the game is not won.
    QTest::newRow("on: marks and digits shown") << QStringLiteral("é-1 'à") << true << "E"
                                                << QStringLiteral("É-1.'_.....") << false;
    QTest::newRow("on: a wrong guess") << QStringLiteral("été") << true << "A" << QStringLiteral("___........") << false;
}

void AccentedLettersTest::tiles()
{
    QFETCH(QString, word);
    QFETCH(bool, plainLetters);
    QFETCH(QString, guesses);
    QFETCH(QString, board);
    QFETCH(bool, won);

    GameFixture f;
    f.loadList({{word, QStringLiteral("A word.")}, {QStringLiteral("other"), QString()}});
    f.game.setPlainLetterGuessing(plainLetters);
    // Record 1 of 2 queues the draw (1 - 0.5) / 2 = 0.25, the middle of the first record's half.
    f.startGameWith(1);
    f.guess(guesses);
    QCOMPARE(f.view.board(), board);
    // The result is filled in at the deciding guess, before the pause, so the clock need not
    // advance. The test for empty comes first because an unfinished game has no result to read.
    QCOMPARE(!f.view.results.empty() && f.view.results.back().won, won);
    if (won)
        QCOMPARE(f.view.results.back().word, word); // the result window shows the word as stored
}

void AccentedLettersTest::hintBlanking_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("plainLetters");
    QTest::addColumn<QString>("expected");

    // Case is ignored even with the setting off: ÉCOLE is blanked, but Ecole differs by its accent
    // and stays.
    QTest::newRow("off: as written only") << QStringLiteral("Ecole, école, ÉCOLE.") << QStringLiteral("école") << false
                                          << QStringLiteral("Ecole, _____, _____.");
    QTest::newRow("on: with or without accents") << QStringLiteral("Ecole, école, ÉCOLE, écôle.")
                                                 << QStringLiteral("école") << true
                                                 << QStringLiteral("_____, _____, _____, _____.");
    // Folding works in both directions, so a word stored without accents also blanks its accented
    // form.
    QTest::newRow("on: plain word, accented definition") << QStringLiteral("Un pere, un père.")
                                                         << QStringLiteral("pere") << true
                                                         << QStringLiteral("Un ____, un ____.");
    QTest::newRow("on: ß is no s") << QStringLiteral("Die Strasse, die Straße.") << QStringLiteral("Straße") << true
                                   << QStringLiteral("Die Strasse, die ______.");
    // Plain letters serve the comparison alone; the text that is kept retains its own, as the ù of
    // "Où" shows.
    QTest::newRow("on: the rest of the text as it is") << QStringLiteral("Où est l'été ?") << QStringLiteral("ete")
                                                       << true << QStringLiteral("Où est l'___ ?");
}

void AccentedLettersTest::hintBlanking()
{
    QFETCH(QString, definition);
    QFETCH(QString, word);
    QFETCH(bool, plainLetters);
    QFETCH(QString, expected);
    // The rule is tried by itself first, so a row that passes here and fails below points to how
    // the game applies it.
    QCOMPARE(TileRules::blankWord(definition, word, Alphabet(), plainLetters), expected);

    // The Show Hint button blanks by the setting the game was laid out with.
    GameFixture f;
    f.loadList({{word, definition}, {QStringLiteral("other"), QString()}});
    f.game.setPlainLetterGuessing(plainLetters);
    f.startGameWith(1);
    QCOMPARE(f.game.hintText(), expected);
}

void AccentedLettersTest::ecoleIsWonByGuessingE()
{
    GameFixture f;
    f.loadList({{QStringLiteral("école"), QStringLiteral("Où vont les enfants pour apprendre.")},
                {QStringLiteral("other"), QString()}});
    f.game.setPlainLetterGuessing(true);
    f.startGameWith(1);
    // É is hidden too, so nothing counts as shown yet. With the setting off this would be 1.
    QCOMPARE(f.game.positionsShown(), qint16(0));
    // The speech gives away no more than the tiles do.
    QCOMPARE(f.view.spoken.back(), QStringLiteral("New game, 5 letters. 5 blanks."));
    f.guess("E");
    // The sentence names the key pressed, E, but reads the uncovered tile as É. The run of hidden
    // tiles between the two is told as one number.
    QCOMPARE(f.view.spoken.back(), QStringLiteral("Right, E. Word so far, É, 3 blanks, E. 0 of 10 wrong guesses."));
    f.guess("COL");
    QCOMPARE(f.game.wrongGuesses(), qint16(0));
    QCOMPARE(f.view.board(), QStringLiteral("ÉCOLE......"));
    QCOMPARE(f.view.results.size(), size_t(1));
    QVERIFY(f.view.results.front().won);
    QCOMPARE(f.view.results.front().word, QStringLiteral("école"));
    QCOMPARE(f.view.results.front().definition, QStringLiteral("Où vont les enfants pour apprendre."));
}

// Switching in the middle of a game changes nothing in it: a letter shown from the start is not
// counted a second time.
void AccentedLettersTest::settingTakesEffectWithTheNextGame()
{
    GameFixture f;
    f.loadList({{QStringLiteral("éte"), QString()}, {QStringLiteral("éta"), QString()}});
    f.startGameWith(1);
    QCOMPARE(f.view.board(), QStringLiteral("É__........"));
    f.game.setPlainLetterGuessing(true);
    // Were the new setting applied at once, E would match É again and the count would reach 3, the
    // word's length, ending the game with T still hidden. The expected count is 2: É from the
    // start and the final E.
    f.guess("E");
    QCOMPARE(f.view.board(), QStringLiteral("É_E........"));
    QCOMPARE(f.game.positionsShown(), qint16(2));
    QVERIFY(f.game.inProgress());
    f.guess("T");
    QVERIFY(!f.game.inProgress());
    QVERIFY(f.view.results.back().won);
    // Runs out the pause and answers the result window, so the finished game is over before the
    // next one starts.
    f.closeResult();

    f.startGameWith(2);
    QCOMPARE(f.view.board(), QStringLiteral("___........"));
}

// The class has Q_OBJECT in a .cpp file, so the .moc file must be included after it for its
// meta-object code to be built.
QTEST_MAIN(AccentedLettersTest)
#include "tst_accented_letters.moc"
