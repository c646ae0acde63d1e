// The board on a projector: a real X server of 1920 x 1080 with a real window manager (run by
// run_on_desktop.sh), real key presses and mouse clicks through xdotool. F11 puts the board over the
// whole screen; the sizes a class reads from the back of the room are measured; a game is played by
// mouse and by keys. HANGMAN_SCREENSHOTS=folder keeps the screenshots.
#include "support/WindowFixture.h"
#include "presentation/forms/ScaledBoard.h"

#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QtTest>

namespace {
const WindowFixture::Words Fruit = {{"banana", "A long yellow fruit."}, {"kiwi", "A small furry fruit."}};
const QSize Projector(1920, 1080);

bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// A click where the player sees the control: its centre on the screen.
bool clickOnScreen(QWidget *control)
{
    const QPoint centre = control->mapToGlobal(control->rect().center());
    return xdotool({"mousemove", "--sync", QString::number(centre.x()), QString::number(centre.y()), "click", "1"});
}

void saveScreen(const QString &name)
{
    const QString folder = qEnvironmentVariable("HANGMAN_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name)));
}

// The height of a capital's ink in a widget's font: what a pupil sees of a letter.
int capitalHeight(const QWidget *w, QChar letter)
{
    return QFontMetrics(w->font()).tightBoundingRect(QString(letter)).height();
}
} // namespace

class ProjectorBoardTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), Projector);
    }

    void f11PutsTheBoardOverTheWholeScreen()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        QVERIFY(xdotool({"key", "--clearmodifiers", "F11"}));
        QVERIFY(QTest::qWaitFor([&] { return f.window().isFullScreen() && f.window().frameGeometry().size() == Projector; }, 5000));
        WindowFixture::settle();
        QCOMPARE(f.window().frameGeometry(), QRect(QPoint(0, 0), Projector));
        const BoardScale &scale = f.window().board().scale();
        QVERIFY(scale.factor > 2.9);
        // The status line names the list without its folders.
        QCOMPARE(f.label(QStringLiteral("DatabaseLabel"))->text(), QStringLiteral("LIST.DAT"));

        // From the back of the room.
        QWidget *key = f.letterButton('E');
        QLabel *tile = f.tile(0);
        qInfo("factor %.3f, board %d,%d %dx%d", scale.factor, scale.board.x(), scale.board.y(), scale.board.width(), scale.board.height());
        qInfo("letter key %dx%d px, its letter %d px high", key->width(), key->height(), capitalHeight(key, 'E'));
        qInfo("word tile %dx%d px, font %d px, a capital %d px high", tile->width(), tile->height(),
              tile->font().pixelSize(), capitalHeight(tile, 'E'));
        QVERIFY(key->width() >= 60 && key->height() >= 60);
        QVERIFY(tile->font().pixelSize() >= 60);
        saveScreen(QStringLiteral("board-full-screen.png"));

        QVERIFY(xdotool({"key", "--clearmodifiers", "Escape"}));
        QVERIFY(QTest::qWaitFor([&] { return !f.window().isFullScreen(); }, 5000));
        QVERIFY(QTest::qWaitFor([&] { return f.window().board().scale().factor == 1.0; }, 5000));
    }

    // The hint, as the platform's message box shows it over the full-screen board.
    void theHintReadsFromTheBack()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        f.window().showFullScreen();
        QVERIFY(QTest::qWaitFor([&] { return f.window().frameGeometry().size() == Projector; }, 5000));
        WindowFixture::settle();
        QMessageBox hint(QMessageBox::NoIcon, QStringLiteral("Wendle Hangman"), f.game().hintText(), QMessageBox::Ok, &f.window());
        hint.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hint));
        WindowFixture::settle();
        QLabel *text = nullptr;
        for (QLabel *label : hint.findChildren<QLabel *>()) {
            if (label->text() == f.game().hintText())
                text = label;
        }
        QVERIFY(text);
        const int lineHeight = QFontMetrics(text->font()).height();
        qInfo("hint: font %d px a line, a capital %d px high, OK button %dx%d px", lineHeight, capitalHeight(text, 'A'),
              hint.button(QMessageBox::Ok)->width(), hint.button(QMessageBox::Ok)->height());
        QVERIFY(lineHeight >= 24);
        const QPoint offCentre = hint.geometry().center() - f.window().board().boardOnScreen().center();
        QVERIFY2(offCentre.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2 off the board's centre").arg(offCentre.x()).arg(offCentre.y())));
        saveScreen(QStringLiteral("hint-full-screen.png"));
        hint.close();
    }

    // A whole game at 1920 x 1080: two letters clicked, the last typed, the result window's OK clicked.
    void aGameIsPlayedByMouseAndKeys()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        QVERIFY(xdotool({"key", "--clearmodifiers", "F11"}));
        QVERIFY(QTest::qWaitFor([&] { return f.window().frameGeometry().size() == Projector; }, 5000));
        WindowFixture::settle();
        f.action("ColourLettersMenu")->trigger();
        f.action("GuessesLeftMenu")->trigger();
        QVERIFY(clickOnScreen(f.letterButton('B')));
        QVERIFY(QTest::qWaitFor([&] { return f.tiles() == QStringLiteral("B_____"); }, 5000));
        QVERIFY(clickOnScreen(f.letterButton('Z')));
        QVERIFY(QTest::qWaitFor([&] { return f.visibleGallowsParts() == 1; }, 5000));
        QVERIFY(xdotool({"type", "--delay", "50", "a"}));
        QVERIFY(QTest::qWaitFor([&] { return f.tiles() == QStringLiteral("BA_A_A"); }, 5000));
        QCOMPARE(f.label(QStringLiteral("GuessesLeftLabel"))->text(), QStringLiteral("9 guesses left"));
        saveScreen(QStringLiteral("game-full-screen.png"));

        // The result window waits for its OK; it is looked at and clicked from inside its wait.
        f.queueRecord(2, 2);
        QPoint offCentre(1000, 1000);
        bool clicked = false;
        f.answerModal(QStringLiteral("Congrats"), QString(), [&](QWidget *congrats) {
            WindowFixture::settle();
            offCentre = congrats->geometry().center() - f.window().board().boardOnScreen().center();
            saveScreen(QStringLiteral("congrats-full-screen.png"));
            clicked = clickOnScreen(congrats->findChild<QWidget *>(QStringLiteral("OKButton")));
        });
        QVERIFY(xdotool({"type", "--delay", "50", "n"}));
        QVERIFY(QTest::qWaitFor([&] { return f.game().currentWord() == QStringLiteral("kiwi"); }, 8000));
        QVERIFY(clicked);
        QVERIFY(offCentre.manhattanLength() <= 4);
        QCOMPARE(f.program->scores().session().wins, 1);
        QVERIFY(f.window().isFullScreen());
        QCOMPARE(f.tiles(), QStringLiteral("____"));
    }
};

QTEST_MAIN(ProjectorBoardTest)
#include "tst_projector_board.moc"
