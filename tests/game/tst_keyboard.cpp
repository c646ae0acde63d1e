// Keys that must do nothing: a hidden button, Esc where no cancel button is, letters with a modifier.
// The way to the letters without a mouse and with "Enable Keyboard" off: Tab, the arrows, Space or Enter.
#include "support/WindowFixture.h"

#include <QtTest>

namespace {
const WindowFixture::Words Fruit = {{"banana", "A long yellow fruit."}, {"kiwi", "A small furry fruit."}};
}

class TestKeyboard : public QObject
{
    Q_OBJECT
    static QString focusedLetter()
    {
        QWidget *focus = QApplication::focusWidget();
        const auto *letter = qobject_cast<QLabel *>(focus);
        return letter && focus->objectName().startsWith(QLatin1String("Label1_")) ? letter->text() : QStringLiteral("?");
    }
    // Tab from wherever the window put the focus, as far as a whole round of the window takes.
    static bool tabToTheAlphabet(WindowFixture &f)
    {
        for (int i = 0; i < 40 && focusedLetter() == QLatin1String("?"); ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f.window(), Qt::Key_Tab);
        return focusedLetter() != QLatin1String("?");
    }

private slots:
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
        QTRY_VERIFY_WITH_TIMEOUT(answered, 5000); // once the pause is over
        QVERIFY(QTest::qWaitFor([&] { return f.game().currentWord() == QStringLiteral("banana"); }, 5000));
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

    // With typing off, Tab still reaches the alphabet; an arrow moves along it, Space or Enter guesses.
    void tabReachesTheLettersAndAKeyGuesses_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void tabReachesTheLettersAndAKeyGuesses()
    {
        QFETCH(int, key);
        WindowFixture f;
        f.remember(QStringLiteral("Settings"), QStringLiteral("Keyboard"), QStringLiteral("False"));
        QVERIFY(f.startWithList(Fruit, 1)); // banana
        QVERIFY(!f.action("EnableKeyboardMenu")->isChecked());
        QVERIFY(tabToTheAlphabet(f));
        QCOMPARE(focusedLetter(), QStringLiteral("A"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(focusedLetter(), QStringLiteral("B"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(!f.letterButton('B')->isEnabled()); // guessed: the tiles show it
        QCOMPARE(f.tiles(), QStringLiteral("B_____"));
        QVERIFY(f.scripted.verifyNothingUnexpected());
    }

    // After a guess the answer is spoken from the word panel; an arrow goes back to the alphabet,
    // next to the letter just used, and passes over used letters, round from Z to A.
    void arrowsReturnToTheAlphabetPastUsedLetters()
    {
        WindowFixture f;
        f.remember(QStringLiteral("Settings"), QStringLiteral("Keyboard"), QStringLiteral("False"));
        QVERIFY(f.startWithList(Fruit, 1));
        QVERIFY(tabToTheAlphabet(f));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // A
        QVERIFY(!f.letterButton('A')->isEnabled());
        QVERIFY(f.window().form().widget(QStringLiteral("SSPanel4"))->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(focusedLetter(), QStringLiteral("B"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left); // A is used: round to Z
        QCOMPARE(focusedLetter(), QStringLiteral("Z"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(focusedLetter(), QStringLiteral("B"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(focusedLetter(), QStringLiteral("Z"));
    }

    // The arrows go on from the letter just guessed with Space, not from the neighbour that Qt hands
    // the focus to as the used letter is disabled.
    void arrowsGoOnFromTheLetterGuessed_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("lands");
        QTest::newRow("Left") << int(Qt::Key_Left) << "R";
        QTest::newRow("Up") << int(Qt::Key_Up) << "R";
        QTest::newRow("Right") << int(Qt::Key_Right) << "T";
        QTest::newRow("Down") << int(Qt::Key_Down) << "T";
    }
    void arrowsGoOnFromTheLetterGuessed()
    {
        QFETCH(int, key);
        QFETCH(QString, lands);
        WindowFixture f;
        f.remember(QStringLiteral("Settings"), QStringLiteral("Keyboard"), QStringLiteral("False"));
        QVERIFY(f.startWithList(Fruit, 1));
        QVERIFY(tabToTheAlphabet(f));
        f.letterButton('S')->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(!f.letterButton('S')->isEnabled());
        QVERIFY(f.window().form().widget(QStringLiteral("SSPanel4"))->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(focusedLetter(), lands);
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
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
