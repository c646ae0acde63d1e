#include "GameFixture.h"
#include "game/Alphabet.h"
#include "game/TileRules.h"

#include <QtTest>

// The hint text, the "When Shown" answer and the "Enable Hints" switch.
class HintsTest : public QObject
{
    Q_OBJECT

private slots:
    void whenShownAnswer_data();
    void whenShownAnswer();
    void enableHintsToggle_data();
    void enableHintsToggle();
    void blankWord_data();
    void blankWord();
    void blankWordInALanguage_data();
    void blankWordInALanguage();
    void hintMessage_data();
    void hintMessage();
};

void HintsTest::whenShownAnswer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("guesses");
    QTest::addColumn<bool>("visible");

    // From a threshold of 5 with the button showing. How a text reads as a number is tst_number_text's.
    QTest::newRow("half to even, down") << "2.5" << 2 << true;
    QTest::newRow("half to even, up") << "3.5" << 4 << true;
    QTest::newRow("above 10") << "15" << 10 << true;
    QTest::newRow("negative") << "-3" << 0 << false;
    QTest::newRow("below one half") << ".49" << 0 << false;
    QTest::newRow("beyond 16 bits") << "99999" << 10 << true;
    QTest::newRow("beyond 16 bits, negative") << "-99999" << 0 << false;
    QTest::newRow("beyond a double") << "1E99999" << 10 << true;
    QTest::newRow("text") << "abc" << 5 << true;
    QTest::newRow("cancelled") << "" << 5 << true;
}

void HintsTest::whenShownAnswer()
{
    QFETCH(QString, answer);
    QFETCH(int, guesses);
    QFETCH(bool, visible);

    GameFixture f;
    f.game.applyThreshold(10);
    QVERIFY(f.game.enterThreshold(QStringLiteral("5")));
    QVERIFY(f.view.hintVisible);

    // The menu's prompt, and the box that asks it, are the window's (tst_hangman_window).
    QCOMPARE(f.game.enterThreshold(answer), guesses != 5);
    QCOMPARE(f.game.hintThreshold(), qint16(guesses));
    QCOMPARE(f.view.hintVisible, visible);
    QCOMPARE(f.game.hintButtonVisible(), visible);
    QVERIFY(f.scripted.messages().empty());
}

void HintsTest::enableHintsToggle_data()
{
    QTest::addColumn<bool>("enabledBefore");
    QTest::addColumn<int>("guesses");
    QTest::addColumn<bool>("visibleBefore");
    QTest::addColumn<bool>("visibleAfter");

    // Only commands set the threshold, and each shows or hides the button as it does: the states in
    // which it may stand are the ones below.
    QTest::newRow("on at 10 keeps it shown") << false << 10 << true << true;
    QTest::newRow("on at 0 keeps it hidden") << false << 0 << false << false;
    QTest::newRow("on at 5 keeps it hidden") << false << 5 << false << false;
    QTest::newRow("off at 0 keeps it hidden") << true << 0 << false << false;
    QTest::newRow("off at 10 keeps it shown") << true << 10 << true << true;
    QTest::newRow("off at 5 keeps it shown") << true << 5 << true << true;
}

void HintsTest::enableHintsToggle()
{
    QFETCH(bool, enabledBefore);
    QFETCH(int, guesses);
    QFETCH(bool, visibleBefore);
    QFETCH(bool, visibleAfter);

    GameFixture f;
    if (visibleBefore)
        f.game.applyThreshold(10);
    f.game.applyThreshold(qint16(guesses));
    f.game.setHintsEnabled(enabledBefore);
    QCOMPARE(f.game.hintButtonVisible(), visibleBefore); // restoring the switch leaves the button alone

    f.game.toggleHintsEnabled();
    QCOMPARE(f.game.hintsEnabled(), !enabledBefore);
    QCOMPARE(f.game.hintThreshold(), qint16(guesses));
    QCOMPARE(f.view.hintVisible, visibleAfter);
    QCOMPARE(f.game.hintButtonVisible(), visibleAfter);
}

void HintsTest::blankWord_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");

    QTest::newRow("every case") << "A small cat; Cat food is for a cat." << "cat"
                                << "A small ___; ___ food is for a ___.";
    QTest::newRow("word in another case") << "CAT or Cat" << "cAt" << "___ or ___";
    QTest::newRow("accented, other case") << QString::fromUtf8("Émile, émile") << QString::fromUtf8("émile")
                                          << "_____, _____";
    QTest::newRow("not present") << "A pet." << "dog" << "A pet.";
    QTest::newRow("empty word") << "A pet." << "" << "A pet.";
    QTest::newRow("word of underscores") << "a ___ b ____" << "___" << "a ___ b ____";
    QTest::newRow("overlapping") << "aaa" << "aa" << "__a";
    QTest::newRow("full length") << QString("cat ").repeated(30) << "cat" << QString("___ ").repeated(30);
}

void HintsTest::blankWord()
{
    QFETCH(QString, definition);
    QFETCH(QString, word);
    QFETCH(QString, expected);
    QCOMPARE(TileRules::blankWord(definition, word, Alphabet()), expected);
}

// A list in a language: the word is found as its board finds letters, a letter without a key of its
// own by its base letter's key, a letter with a key of its own only by that key.
void HintsTest::blankWordInALanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");

    QTest::newRow("French É by E") << "fr" << "L'école, l'ECOLE, l'Ecole, les ÉCOLES." << "école"
                                   << "L'_____, l'_____, l'_____, les _____S.";
    QTest::newRow("Swedish Ö its own") << "sv" << "En björn, en BJÖRN, ingen bjorn." << "björn"
                                       << "En _____, en _____, ingen bjorn.";
    QTest::newRow("Spanish Ñ its own") << "es" << "Un año, un AÑO, un ano." << "año" << "Un ___, un ___, un ano.";
    QTest::newRow("Russian Ё its own") << "ru" << "Ёжик, ЁЖИК, ежик." << "ёжик" << "____, ____, ежик.";
    QTest::newRow("Greek accents and final sigma") << "el" << "Ο λόγος, ΛΟΓΟΣ, ο λογοσ." << "λόγος"
                                                   << "Ο _____, _____, ο _____.";
    QTest::newRow("a combining mark is in its letter") << "fr" << QStringLiteral("Une e") + QChar(0x301) + QStringLiteral("cole.")
                                                       << "école" << "Une _____.";
    QTest::newRow("other scripts as written") << "ru" << "Кот: cat, CAT, cät." << "cat" << "Кот: ___, ___, cät.";
}

void HintsTest::blankWordInALanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, definition);
    QFETCH(QString, word);
    QFETCH(QString, expected);
    QCOMPARE(TileRules::blankWord(definition, word, Alphabet::ofLanguage(language)), expected);

    // The Show Hint button of a game on such a list.
    GameFixture f;
    writeBytes(f.listPath(), unicodeHeader(language) + unicodeRecord(word, definition) + unicodeRecord("other"));
    f.lists.nameList(ListRole::Current, f.listPath());
    f.errors.tell(f.lists.LoadWordList());
    f.game.setListLanguage(language);
    f.startGameWith(1);
    QCOMPARE(f.game.hintText(), expected);
}

void HintsTest::hintMessage_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("message");
    QTest::newRow("blanked definition") << 1 << "A small ___; ___ food is for a ___.";
    QTest::newRow("no definition") << 2 << "No hint in database for this word.";
}

void HintsTest::hintMessage()
{
    QFETCH(int, record);
    QFETCH(QString, message);

    GameFixture f;
    f.loadList({{"cat", "A small cat; Cat food is for a cat."}, {"dog", ""}});
    f.startGameWith(record);
    QCOMPARE(f.game.hintText(), message);
    QCOMPARE(f.game.hintText(), message); // asked again: the same text, and the game goes on
    QVERIFY(f.scripted.messages().empty()); // the window shows it (tst_hangman_window)
    QCOMPARE(f.game.wrongGuesses(), qint16(0));
    QVERIFY(f.game.inProgress());
}

QTEST_GUILESS_MAIN(HintsTest)
#include "tst_hints.moc"
