#include "WindowFixture.h"
#include "editors/CreateNewListWindow.h"
#include "platform/qt/ServiceWindow.h"
#include "presentation/AboutWindow.h"

#include <QAccessible>
#include <QtTest>

namespace {
const WindowFixture::Words Fruit = {{"banana", "A long yellow fruit."}, {"kiwi", "A small furry fruit."}};
}

class TestHangmanWindow : public QObject
{
    Q_OBJECT
private slots:
    void aWonGameShowsCongratsAndStartsTheNext()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        QCOMPARE(f.tiles(), QStringLiteral("______"));
        f.guess('A'); // three positions at once
        QCOMPARE(f.tiles(), QStringLiteral("_A_A_A"));
        QCOMPARE(f.game().LettersFound, qint16(3));
        QVERIFY(!f.letterButton('A')->isEnabled());
        f.guess('B');
        QString shownWord;
        QString shownDefinition;
        f.queueRecord(2, 2);
        f.answerModal(QStringLiteral("Congrats"), QStringLiteral("OKButton"), [&](QWidget *w) {
            shownWord = w->findChild<QLabel *>(QStringLiteral("WordLabel"))->text();
            shownDefinition = w->findChild<QLabel *>(QStringLiteral("DefinitionLabel"))->text();
            QCOMPARE(f.tiles(), QStringLiteral("BANANA"));
        });
        const qint64 before = f.scripted.now();
        f.guess('N');
        QCOMPARE(shownWord, QStringLiteral("banana"));
        QCOMPARE(shownDefinition, QStringLiteral("A long yellow fruit."));
        QVERIFY(f.scripted.now() - before >= 2000); // the pause before the result
        // Closing the result window activates the main window: the next game is on.
        QVERIFY(QTest::qWaitFor([&] { return f.game().CurrentWord == QStringLiteral("kiwi"); }, 5000));
        QCOMPARE(f.tiles(), QStringLiteral("____"));
        QVERIFY(f.letterButton('A')->isEnabled());
        QVERIFY(f.scripted.verifyNothingUnexpected());
    }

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
            QCOMPARE(f.visibleGallowsParts(), 10);
        });
        f.guess('G');
        QCOMPARE(shownWord, QStringLiteral("kiwi"));
        QVERIFY(QTest::qWaitFor([&] { return f.visibleGallowsParts() == 0 && f.game().inProgress(); }, 5000));
    }

    void typedLettersGuessOnlyWithTheKeyboardOn()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        QVERIFY(f.action("EnableKeyboardMenu")->isChecked()); // the default
        QWindow *window = f.window().windowHandle();
        QTest::keyClick(window, Qt::Key_N);
        QCOMPARE(f.tiles(), QStringLiteral("__N_N_"));
        QTest::keyClick(window, Qt::Key_1);
        QTest::keyClick(window, Qt::Key_Space);
        QCOMPARE(f.game().WrongGuesses, qint16(0));

        f.action("EnableKeyboardMenu")->trigger();
        QTest::keyClick(window, Qt::Key_B);
        QCOMPARE(f.tiles(), QStringLiteral("__N_N_"));
        QVERIFY(f.letterButton('B')->isEnabled());

        f.action("EnableKeyboardMenu")->trigger();
        QTest::keyClick(window, Qt::Key_B, Qt::ShiftModifier);
        QCOMPARE(f.tiles(), QStringLiteral("B_N_N_"));
        QTest::keyClick(window, Qt::Key_B); // already guessed: nothing
        QCOMPARE(f.game().WrongGuesses, qint16(0));
    }

    void theHintButtonFollowsTheThreshold_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("hints");
        QTest::addColumn<int>("visibleAfterWrong"); // -1: never within nine wrong guesses
        QTest::newRow("0") << "0" << true << -1;
        QTest::newRow("1") << "1" << true << 9;
        QTest::newRow("9") << "9" << true << 1;
        QTest::newRow("10") << "10" << true << 0;
        QTest::newRow("stored 15 clamps to 10") << "15" << true << 0;
        QTest::newRow("hints off") << "5" << false << -1;
    }
    void theHintButtonFollowsTheThreshold()
    {
        QFETCH(QString, stored);
        QFETCH(bool, hints);
        QFETCH(int, visibleAfterWrong);
        WindowFixture f;
        f.remember(QStringLiteral("Settings"), QStringLiteral("Guesses"), stored);
        f.remember(QStringLiteral("Settings"), QStringLiteral("ShowHints"), hints ? "True" : "False");
        QVERIFY(f.startWithList(Fruit, 2));
        QCOMPARE(f.action("HintsEnabledMenu")->isChecked(), hints);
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
        f.remember(QStringLiteral("Settings"), QStringLiteral("Guesses"), QStringLiteral("10"));
        QVERIFY(f.startWithList({{"cat", "A small cat; Cat food is for a cat."}, {"dog", ""}}, 1));
        f.click(f.hintButton());
        QCOMPARE(f.scripted.messageTexts().last(), QStringLiteral("A small ___; ___ food is for a ___."));
        QCOMPARE(f.scripted.messages().back().title, QStringLiteral("Wendle Hangman"));
    }

    void whenShownTakesTheAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("visible");
        QTest::newRow("spaces around") << " 3 " << 3 << false;
        QTest::newRow("half to even down") << "2.5" << 2 << false;
        QTest::newRow("half to even up") << "3.5" << 4 << false;
        QTest::newRow("above ten") << "15" << 10 << true;
        QTest::newRow("negative") << "-3" << 0 << false;
        QTest::newRow("beyond 16 bits") << "99999" << 10 << true;
        QTest::newRow("text changes nothing") << "abc" << 1 << false;
        QTest::newRow("cancel changes nothing") << "" << 1 << false;
    }
    void whenShownTakesTheAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(int, threshold);
        QFETCH(bool, visible);
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        f.scripted.answerInput(answer);
        f.action("WhenShownMenu")->trigger();
        QCOMPARE(f.scripted.inputPrompts().last(),
                 QStringLiteral("How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)"));
        QCOMPARE(int(f.game().Guesses), threshold);
        QCOMPARE(f.hintButton()->isVisible(), visible);
    }

    void aListOfOneWordRefusesEveryGame()
    {
        WindowFixture f;
        QVERIFY(f.startWithList({{"solo", "Alone."}}, 1, [] { return true; }));
        QVERIFY(QTest::qWaitFor([&] { return !f.scripted.messages().empty(); }, 5000));
        const QString tooFew = QStringLiteral("Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.");
        QCOMPARE(f.scripted.messageTexts(), QStringList({tooFew}));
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
        f.guess('A');
        QCOMPARE(f.game().LettersFound, qint16(1));

        // A dialog of the platform's (a message box, the help viewer) is no activation: the game goes on.
        QWidget dialog;
        markServiceWindow(&dialog);
        dialog.show();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
        dialog.hide();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &f.window(); }));
        WindowFixture::settle();
        QCOMPARE(f.game().LettersFound, qint16(1));

        // Another window of the program is: returning from it starts a new game.
        CreateNewListWindow &other = f.program->createNewList();
        other.show();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; }));
        f.queueRecord(2, 3);
        other.hide();
        QVERIFY(QTest::qWaitFor([&] { return f.game().LettersFound == 0 && f.game().CurrentWord == QStringLiteral("bee"); }, 5000));
    }

    void restartKeepsTheHistory()
    {
        WindowFixture f;
        QVERIFY(f.startWithList({{"ant", ""}, {"bee", ""}}, 1));
        f.queueRecord(1, 2); // the used word is drawn again, then the other
        f.queueRecord(2, 2);
        f.action("BeginGameMenu")->trigger();
        QCOMPARE(f.game().CurrentWord, QStringLiteral("bee"));
        QCOMPARE(f.game().UsedWordCount, qint16(2));
    }

    void aFirstRunPlaysTheSampleList()
    {
        WindowFixture f;
        f.writeList(QStringLiteral("words.dat"), Fruit);
        f.answerModal(QStringLiteral("Welcome"), QStringLiteral("Command1"));
        QVERIFY(f.start());
        QCOMPARE(f.program->lists().DatabaseFile, f.dir.path() + QStringLiteral("/words.dat"));
        QCOMPARE(f.label(QStringLiteral("DatabaseLabel"))->text(), f.program->lists().DatabaseFile);
        QVERIFY(f.action("BeginGameMenu")->isEnabled());
        QCOMPARE(f.program->databaseEditor().widget(QStringLiteral("Label4"))->property("text").toString(),
                 f.program->lists().DatabaseFile);
        QVERIFY(f.scripted.messages().empty());
        // The game activates once: the Welcome window closing inside the first activation is not a second one.
        WindowFixture::settle();
        QCOMPARE(f.game().UsedWordCount, qint16(1));
    }

    void welcomeWithAChosenListOrCancel()
    {
        WindowFixture f;
        f.writeList(QStringLiteral("MINE.DAT"), Fruit);
        f.scripted.cancelOpenFile();
        f.scripted.answerOpenFile(f.path(QStringLiteral("MINE.DAT")));
        // Cancel keeps the window open with the message; the second try picks the list.
        auto choose = [&](QWidget *w) { w->findChild<QAbstractButton *>(QStringLiteral("Option2"))->setChecked(true); };
        f.answerModal(QStringLiteral("Welcome"), QStringLiteral("Command1"), [&](QWidget *w) {
            choose(w);
            f.answerModal(QStringLiteral("Welcome"), QStringLiteral("Command1"));
        });
        QVERIFY(f.start());
        QCOMPARE(f.scripted.messageTexts(), QStringList({"Welcome - Cancel was selected."}));
        QCOMPARE(f.program->lists().DatabaseFile, f.path(QStringLiteral("MINE.DAT")));
        QCOMPARE(f.scripted.fileRequests().front().filter, WordListFilter);
        QVERIFY(f.scripted.allAnswersUsed());
    }

    void closingTheWelcomeWindowLeavesNoList()
    {
        WindowFixture f;
        f.answerModal(QStringLiteral("Welcome"), QStringLiteral("nothing"), [](QWidget *w) { w->close(); });
        QVERIFY(f.start([&] { return !f.action("BeginGameMenu")->isEnabled() && f.program->welcome().isHidden(); }));
        WindowFixture::settle();
        QVERIFY(f.program->lists().DatabaseFile.isEmpty());
        QVERIFY(!f.game().inProgress());
        QVERIFY(f.scripted.messages().empty());
    }

    void selectWordListCancelledLeavesNoList()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        f.scripted.cancelOpenFile();
        f.action("SelectDatabaseMenu")->trigger();
        QCOMPARE(f.label(QStringLiteral("DatabaseLabel"))->text(), QString());
        QVERIFY(!f.action("BeginGameMenu")->isEnabled());
        QVERIFY(!f.game().inProgress());
        f.window().close();
        QCOMPARE(f.settings->read(QStringLiteral("Files"), QStringLiteral("Words"), QStringLiteral("?")), QString());
    }

    void aboutShowsOneBoxUntilItsCloseBoxUnloadsIt()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        f.guess('N');
        f.action("AboutHangmanMenu")->trigger();
        f.action("AboutHangmanMenu")->trigger();
        QCOMPARE(f.window().findChildren<AboutWindow *>().size(), 1);
        QPointer<AboutWindow> about = f.window().about().window();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == about; }));
        QCOMPARE(about->form().control<QLabel>(QStringLiteral("VersionLabel"))->text(),
                 QStringLiteral("Version 2.0.0 for Linux"));
        QVERIFY(!about->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QCOMPARE(f.game().LettersFound, qint16(2)); // the game goes on while it is open
        // Coming back from it starts a new game.
        about->close();
        QVERIFY(QTest::qWaitFor([&] { return about.isNull(); }));
        f.window().activateWindow(); // as a window manager does
        QVERIFY(QTest::qWaitFor([&] { return f.game().LettersFound == 0 && f.game().inProgress(); }, 5000));
        f.action("AboutHangmanMenu")->trigger();
        QVERIFY(f.window().about().window());
        QCOMPARE(f.window().findChildren<AboutWindow *>().size(), 1);
    }

    // A hidden Show Hint button must never act: the last game's button had the focus when the
    // result window closed, and the new game hid it.
    void spaceAfterAResultNeverShowsTheHiddenHint_data()
    {
        QTest::addColumn<bool>("won");
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("won, OK clicked") << true << false;
        QTest::newRow("won, Return") << true << true;
        QTest::newRow("lost, OK clicked") << false << false;
        QTest::newRow("lost, Return") << false << true;
    }
    void spaceAfterAResultNeverShowsTheHiddenHint()
    {
        QFETCH(bool, won);
        QFETCH(bool, byReturn);
        WindowFixture f;
        f.remember(QStringLiteral("Settings"), QStringLiteral("Guesses"), QStringLiteral("9"));
        QVERIFY(f.startWithList(Fruit, 2));
        f.guess('Z'); // nine guesses left: the button shows
        QVERIFY(f.hintButton()->isVisible());
        f.hintButton()->setFocus();
        const QString name = won ? QStringLiteral("Congrats") : QStringLiteral("Sorry");
        bool answered = false;
        auto *poll = new QTimer(&f.polls);
        QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
            QWidget *modal = QApplication::activeModalWidget();
            // Return is pressed once the window is up and its OK button has the focus.
            if (!modal || modal->objectName() != name || !QApplication::focusWidget() ||
                QApplication::focusWidget()->window() != modal)
                return;
            poll->stop();
            answered = true;
            if (byReturn)
                QTest::keyClick(modal->windowHandle(), Qt::Key_Return);
            else
                modal->findChild<QAbstractButton *>(QStringLiteral("OKButton"))->click();
        });
        poll->start(5);
        f.queueRecord(1, 2);
        for (QChar c : won ? QStringLiteral("KIW") : QStringLiteral("XQJBCDEFG"))
            f.guess(c);
        QVERIFY(answered);
        QVERIFY(QTest::qWaitFor([&] { return f.game().CurrentWord == QStringLiteral("banana"); }, 5000));
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &f.window(); }, 5000));
        WindowFixture::settle();
        QVERIFY(!f.hintButton()->isVisible());
        QVERIFY(!f.hintButton()->hasFocus());
        f.scripted.clearMessages();
        QTest::keyClick(f.window().windowHandle(), Qt::Key_Space);
        WindowFixture::settle();
        QCOMPARE(f.scripted.messageTexts(), QStringList());
    }

    // Esc does nothing in windows without a cancel button.
    void escapeLeavesWindowsWithoutACancelButtonOpen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Welcome") << "Welcome";
        QTest::newRow("Congrats") << "Congrats";
        QTest::newRow("Sorry") << "Sorry";
    }
    void escapeLeavesWindowsWithoutACancelButtonOpen()
    {
        QFETCH(QString, window);
        WindowFixture f;
        f.program = std::make_unique<Program>(f.scripted.platform(), *f.settings, f.dir.path());
        QDialog *dialog = window == QStringLiteral("Welcome") ? static_cast<QDialog *>(&f.program->welcome())
                                                             : &f.window().resultWindow(window == "Congrats");
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
        WindowFixture::settle();
        QVERIFY(dialog->isVisible());
    }

    void lettersTypedWithAModifierGuessNothing_data()
    {
        QTest::addColumn<int>("modifier");
        QTest::newRow("Alt") << int(Qt::AltModifier);
        QTest::newRow("Meta") << int(Qt::MetaModifier);
        QTest::newRow("Ctrl") << int(Qt::ControlModifier);
    }
    void lettersTypedWithAModifierGuessNothing()
    {
        QFETCH(int, modifier);
        WindowFixture f;
        f.remember(QStringLiteral("Settings"), QStringLiteral("Keyboard"), QStringLiteral("True"));
        QVERIFY(f.startWithList(Fruit, 1));
        QTest::keyClick(f.window().windowHandle(), Qt::Key_B, Qt::KeyboardModifiers(modifier));
        WindowFixture::settle();
        QVERIFY(f.letterButton('B')->isEnabled());
        QTest::keyClick(f.window().windowHandle(), Qt::Key_B);
        QVERIFY(!f.letterButton('B')->isEnabled());
    }

    // The pattern repeats from the top left corner up to the last pixel, whatever the size.
    void theTilesCoverTheClientArea_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("as built") << "";
        QTest::newRow("larger") << "resize";
        QTest::newRow("a multiple of the tile") << "multiple";
        QTest::newRow("minimized and restored") << "minimize";
    }
    void theTilesCoverTheClientArea()
    {
        QFETCH(QString, change);
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        QWidget *client = f.window().form().client();
        const int menuBar = f.window().height() - client->height();
        if (change == "resize")
            f.window().setFixedSize(733, 517 + menuBar);
        if (change == "multiple")
            f.window().setFixedSize(700, 490 + menuBar);
        if (change == "minimize") {
            f.window().showMinimized();
            QVERIFY(QTest::qWaitFor([&] { return f.window().isMinimized(); }));
            f.window().showNormal();
        }
        QVERIFY(QTest::qWaitFor([&] { return f.window().isVisible() && !f.window().isMinimized(); }));
        WindowFixture::settle();
        const QImage tile(Pictures::Tile);
        const QImage shown = client->grab().toImage();
        // The right edge, beside the landscape and above the status bar: a gap between the controls.
        const int x = client->width() - 1;
        for (int y : {0, 60, 200, 300})
            QCOMPARE(shown.pixel(x, y), tile.pixel(x % tile.width(), y % tile.height()));
    }

    // "hangman FILE.DAT": that list instead of the remembered one, remembered from then on.
    void aNamedListReplacesTheRememberedOne_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<bool>("opens");
        QTest::newRow("a list") << "NAMED.DAT" << true;
        QTest::newRow("missing") << "MISSING.DAT" << false;
        QTest::newRow("a folder") << "FOLDER" << false;
        QTest::newRow("too many records") << "HUGE.DAT" << false;
    }
    void aNamedListReplacesTheRememberedOne()
    {
        QFETCH(QString, named);
        QFETCH(bool, opens);
        WindowFixture f;
        f.writeList(QStringLiteral("LIST.DAT"), Fruit);
        f.writeList(QStringLiteral("NAMED.DAT"), {{"ant", ""}, {"bee", ""}});
        writeBytes(f.path(QStringLiteral("HUGE.DAT")), QByteArray(32768 * WordEntry::RecordSize, ' '));
        QDir(f.dir.path()).mkdir(QStringLiteral("FOLDER"));
        const QByteArray hugeBefore = readBytes(f.path(QStringLiteral("HUGE.DAT")));
        f.remember(QStringLiteral("Files"), QStringLiteral("Words"), f.path(QStringLiteral("LIST.DAT")));
        f.program = std::make_unique<Program>(f.scripted.platform(), *f.settings, f.dir.path());
        QCOMPARE(f.program->openNamedList(f.path(named)), opens);
        QCOMPARE(f.scripted.messages().size(), opens ? size_t(0) : size_t(1));
        f.queueRecord(1, 2);
        f.program->start();
        QVERIFY(QTest::qWaitFor([&] { return f.game().inProgress(); }, 5000));
        QCOMPARE(f.game().CurrentWord, opens ? QStringLiteral("ant") : QStringLiteral("banana"));
        f.window().close();
        const QString remembered = opens ? named : QStringLiteral("LIST.DAT");
        QCOMPARE(f.settings->read("Files", "Words", ""), f.path(remembered));
        QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("MISSING.DAT")))); // nothing is written
        QCOMPARE(readBytes(f.path(QStringLiteral("HUGE.DAT"))), hugeBefore);
    }

    // A screen reader hears the word so far, the gallows and which letters are left.
    void theBoardIsReadOut()
    {
        WindowFixture f;
        QVERIFY(f.startWithList({{"cat", ""}, {"dog", ""}}, 1));
        const auto name = [&](const char *control) {
            return QAccessible::queryAccessibleInterface(f.window().form().widget(QLatin1String(control)))
                ->text(QAccessible::Name);
        };
        QCOMPARE(name("SSPanel4"), QStringLiteral("blank, blank, blank"));
        QCOMPARE(name("Picture1"), QStringLiteral("0 of 10 wrong guesses"));
        f.guess('C');
        f.guess('T');
        for (QChar c : QStringLiteral("XYZ"))
            f.guess(c);
        QCOMPARE(name("SSPanel4"), QStringLiteral("C, blank, T"));
        QCOMPARE(name("Picture1"), QStringLiteral("3 of 10 wrong guesses"));
        QAccessibleInterface *c = QAccessible::queryAccessibleInterface(f.letterButton('C'));
        QCOMPARE(c->text(QAccessible::Name), QStringLiteral("Letter C"));
        QVERIFY(c->state().disabled);
        QVERIFY(!QAccessible::queryAccessibleInterface(f.letterButton('D'))->state().disabled);
    }

    void exitSavesTheSettings()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        f.action("HintsEnabledMenu")->trigger();
        f.action("EnableKeyboardMenu")->trigger();
        f.scripted.answerInput(QStringLiteral("7"));
        f.action("WhenShownMenu")->trigger();
        f.action("ExitMenu")->trigger();
        QCOMPARE(f.settings->read("Files", "Words", ""), f.path(QStringLiteral("LIST.DAT")));
        QCOMPARE(f.settings->read("Settings", "ShowHints", ""), QStringLiteral("False"));
        QCOMPARE(f.settings->read("Settings", "Guesses", ""), QStringLiteral("7"));
        QCOMPARE(f.settings->read("Settings", "Keyboard", ""), QStringLiteral("False"));
        QCOMPARE(f.program->lists().files().openCount(), 0);
    }
};

QTEST_MAIN(TestHangmanWindow)
#include "tst_hangman_window.moc"
