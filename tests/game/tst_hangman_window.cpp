/*
 * Drives the hangman main window through clicks, keys and menu actions, and checks tiles, gallows,
 * game state, messages and stored settings. Each test builds its own WindowFixture, which starts
 * the program on a small word list and stands in for the clock, message boxes, file dialogs and
 * random draws. Because those answers are scripted, a test must set stored settings, queued
 * records and modal answers before the step that uses them. Windows open and games start from the
 * event loop, so many checks wait for a condition instead of reading the state at once.
 */
#include "support/WindowFixture.h"
#include "editors/ui/CreateNewListWindow.h"
#include "platform/qt/ServiceWindow.h"

#include <QAccessible>
#include <QMenuBar>
#include <QtTest>

namespace {
// The order matters: the tests name a word by its record number, banana being 1 and kiwi 2. The
// guesses lean on the spelling too, with repeated letters in both words and no letter of ZXQJBCDEF
// in kiwi.
const WindowFixture::Words Fruit = {{"banana", "A long yellow fruit."}, {"kiwi", "A small furry fruit."}};
}

class TestHangmanWindow : public QObject
{
    Q_OBJECT
private slots:
    // A, B and N take the tiles from ______ through _A_A_A and BA_A_A to BANANA, so N is the
    // deciding guess. What the result window shows is copied out inside the callback, because the
    // window is gone by the time the test goes on.
    void aWonGameShowsCongratsAndStartsTheNext()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        QCOMPARE(f.tiles(), QStringLiteral("______"));
        f.guess('A'); // three positions at once
        QCOMPARE(f.tiles(), QStringLiteral("_A_A_A"));
        QCOMPARE(f.game().positionsShown(), qint16(3));
        QVERIFY(!f.letterButton('A')->isEnabled());
        f.guess('B');
        QString shownWord;
        QString shownDefinition;
        // The draw is queued before the deciding guess because closing the result window starts
        // the next game. The arguments are the record to draw and the number of records in the
        // list, so this picks kiwi out of two.
        f.queueRecord(2, 2);
        f.answerModal(QStringLiteral("Congrats"), QStringLiteral("OKButton"), [&](QWidget *w) {
            shownWord = w->findChild<QLabel *>(QStringLiteral("WordLabel"))->text();
            shownDefinition = w->findChild<QLabel *>(QStringLiteral("DefinitionLabel"))->text();
            QCOMPARE(f.tiles(), QStringLiteral("BANANA"));
            // The window takes the focus before the deciding guess is heard: it reads the answer first.
            QCOMPARE(w->accessibleDescription(), QStringLiteral("Right, N. Word so far, B, A, N, A, N, A. 0 of 10 wrong guesses. "
                                                                "The word, banana. Definition, A long yellow fruit."));
        });
        // This is the scripted clock, not real time. Timers run at once unless a test turns that
        // off, so the two seconds of pause show up here without the test having to sit through
        // them.
        const qint64 before = f.scripted.now();
        f.guess('N');
        // Runs the event loop until the callback above has filled in the word. The string stays
        // empty if no Congrats window comes, and the test then fails after five seconds.
        QTRY_COMPARE_WITH_TIMEOUT(shownWord, QStringLiteral("banana"), 5000);
        QCOMPARE(shownDefinition, QStringLiteral("A long yellow fruit."));
        QVERIFY(f.scripted.now() - before >= 2000); // the pause before the result
        // Closing the result window activates the main window: the next game is on.
        QVERIFY(QTest::qWaitFor([&] { return f.game().currentWord() == QStringLiteral("kiwi"); }, 5000));
        QCOMPARE(f.tiles(), QStringLiteral("____"));
        QVERIFY(f.letterButton('A')->isEnabled());
        QVERIFY(f.scripted.verifyNothingUnexpected());
    }

    // Ten wrong guesses lose a game. Nine letters that kiwi lacks bring it to the last step with
    // the game still on, and G is the tenth.
    void aLostGameShowsSorryWithTheWord()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 2));
        for (QChar c : QStringLiteral("ZXQJBCDEF"))
            f.guess(c);
        QCOMPARE(f.visibleGallowsParts(), 9);
        QVERIFY(f.game().inProgress());
        QString shownWord;
        f.answerModal(QStringLiteral("Sorry"), QStringLiteral("OKButton"), [&](QWidget *w) {
            shownWord = w->findChild<QLabel *>(QStringLiteral("WordLabel"))->text();
            // The gallows must be complete while the result window is still open. It is cleared
            // only with the next game, which the last line of the test waits for.
            QCOMPARE(f.visibleGallowsParts(), 10);
            // Only the start of the sentence is compared, up to the word; qPrintable puts the
            // whole text in the failure message.
            QVERIFY2(w->accessibleDescription().startsWith(QStringLiteral("Wrong, G. Word so far, 4 blanks. "
                                                                          "10 of 10 wrong guesses. The word, kiwi")),
                     qPrintable(w->accessibleDescription()));
        });
        f.guess('G');
        QTRY_COMPARE_WITH_TIMEOUT(shownWord, QStringLiteral("kiwi"), 5000);
        // No record is queued here, so the wait asks for an empty gallows and a running game, not
        // for a particular word.
        QVERIFY(QTest::qWaitFor([&] { return f.visibleGallowsParts() == 0 && f.game().inProgress(); }, 5000));
    }

    // The pause before a result takes no input: the board stays as the deciding guess left it.
    void inputDuringThePauseChangesNothing()
    {
        WindowFixture f;
        // With timers held back, the pause lasts until the test advances the clock. Left at the
        // default it would be over before any input could be tried.
        f.scripted.clock().runTimersAtOnce(false);
        QVERIFY(f.startWithList(Fruit, 2)); // kiwi
        for (QChar c : QStringLiteral("KI"))
            f.guess(c);
        f.guess('W');
        QVERIFY(f.game().waiting());
        QCOMPARE(f.tiles(), QStringLiteral("KIWI"));
        // One millisecond short of the 2000 of the pause. The advance(1) further down is what ends
        // it, which pins the length from both sides.
        f.scripted.advance(1999);

        // Three ways in are tried: a guess through the fixture, a typed letter and a click on the
        // menu bar.
        f.guess('Z');
        QTest::keyClick(f.window().windowHandle(), Qt::Key_Q);
        QTest::mouseClick(f.window().menuBar(), Qt::LeftButton, {}, QPoint(10, 5));
        WindowFixture::settle();
        // A letter that has been guessed has its button disabled, so an enabled button shows that
        // the guess was not taken. Z and Q are both missing from kiwi and would otherwise also
        // have added to the gallows.
        QVERIFY(f.letterButton('Z')->isEnabled());
        QVERIFY(f.letterButton('Q')->isEnabled());
        QCOMPARE(f.visibleGallowsParts(), 0);
        QCOMPARE(f.game().wrongGuesses(), qint16(0));
        // An open menu would be the active popup, so this covers the click on the menu bar.
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!QApplication::activeModalWidget());

        // The pause over, the result shows; its OK starts the next game, which takes guesses again.
        f.queueRecord(1, 2);
        // Must be in place before the last millisecond passes, since that is when the window
        // opens.
        f.answerModal(QStringLiteral("Congrats"), QStringLiteral("OKButton"));
        f.scripted.advance(1);
        QVERIFY(f.resultShown(true));
        QVERIFY(QTest::qWaitFor([&] { return f.game().inProgress(); }, 5000));
        QCOMPARE(f.game().currentWord(), QStringLiteral("banana"));
        f.guess('Z');
        // Banana has no Z, so a count of one shows both that input is heard again and that the new
        // game began from zero.
        QCOMPARE(f.game().wrongGuesses(), qint16(1));
        QVERIFY(f.scripted.verifyNothingUnexpected());
    }

    // Closing the main window in the pause ends the program's waits: no result window comes after.
    void closingDuringThePauseLeavesNothingRunning()
    {
        WindowFixture f;
        f.scripted.clock().runTimersAtOnce(false);
        QVERIFY(f.startWithList(Fruit, 2));
        for (QChar c : QStringLiteral("KIW"))
            f.guess(c);
        QVERIFY(f.game().waiting());
        // The one timer running is the pause itself, so the zero after close() shows that closing
        // cancelled it.
        QCOMPARE(f.scripted.clock().runningTimers(), 1);
        f.scripted.advance(500);
        f.window().close();
        QCOMPARE(f.scripted.clock().runningTimers(), 0);
        // Goes far beyond the 1500 milliseconds that were left of the pause, so a result window
        // still due would have opened by now.
        f.scripted.advance(5000);
        WindowFixture::settle();
        QVERIFY(!f.resultShown(true));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(f.program->scores().session().wins, 1); // the game was decided: it counts
    }

    // Each answer is a move of the focus to another object of the word panel, named with the sentence
    // and read as a filler, which Orca speaks without a role after it.
    void everyAnswerMovesTheFocusToANewlyNamedObject()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1)); // banana
        QWidget *panel = f.window().form().widget(QStringLiteral("SSPanel4"));
        // The focus is already inside the word panel when a game starts, so the first answer too
        // has to move it to a different object there.
        QWidget *before = QApplication::focusWidget();
        QVERIFY(panel->isAncestorOf(before));
        // The same letter twice: the first N is a right guess, the second gets the sentence for a
        // used letter. Both must move the focus, although the second changes nothing on the board.
        for (const auto &[letter, sentence] : {std::pair{'N', "Right, N. Word so far, 2 blanks, N, blank, N, blank. 0 of 10 wrong guesses."},
                                               std::pair{'N', "N is already used."}}) {
            // Qt's key codes for A to Z equal the capital letters' character codes, so the letter
            // can be cast directly.
            QTest::keyClick(f.window().windowHandle(), Qt::Key(letter));
            QWidget *holder = QApplication::focusWidget();
            QVERIFY(holder != before && panel->isAncestorOf(holder));
            QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(holder);
            QCOMPARE(spoken->text(QAccessible::Name), QString::fromLatin1(sentence));
            QCOMPARE(spoken->role(), QAccessible::Client);
            // The next answer is measured against this object, so staying on it would fail.
            before = holder;
        }
    }

    void typedLettersGuessOnlyWithTheKeyboardOn()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        QVERIFY(f.action("EnableKeyboardMenu")->isChecked()); // the default
        QWindow *window = f.window().windowHandle();
        QTest::keyClick(window, Qt::Key_N);
        QCOMPARE(f.tiles(), QStringLiteral("__N_N_"));
        // A digit and a space are not letters and must not count as wrong guesses.
        QTest::keyClick(window, Qt::Key_1);
        QTest::keyClick(window, Qt::Key_Space);
        QCOMPARE(f.game().wrongGuesses(), qint16(0));

        f.action("EnableKeyboardMenu")->trigger();
        // B is in the word, so if the switch were ignored the first tile would open and the button
        // would be disabled.
        QTest::keyClick(window, Qt::Key_B);
        QCOMPARE(f.tiles(), QStringLiteral("__N_N_"));
        QVERIFY(f.letterButton('B')->isEnabled());

        f.action("EnableKeyboardMenu")->trigger();
        // Shift does not stop a letter from guessing. B is still free here because the attempt
        // with the keyboard off was not taken.
        QTest::keyClick(window, Qt::Key_B, Qt::ShiftModifier);
        QCOMPARE(f.tiles(), QStringLiteral("B_N_N_"));
        QTest::keyClick(window, Qt::Key_B); // already guessed: nothing
        QCOMPARE(f.game().wrongGuesses(), qint16(0));
    }

    // The threshold's rule is the game's; here the stored settings reach it, as a threshold the game
    // has applied (a stored 15 shows the button at once), and the button follows.
    void theHintButtonFollowsTheThreshold_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("hints");
        QTest::addColumn<int>("visibleAfterWrong"); // -1: never within nine wrong guesses
        // The threshold is compared with the guesses remaining out of ten. At 9 the button appears
        // after one wrong guess, at 10 before any. In the last row a threshold of 5 would show it
        // after the fifth wrong guess, so nine without it prove that the switch is what hides it.
        QTest::newRow("9") << "9" << true << 1;
        QTest::newRow("stored 15 clamps to 10") << "15" << true << 0;
        QTest::newRow("hints off") << "5" << false << -1;
    }
    void theHintButtonFollowsTheThreshold()
    {
        QFETCH(QString, stored);
        QFETCH(bool, hints);
        QFETCH(int, visibleAfterWrong);
        WindowFixture f;
        // Settings go in before startWithList, because the program takes them up as it starts.
        f.remember(QStringLiteral("Settings"), QStringLiteral("Guesses"), stored);
        f.remember(QStringLiteral("Settings"), QStringLiteral("ShowHints"), hints ? "True" : "False");
        QVERIFY(f.startWithList(Fruit, 2));
        QCOMPARE(f.action("HintsEnabledMenu")->isChecked(), hints);
        // Zero means visible before any guess, and the loop is then skipped. Otherwise the loop
        // stops at the first wrong guess that brings the button up and keeps its number.
        int shownAt = f.hintButton()->isVisible() ? 0 : -1;
        const QString wrong = QStringLiteral("ZXQJBCDEF");
        for (int i = 0; i < wrong.size() && shownAt < 0; ++i) {
            f.guess(wrong.at(i));
            if (f.hintButton()->isVisible())
                shownAt = i + 1;
        }
        QCOMPARE(shownAt, visibleAfterWrong);
    }

    void theHintBlanksTheWord()
    {
        WindowFixture f;
        // A threshold of 10 shows the button from the start, so it can be clicked without a wrong
        // guess first.
        f.remember(QStringLiteral("Settings"), QStringLiteral("Guesses"), QStringLiteral("10"));
        QVERIFY(f.startWithList({{"cat", "A small cat; Cat food is for a cat."}, {"dog", ""}}, 1));
        f.click(f.hintButton());
        QCOMPARE(f.scripted.messageTexts().last(), QStringLiteral("A small ___; ___ food is for a ___."));
        QCOMPARE(f.scripted.messages().back().title, QStringLiteral("Wendle Hangman"));
    }

    // How an answer reads is the game's rule; here the menu asks and the button shows what it set.
    void whenShownTakesTheAnswer()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        QVERIFY(!f.hintButton()->isVisible());
        // The answer is queued first because the menu action asks for it before trigger() returns.
        f.scripted.answerInput(QStringLiteral("15"));
        f.action("WhenShownMenu")->trigger();
        QCOMPARE(f.scripted.inputPrompts().last(),
                 QStringLiteral("How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)"));
        // 15 is cut to 10, and with ten guesses remaining the button shows straight away.
        QCOMPARE(int(f.game().hintThreshold()), 10);
        QVERIFY(f.hintButton()->isVisible());
    }

    void aListOfOneWordRefusesEveryGame()
    {
        WindowFixture f;
        // The condition passed in holds at once, since no game will begin here that could be
        // waited for; the next line waits for the refusal instead.
        QVERIFY(f.startWithList({{"solo", "Alone."}}, 1, [] { return true; }));
        QVERIFY(QTest::qWaitFor([&] { return !f.scripted.messages().empty(); }, 5000));
        const QString tooFew = QStringLiteral("Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.");
        QCOMPARE(f.scripted.messageTexts(), QStringList({tooFew}));
        // The menu item stays enabled although the list is too short. Choosing it repeats the
        // refusal, so the same message is there twice.
        QVERIFY(f.action("BeginGameMenu")->isEnabled());
        f.action("BeginGameMenu")->trigger();
        QCOMPARE(f.scripted.messageTexts(), QStringList({tooFew, tooFew}));
        QVERIFY(!f.game().inProgress());
        QVERIFY(!f.letterButton('A')->isEnabled());
    }

    void comingBackFromAProgramWindowStartsAGameButNotFromAMessageBox()
    {
        WindowFixture f;
        QVERIFY(f.startWithList({{"ant", ""}, {"bee", ""}, {"cow", ""}}, 1));
        // Opens one tile of ant as a marker: a new game would bring the count back to zero.
        f.guess('A');
        QCOMPARE(f.game().positionsShown(), qint16(1));

        // A dialog of the platform's (a message box, the help viewer) is no activation: the game goes on.
        QWidget dialog;
        markServiceWindow(&dialog);
        dialog.show();
        // Waits until the dialog really is the active window. Without this the main window might
        // never lose activation, and the check below would prove nothing.
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
        dialog.hide();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &f.window(); }));
        WindowFixture::settle();
        QCOMPARE(f.game().positionsShown(), qint16(1));

        // Another window of the program is: returning from it starts a new game.
        CreateNewListWindow &other = f.program->createNewList();
        other.show();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; }));
        // Queued before hide(), which is what sends the activation back to the main window. It
        // draws bee, the second of three records.
        f.queueRecord(2, 3);
        other.hide();
        QVERIFY(QTest::qWaitFor([&] { return f.game().positionsShown() == 0 && f.game().currentWord() == QStringLiteral("bee"); }, 5000));
    }

    void restartKeepsTheHistory()
    {
        WindowFixture f;
        QVERIFY(f.startWithList({{"ant", ""}, {"bee", ""}}, 1));
        f.queueRecord(1, 2); // the used word is drawn again, then the other
        f.queueRecord(2, 2);
        f.action("BeginGameMenu")->trigger();
        QCOMPARE(f.game().currentWord(), QStringLiteral("bee"));
        // Ant from the first game and bee from this one. Had the restart cleared the history, the
        // first queued draw would have been accepted and ant played again.
        QCOMPARE(f.game().usedWordCount(), qint16(2));
    }

    void aFirstRunPlaysTheSampleList()
    {
        WindowFixture f;
        // The sample list must lie in the program's folder under this name. No list is remembered,
        // so start() opens the Welcome window, and its button is pressed with the options left as
        // they are.
        f.writeList(QStringLiteral("words.dat"), Fruit);
        f.answerModal(QStringLiteral("Welcome"), QStringLiteral("Command1"));
        QVERIFY(f.start());
        QCOMPARE(f.program->lists().currentListPath(), f.dir.path() + QStringLiteral("/words.dat"));
        QCOMPARE(f.label(QStringLiteral("DatabaseLabel"))->text(), f.program->lists().currentListPath());
        QVERIFY(f.action("BeginGameMenu")->isEnabled());
        // The database editor names the current list as well and must agree with the main window.
        QCOMPARE(f.program->databaseEditor().form().widget(QStringLiteral("Label4"))->property("text").toString(),
                 f.program->lists().currentListPath());
        QVERIFY(f.scripted.messages().empty());
        // The game activates once: the Welcome window closing inside the first activation is not a second one.
        WindowFixture::settle();
        // A second activation would have started another game and used a second word.
        QCOMPARE(f.game().usedWordCount(), qint16(1));
    }

    void welcomeWithAChosenListOrCancel()
    {
        WindowFixture f;
        f.writeList(QStringLiteral("MINE.DAT"), Fruit);
        // File dialogs take their answers in the order queued: the first is cancelled, the second
        // returns the list.
        f.scripted.cancelOpenFile();
        f.scripted.answerOpenFile(f.path(QStringLiteral("MINE.DAT")));
        // Cancel keeps the window open with the message; the second try picks the list.
        auto choose = [&](QWidget *w) { w->findChild<QAbstractButton *>(QStringLiteral("Option2"))->setChecked(true); };
        // The callback runs before the button is pressed, so the option is set in time. The second
        // answer is registered from inside it, for the same window once the cancelled dialog has
        // returned; the option is still checked by then.
        f.answerModal(QStringLiteral("Welcome"), QStringLiteral("Command1"), [&](QWidget *w) {
            choose(w);
            f.answerModal(QStringLiteral("Welcome"), QStringLiteral("Command1"));
        });
        QVERIFY(f.start());
        QCOMPARE(f.scripted.messageTexts(), QStringList({"Welcome - Cancel was selected."}));
        QCOMPARE(f.program->lists().currentListPath(), f.path(QStringLiteral("MINE.DAT")));
        QCOMPARE(f.scripted.fileRequests().front().filter, WordListFilter);
        QVERIFY(f.scripted.allAnswersUsed());
    }

    void closingTheWelcomeWindowLeavesNoList()
    {
        WindowFixture f;
        // No button is pressed through the name given here; the callback closes the window itself.
        f.answerModal(QStringLiteral("Welcome"), QStringLiteral("nothing"), [](QWidget *w) { w->close(); });
        // No game will start, so the condition waits for the state without a list: Begin disabled
        // and the Welcome window hidden.
        QVERIFY(f.start([&] { return !f.action("BeginGameMenu")->isEnabled() && f.program->welcome().isHidden(); }));
        WindowFixture::settle();
        QVERIFY(f.program->lists().currentListPath().isEmpty());
        QVERIFY(!f.game().inProgress());
        QVERIFY(f.scripted.messages().empty());
    }

    void selectWordListCancelledLeavesNoList()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        f.scripted.cancelOpenFile();
        f.action("SelectDatabaseMenu")->trigger();
        // Cancelling does not fall back to the list that was open: the label is emptied and the
        // running game ends.
        QCOMPARE(f.label(QStringLiteral("DatabaseLabel"))->text(), QString());
        QVERIFY(!f.action("BeginGameMenu")->isEnabled());
        QVERIFY(!f.game().inProgress());
        f.window().close();
        // The fallback "?" would come back if there were no entry, so this tells a stored empty
        // path from a missing one.
        QCOMPARE(f.settings->read(QStringLiteral("Files"), QStringLiteral("Words"), QStringLiteral("?")), QString());
    }

    // The stored setting reaches the menu and the game; the menu switches it and Exit stores it.
    void accentedLettersSettingIsWired()
    {
        WindowFixture f;
        f.remember(QStringLiteral("Settings"), QStringLiteral("PlainLetters"), QStringLiteral("True"));
        QVERIFY(f.startWithList({{QStringLiteral("école"), QString()}, {QStringLiteral("kiwi"), QString()}}, 1));
        QVERIFY(f.action("PlainLettersMenu")->isChecked());
        QCOMPARE(f.tiles(), QStringLiteral("_____"));
        // With plain letters on, E opens both the É and the final E, and the tile keeps the
        // accent.
        f.guess('E');
        QCOMPARE(f.tiles(), QStringLiteral("É___E"));

        f.action("PlainLettersMenu")->trigger();
        QVERIFY(!f.game().plainLetterGuessing());
        f.action("ExitMenu")->trigger();
        QCOMPARE(f.settings->read("Settings", "PlainLetters", ""), QStringLiteral("False"));
    }

    void exitSavesTheSettings()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        // Both switches are on by default, so one trigger each turns them off, and the stored
        // values below differ from the defaults.
        f.action("HintsEnabledMenu")->trigger();
        f.action("EnableKeyboardMenu")->trigger();
        f.scripted.answerInput(QStringLiteral("7"));
        f.action("WhenShownMenu")->trigger();
        f.action("ExitMenu")->trigger();
        QCOMPARE(f.settings->read("Files", "Words", ""), f.path(QStringLiteral("LIST.DAT")));
        QCOMPARE(f.settings->read("Settings", "ShowHints", ""), QStringLiteral("False"));
        QCOMPARE(f.settings->read("Settings", "Guesses", ""), QStringLiteral("7"));
        QCOMPARE(f.settings->read("Settings", "Keyboard", ""), QStringLiteral("False"));
        // Exit must also leave no list file open.
        QCOMPARE(f.program->lists().files().openCount(), 0);
    }
};

// QTEST_MAIN creates the QApplication these widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestHangmanWindow)
#include "tst_hangman_window.moc"
