// What the main window shows beyond the game: its background, its read-out for screen readers, the
// About box, and a list named when the program starts.
#include "support/WindowFixture.h"
#include "presentation/forms/ScaledPicture.h"
#include "presentation/ui/AboutWindow.h"
#include "presentation/forms/ScaledBoard.h"
#include "presentation/widgets/ScreenReaderVoice.h"

#include <QAccessible>
#include <QtTest>

namespace {
const WindowFixture::Words Fruit = {{"banana", "A long yellow fruit."}, {"kiwi", "A small furry fruit."}};
}

class TestMainWindowViews : public QObject
{
    Q_OBJECT
private slots:
    // The pattern repeats up to the last pixel, whatever the size: from the top left corner at the
    // designed size, and at the board's scale from the board's corner when the window is larger.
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
        const BoardScale &scale = f.window().board().scale();
        QCOMPARE(scale.factor == 1.0, change == "" || change == "minimize");
        const QImage tile = pictureAtScale(Pictures::Tile, scale.factor).toImage();
        const auto inTile = [](int at, int from, int size) { return ((at - from) % size + size) % size; };
        const QImage shown = client->grab().toImage();
        // The right edge, beside the landscape and above the status bar: a gap between the controls.
        const int x = client->width() - 1;
        for (int y : {0, 60, 200, 300})
            QCOMPARE(shown.pixel(x, y), tile.pixel(inTile(x, scale.board.left(), tile.width()),
                                                   inTile(y, scale.board.top(), tile.height())));
    }

    // A screen reader hears the word so far, the gallows and which letters are left.
    void theBoardIsReadOut()
    {
        WindowFixture f;
        QVERIFY(f.startWithList({{"cat", ""}, {"dog", ""}}, 1));
        const auto spoken = [&](const char *control, QAccessible::Text text) {
            return QAccessible::queryAccessibleInterface(f.window().form().widget(QLatin1String(control)))->text(text);
        };
        const auto name = [&](const char *control) { return spoken(control, QAccessible::Name); };
        // The word so far, as the game says it; no name, which the focus coming back would read again.
        QCOMPARE(name("SSPanel4"), QString());
        QCOMPARE(spoken("SSPanel4", QAccessible::Description), QStringLiteral("3 blanks"));
        QCOMPARE(name("Picture1"), QStringLiteral("0 of 10 wrong guesses"));
        f.guess('C');
        f.guess('T');
        for (QChar c : QStringLiteral("XYZ"))
            f.guess(c);
        QCOMPARE(spoken("SSPanel4", QAccessible::Description), QStringLiteral("C, blank, T"));
        QCOMPARE(name("Picture1"), QStringLiteral("3 of 10 wrong guesses"));
        QAccessibleInterface *c = QAccessible::queryAccessibleInterface(f.letterButton('C'));
        QCOMPARE(c->text(QAccessible::Name), QStringLiteral("Letter C"));
        QVERIFY(c->state().disabled);
        QVERIFY(!QAccessible::queryAccessibleInterface(f.letterButton('D'))->state().disabled);
    }

    // What the voice holds when asked: the status key's answer, a setting's new state, no game.
    void theVoiceSaysWhereThingsStand()
    {
        WindowFixture f;
        QVERIFY(f.startWithList({{"cat", ""}, {"dog", ""}}, 1));
        const auto current = [] {
            QWidget *focus = QApplication::focusWidget();
            return focus ? QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name) : QString();
        };
        f.guess('T');
        f.guess('X');
        QTest::keyClick(f.window().windowHandle(), Qt::Key_F2);
        QCOMPARE(current(), QStringLiteral("Word so far, 2 blanks, T. 1 of 10 wrong guesses. Wrong, X. Letters used, T, X."));
        // What the board shows the class besides is said too, while it is shown.
        f.action("GuessesLeftMenu")->trigger();
        QTest::keyClick(f.window().windowHandle(), Qt::Key_F2);
        QCOMPARE(current(), QStringLiteral("Word so far, 2 blanks, T. 1 of 10 wrong guesses. Wrong, X. Letters used, T, X. 9 guesses left."));
        f.action("GuessesLeftMenu")->trigger();
        f.action("HintsEnabledMenu")->trigger();
        QCOMPARE(current(), QStringLiteral("Enable Hints, off"));
        f.action("HintsEnabledMenu")->trigger();
        QCOMPARE(current(), QStringLiteral("Enable Hints, on"));
        QCOMPARE(f.game().positionsShown(), qint16(1)); // the game goes on

        // A list of one word: no game, said in place of the last game's sentence, and by the status key.
        f.writeList(QStringLiteral("ONE.DAT"), {{"owl", ""}});
        f.scripted.answerOpenFile(f.path(QStringLiteral("ONE.DAT")));
        f.action("SelectDatabaseMenu")->trigger();
        WindowFixture::settle();
        QCOMPARE(current(), QStringLiteral("No game. The list needs at least two words."));
        QTest::keyClick(f.window().windowHandle(), Qt::Key_F2);
        QCOMPARE(current(), QStringLiteral("No game. The list needs at least two words."));
        // A letter then is answered, not met with silence.
        f.window().voice().replaceLast(QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
        QCOMPARE(current(), QStringLiteral("No game. The list needs at least two words."));
        QVERIFY(f.scripted.messageTexts().last().startsWith(QStringLiteral("Your word list has less than 2 words.")));
    }

    // A Game menu setting changed says its new state, not the game again; the game goes on.
    void aSettingSaysItsNewState_data()
    {
        QTest::addColumn<QByteArray>("menu");
        QTest::addColumn<QString>("said");
        QTest::newRow("sounds") << QByteArray("SoundsMenu") << "Sounds, on";
        QTest::newRow("colours") << QByteArray("ColourLettersMenu") << "Colour Right and Wrong Letters, on";
        QTest::newRow("keyboard") << QByteArray("EnableKeyboardMenu") << "Enable Keyboard, off";
        QTest::newRow("time limit") << QByteArray("TimeLimit30Menu") << "Time Limit, 30 Seconds";
        QTest::newRow("time limit off") << QByteArray("TimeLimitOffMenu") << "Time Limit, Off";
    }
    void aSettingSaysItsNewState()
    {
        QFETCH(QByteArray, menu);
        QFETCH(QString, said);
        WindowFixture f;
        QVERIFY(f.startWithList({{"cat", ""}, {"dog", ""}}, 1));
        f.guess('T');
        f.action(menu.constData())->trigger();
        QCOMPARE(f.window().voice().lastSaid(), said);
        QCOMPARE(f.game().positionsShown(), qint16(1));
    }

    // Shown, the count is said; taken off the board, the setting says so.
    void guessesLeftTurnedOffIsSaid()
    {
        WindowFixture f;
        QVERIFY(f.startWithList({{"cat", ""}, {"dog", ""}}, 1));
        f.action("GuessesLeftMenu")->trigger();
        QVERIFY(f.window().voice().lastSaid().endsWith(QStringLiteral("10 guesses left.")));
        f.action("GuessesLeftMenu")->trigger();
        QCOMPARE(f.window().voice().lastSaid(), QStringLiteral("Show Guesses Left, off"));
    }

    // Closed by its close box, Esc or Enter, it unloads; looking at it leaves the game as it was.
    void aboutShowsOneBoxUntilClosingUnloadsIt_data()
    {
        QTest::addColumn<int>("key"); // 0: the close box
        QTest::newRow("close box") << 0;
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void aboutShowsOneBoxUntilClosingUnloadsIt()
    {
        QFETCH(int, key);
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
        QCOMPARE(f.game().positionsShown(), qint16(2)); // the game goes on while it is open
        if (key == 0)
            about->close();
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(QTest::qWaitFor([&] { return about.isNull(); }));
        f.window().activateWindow(); // as a window manager does
        WindowFixture::settle();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &f.window(); }));
        WindowFixture::settle();
        QCOMPARE(f.game().positionsShown(), qint16(2)); // and after it
        QVERIFY(f.game().inProgress());
        f.action("AboutHangmanMenu")->trigger();
        QVERIFY(f.window().about().window());
        QCOMPARE(f.window().findChildren<AboutWindow *>().size(), 1);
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
        QCOMPARE(f.game().currentWord(), opens ? QStringLiteral("ant") : QStringLiteral("banana"));
        f.window().close();
        const QString remembered = opens ? named : QStringLiteral("LIST.DAT");
        QCOMPARE(f.settings->read("Files", "Words", ""), f.path(remembered));
        QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("MISSING.DAT")))); // nothing is written
        QCOMPARE(readBytes(f.path(QStringLiteral("HUGE.DAT"))), hugeBefore);
    }
};

QTEST_MAIN(TestMainWindowViews)
#include "tst_main_window_views.moc"
