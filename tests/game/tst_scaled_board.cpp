// The board magnified with its window, and the classroom's two board settings, through the windows.
// The factor and the board's place for each window size are the core's (tst_board_scale).
#include "support/WindowFixture.h"
#include "presentation/widgets/ClickableLabel.h"
#include "presentation/forms/FormDefinition.h"
#include "presentation/forms/ScaledBoard.h"
#include "presentation/widgets/ScreenReaderVoice.h"

#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

namespace {
// Record 1, banana, is the word that startWithList(Fruit, 1) puts up. Record 2, kiwi, follows when
// a test calls queueRecord(2, 2) before the next game. Neither word has a Z, so Z is a wrong guess
// in both.
const WindowFixture::Words Fruit = {{"banana", "A long yellow fruit."}, {"kiwi", "A small furry fruit."}};

// What a control measures at factor 1.0, taken before a resize as the base that the magnified
// place and font are worked out from.
struct Designed
{
    QRect place; // in the client area
    // QFont::pixelSize() gives -1 for a font set in points, so the comparisons hold only for
    // controls whose font is set in pixels.
    int fontPixels;
};

// A control's place in the client area, whatever its container.
QRect inClient(QWidget *control, QWidget *client)
{
    // mapTo() walks up through the parents, so client has to be an ancestor of control.
    return QRect(control->mapTo(client, QPoint(0, 0)), control->size());
}

// Where a see-through control draws: the bounding box of what it paints over nothing.
QRect ink(QWidget *control)
{
    // The image starts fully transparent, so a pixel with alpha above 0 was painted by the
    // control.
    QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Passing DrawChildren alone drops the default DrawWindowBackground. With it the ground would
    // be painted too, and the box could be the whole control instead of the letter.
    control->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                drawn |= QRect(x, y, 1, 1);
        }
    }
    // Uniting a null rectangle with a pixel gives that pixel. A control that paints nothing
    // therefore returns a null rectangle of height 0.
    return drawn;
}

// Resizes the window so that its client area, not its frame, gets the asked size, and waits until
// it has.
void resizeClient(WindowFixture &f, QSize client)
{
    // The height the window has beyond its client area, read before the resize while both heights
    // belong to the same layout.
    const int menuBar = f.window().height() - f.window().form().client()->height();
    f.window().resize(client.width(), client.height() + menuBar);
    // The new size may arrive only with later events, so the wait runs the event loop until the
    // client area has it.
    QVERIFY(QTest::qWaitFor([&] { return f.window().form().client()->size() == client; }));
}
} // namespace

// Each test builds its own WindowFixture, so no game, setting or window size passes from one test
// to the next. The tests start a list first and measure at the designed size before they magnify.
class ScaledBoardTest : public QObject
{
    Q_OBJECT
private slots:
    // Each control keeps its place on the board and its size and font in proportion; the clicks
    // follow, as the click areas are the controls themselves.
    void everyControlGrowsByTheFactor_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("readFromAfar"); // the word's tiles: centred on their place, larger
        // Ten controls at two sizes give twenty rows. 1202 is exactly twice the designed width of
        // 601, with height to spare (740 against 706). 1059 is exactly three times the designed
        // height of 353, with width to spare (1920 against 1803).
        for (const char *control : {"Label1_4", "Label1_15", "Letter_0", "Letter_10", "SSPanel2", "HintButton",
                                    "Picture1", "SSPanel4", "DatabaseLabel", "TileBox"}) {
            const bool tile = QByteArray(control).startsWith("Letter_");
            QTest::addRow("%s, twice", control) << control << QSize(1202, 740) << tile;
            QTest::addRow("%s, full screen", control) << control << QSize(1920, 1059) << tile;
        }
    }
    void everyControlGrowsByTheFactor()
    {
        QFETCH(QString, control);
        QFETCH(QSize, client);
        QFETCH(bool, readFromAfar);
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        QWidget *area = f.window().form().client();
        QWidget *widget = f.window().form().widget(control);
        // Has to be read before the resize. The check of the factor below proves that these are
        // the unmagnified values.
        const Designed designed{inClient(widget, area), widget->font().pixelSize()};
        QCOMPARE(f.window().board().scale().factor, 1.0);

        resizeClient(f, client);
        const BoardScale &scale = f.window().board().scale();
        // Keeps the test from passing on a board that never grew, where the comparisons below
        // would hold trivially.
        QVERIFY(scale.factor > 1.9);
        // The designed offset is multiplied by the factor and then moved to the board's corner.
        // With factor 2 and the board at (0, 17), a control designed at (10, 20) and 30x40 large
        // is expected at (20, 57) and 60x80 large.
        const QRect expected(scale.board.topLeft() + designed.place.topLeft() * scale.factor, designed.place.size() * scale.factor);
        const QRect shown = inClient(widget, area);
        const QString where = QStringLiteral("%1 shown at %2,%3 %4x%5").arg(control).arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height());
        // Tiles may outgrow their proportional place, so only their centre is held to it, within 2
        // pixels. They must also cover that place, less a 2 pixel margin, and their font must be
        // larger than the factor alone would make it.
        if (readFromAfar) {
            const QPoint offCentre = shown.center() - expected.center();
            QVERIFY2(offCentre.manhattanLength() <= 2 && shown.contains(expected.adjusted(2, 2, -2, -2)), qPrintable(where));
            QVERIFY(widget->font().pixelSize() > designed.fontPixels * scale.factor);
        } else {
            // Each edge within the rounding of the control and of its container.
            for (int d : {shown.left() - expected.left(), shown.top() - expected.top(), shown.width() - expected.width(),
                          shown.height() - expected.height()})
                QVERIFY2(qAbs(d) <= 2, qPrintable(where));
            // Pixel sizes are whole numbers while the scaled size may be a fraction, hence the 1
            // pixel of tolerance.
            QVERIFY(qAbs(widget->font().pixelSize() - designed.fontPixels * scale.factor) <= 1);
        }

        // Back at the designed size everything is where the table puts it.
        resizeClient(f, area->minimumSize().expandedTo(QSize(601, 353)));
        // Exact this time: rounding from the magnified layout must not be carried back into the
        // designed one.
        QCOMPARE(inClient(widget, area), designed.place);
        QCOMPARE(widget->font().pixelSize(), designed.fontPixels);
    }

    // The word is read from the back of the room: magnified, its letters are as large as their tiles
    // allow, and no letter is cut, whether wide, with a tail or an accent. At the designed size the
    // tiles are as their table gives them.
    void theWordReadsFromAfar_data()
    {
        QTest::addColumn<QSize>("client");
        // The designed row gives 0 because the test returns before it measures any ink at factor
        // 1.0.
        QTest::addColumn<int>("capitalAtLeast"); // pixels of a capital's ink
        QTest::addRow("designed") << QSize(601, 353) << 0;
        QTest::addRow("twice") << QSize(1202, 740) << 40;
        QTest::addRow("full screen") << QSize(1920, 1059) << 60;
        QTest::addRow("4K") << QSize(3840, 2139) << 120;
    }
    void theWordReadsFromAfar()
    {
        QFETCH(QSize, client);
        QFETCH(int, capitalAtLeast);
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        resizeClient(f, client);
        const BoardScale &scale = f.window().board().scale();
        // geometry() is in the parent's coordinates and rect() starts at (0, 0), so comparing them
        // relies on the tiles being children of this panel.
        QWidget *panel = f.window().form().widget(QStringLiteral("SSPanel4"));
        // Goes through all eleven tiles and not just the six that banana needs, so the room for
        // longer words is checked too.
        for (int i = 0; i < 11; ++i) {
            QLabel *tile = f.tile(i);
            const QString name = tile->objectName();
            // At the designed size the tile's place, font and alignment must equal its row in the
            // form's table, found by object name, with the geometry converted from twips to
            // pixels.
            if (scale.factor == 1.0) {
                const FormDefinition &form = f.window().form().definition();
                const auto row = std::find_if(form.controls.begin(), form.controls.end(),
                                              [&](const ControlDefinition &c) { return c.objectName() == name; });
                QVERIFY(row != form.controls.end());
                QCOMPARE(tile->geometry(), twipsToPixels(row->geometry));
                QCOMPARE(tile->font(), toQFont(*row->font));
                QCOMPARE(tile->alignment(), row->alignment);
                continue;
            }
            QVERIFY2(panel->rect().contains(tile->geometry()), qPrintable(name));
            // right() is the last pixel inside a rectangle, so tiles may touch but not overlap: a
            // tile at 0 that is 20 wide ends at 19, and the next may start at 20.
            if (i > 0)
                QVERIFY2(f.tile(i - 1)->geometry().right() < tile->geometry().left(), qPrintable(name));
        }
        if (scale.factor == 1.0)
            return;

        QLabel *tile = f.tile(0);
        const QString caption = tile->text();
        // H has neither accent nor tail, so the height of its ink is the height of a capital. The
        // first tile is borrowed for this, and its caption is put back at the end.
        tile->setText(QStringLiteral("H"));
        QVERIFY2(ink(tile).height() >= capitalAtLeast, qPrintable(QString::number(ink(tile).height())));
        // W and M try the width, Q the tail below the line, Ä and Å the marks above the capital.
        for (const QString &letter : {QStringLiteral("W"), QStringLiteral("M"), QStringLiteral("Q"), QStringLiteral("Ä"), QStringLiteral("Å")}) {
            tile->setText(letter);
            const QRect drawn = ink(tile);
            // The ink must stay a pixel clear of every edge, since ink that reaches the edge could
            // have been cut there. A tile that draws nothing fails as well, because contains() is
            // false for a null rectangle.
            QVERIFY2(tile->rect().adjusted(1, 1, -1, -1).contains(drawn),
                     qPrintable(QStringLiteral("%1 drawn at %2,%3 %4x%5 in %6x%7").arg(letter).arg(drawn.x()).arg(drawn.y())
                                    .arg(drawn.width()).arg(drawn.height()).arg(tile->width()).arg(tile->height())));
        }
        tile->setText(caption);
    }

    // Works out where E should be from its designed centre, then clicks whatever lies there. The
    // word is seven, so a hit uncovers two tiles.
    void aClickAtTheMagnifiedCentreOfEGuessesE()
    {
        WindowFixture f;
        QVERIFY(f.startWithList({{"seven", ""}, {"kiwi", ""}}, 1));
        QWidget *area = f.window().form().client();
        const QPoint designedCentre = inClient(f.letterButton('E'), area).center();
        resizeClient(f, QSize(1920, 1059));
        const BoardScale &scale = f.window().board().scale();
        const QPoint centre = scale.board.topLeft() + designedCentre * scale.factor;
        // childAt() finds the control at the point as a real click would, so another control lying
        // over E would be noticed. The comparison comes before the click because it also stops the
        // test when nothing is there.
        QWidget *hit = area->childAt(centre);
        QCOMPARE(hit, f.letterButton('E'));
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(area, centre));
        QCOMPARE(f.tiles(), QStringLiteral("_E_E_"));
        QVERIFY(!f.letterButton('E')->isEnabled());
        QCOMPARE(f.game().wrongGuesses(), qint16(0));
    }

    // A resize in the middle of a game changes the board's size and nothing else.
    void aResizeLeavesTheGameAsItIs()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        // One right and one wrong guess, so that both the uncovered letters and the single gallows
        // part have to outlast the resizes.
        f.guess('A');
        f.guess('Z');
        const QString word = f.game().currentWord();
        resizeClient(f, QSize(1400, 900));
        WindowFixture::settle();
        resizeClient(f, QSize(601, 353));
        WindowFixture::settle();
        QCOMPARE(f.game().currentWord(), word);
        QCOMPARE(f.tiles(), QStringLiteral("_A_A_A"));
        QCOMPARE(f.visibleGallowsParts(), 1);
        QVERIFY(f.game().inProgress());
        QVERIFY(f.scripted.verifyNothingUnexpected());
    }

    // F11 and the menu item go in and out of full screen, Esc leaves it; the status line then names
    // the list without its folders.
    void fullScreenShowsTheListsNameAlone()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        QLabel *status = f.label(QStringLiteral("DatabaseLabel"));
        QCOMPARE(status->text(), f.listPath());
        QTest::keyClick(&f.window(), Qt::Key_F11);
        // The window system may grant full screen later, so each change of state is waited for
        // before the menu item and status line are read.
        QVERIFY(QTest::qWaitFor([&] { return f.window().isFullScreen(); }));
        QVERIFY(f.action("FullScreenMenu")->isChecked());
        QCOMPARE(status->text(), QStringLiteral("LIST.DAT"));
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return !f.window().isFullScreen(); }));
        QCOMPARE(status->text(), f.listPath());
        // Entering by the menu and leaving by F11 shows that the check mark follows the window's
        // state, whichever way it was changed.
        f.action("FullScreenMenu")->trigger();
        QVERIFY(QTest::qWaitFor([&] { return f.window().isFullScreen(); }));
        QTest::keyClick(&f.window(), Qt::Key_F11);
        QVERIFY(QTest::qWaitFor([&] { return !f.window().isFullScreen(); }));
        QVERIFY(!f.action("FullScreenMenu")->isChecked());
        QVERIFY(f.game().inProgress());
    }

    // The window opens as it was left: its size, maximized or full screen, and the two settings.
    void theWindowComesBackAsItWasLeft_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("larger") << "larger";
        QTest::newRow("maximized") << "maximized";
        QTest::newRow("full screen") << "full screen";
    }
    void theWindowComesBackAsItWasLeft()
    {
        QFETCH(QString, how);
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        // Set before maximizing or going full screen, so that this is the normal size the window
        // has to return to at the end.
        f.window().resize(900, 560);
        QVERIFY(QTest::qWaitFor([&] { return f.window().size() == QSize(900, 560); }));
        if (how == "maximized")
            f.window().showMaximized();
        if (how == "full screen")
            f.window().showFullScreen();
        // Both states are compared together, so the row named larger waits for a window that is
        // neither maximized nor full screen.
        QVERIFY(QTest::qWaitFor([&] { return f.window().isMaximized() == (how == "maximized")
                                             && f.window().isFullScreen() == (how == "full screen"); }));
        f.action("ColourLettersMenu")->trigger();
        f.action("GuessesLeftMenu")->trigger();
        // The first window is closed and its program dropped before the second starts, so the size
        // and settings found afterwards can only come from what was stored.
        f.window().close();
        f.program.reset();

        f.queueRecord(1, 2);
        QVERIFY(f.start());
        QVERIFY(f.action("ColourLettersMenu")->isChecked());
        QVERIFY(f.action("GuessesLeftMenu")->isChecked());
        QCOMPARE(f.window().isMaximized(), how == "maximized");
        QCOMPARE(f.window().isFullScreen(), how == "full screen");
        if (how == "larger")
            QCOMPARE(f.window().size(), QSize(900, 560));
        // A window that opened maximized or full screen must also have remembered the normal size
        // beneath it.
        f.window().showNormal();
        QVERIFY(QTest::qWaitFor([&] { return f.window().size() == QSize(900, 560); }));
    }

    void aNewPlayerGetsTheDesignedBoard()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        QCOMPARE(f.window().form().client()->size(), QSize(601, 353));
        // The opening size is also the smallest, so the window can grow from the designed board
        // but not shrink below it.
        QCOMPARE(f.window().minimumSize(), f.window().size());
        QVERIFY(!f.action("ColourLettersMenu")->isChecked());
        QVERIFY(!f.action("GuessesLeftMenu")->isChecked());
        f.guess('Z');
        QCOMPARE(static_cast<ClickableLabel *>(f.letterButton('Z'))->verdict(), ClickableLabel::Verdict::None);
        // isHidden() tells that the label itself is hidden, whereas isVisible() would also be
        // false if only its parent were.
        QVERIFY(f.label(QStringLiteral("GuessesLeftLabel"))->isHidden());
    }

    // Right and wrong letters look different once the setting is on, for the game in progress too;
    // the next game starts with every letter unmarked.
    void usedLettersAreMarkedRightOrWrong()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        const auto verdict = [&](QChar c) { return static_cast<ClickableLabel *>(f.letterButton(c))->verdict(); };
        f.guess('A');
        f.guess('Z');
        QCOMPARE(verdict('A'), ClickableLabel::Verdict::None);
        // Switched on after two guesses, so letters already used have to be marked from the game
        // so far and not only as they are guessed.
        f.action("ColourLettersMenu")->trigger();
        QCOMPARE(verdict('A'), ClickableLabel::Verdict::Right);
        QCOMPARE(verdict('Z'), ClickableLabel::Verdict::Wrong);
        QCOMPARE(verdict('N'), ClickableLabel::Verdict::None); // not used yet
        f.guess('N');
        f.guess('Q');
        QCOMPARE(verdict('N'), ClickableLabel::Verdict::Right);
        QCOMPARE(verdict('Q'), ClickableLabel::Verdict::Wrong);
        // The two look different, and neither like an unused letter.
        const QImage right = f.letterButton('N')->grab().toImage();
        const QImage wrong = f.letterButton('Q')->grab().toImage();
        // Compares one pixel near the corner, where the button's ground is expected rather than
        // its letter, so it is the ground colour that has to differ.
        QVERIFY(right.pixel(2, 2) != wrong.pixel(2, 2));
        QVERIFY(right.pixel(2, 2) != f.letterButton('B')->grab().toImage().pixel(2, 2));

        f.queueRecord(2, 2);
        f.action("BeginGameMenu")->trigger();
        QVERIFY(QTest::qWaitFor([&] { return f.game().currentWord() == QStringLiteral("kiwi"); }));
        for (QChar c : QStringLiteral("ANZQ"))
            QCOMPARE(verdict(c), ClickableLabel::Verdict::None);
        // Switches the marks off again. K is in kiwi and would be marked right if the setting
        // still held.
        f.action("ColourLettersMenu")->trigger();
        f.guess('K');
        QCOMPARE(verdict('K'), ClickableLabel::Verdict::None);
    }

    // The count on the board, and said with the answer to a guess whenever it changes.
    void guessesLeftAreShownAndSpoken()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        QLabel *count = f.label(QStringLiteral("GuessesLeftLabel"));
        // Guessed before the count is switched on, so the label must start from the game's own
        // tally: 10 less 1 leaves 9.
        f.guess('Z');
        f.action("GuessesLeftMenu")->trigger();
        QVERIFY(count->isVisible());
        QCOMPARE(count->text(), QStringLiteral("9 guesses left"));
        QVERIFY(f.window().voice().lastSaid().endsWith(QStringLiteral("9 guesses left.")));
        // A right guess leaves the count alone. The whole sentence is compared, to show that no
        // guesses left are added to it.
        f.guess('A');
        QCOMPARE(f.window().voice().lastSaid(), QStringLiteral("Right, A. Word so far, blank, A, blank, A, blank, A. 1 of 10 wrong guesses."));
        // Seven letters that banana lacks. With Z that makes eight wrong guesses and leaves 2, and
        // J then leaves 1, which tests the singular.
        for (QChar c : QStringLiteral("CDEFGHI"))
            f.guess(c);
        QCOMPARE(count->text(), QStringLiteral("2 guesses left"));
        f.guess('J');
        QCOMPARE(count->text(), QStringLiteral("1 guess left"));
        QVERIFY(f.window().voice().lastSaid().startsWith(QStringLiteral("Wrong, J.")));
        QVERIFY(f.window().voice().lastSaid().contains(QStringLiteral("9 of 10 wrong guesses.")));
        QVERIFY(f.window().voice().lastSaid().endsWith(QStringLiteral(" 1 guess left.")));
        f.action("GuessesLeftMenu")->trigger();
        QVERIFY(count->isHidden());
    }

    // A window that opens over a magnified board comes at the board's scale, centred over it.
    void theWindowsOverTheBoardGrowWithIt()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        resizeClient(f, QSize(1202, 740));
        const ScaledBoard &board = f.window().board();
        const double factor = board.scale().factor;
        QSize okSize;
        QPoint centre;
        f.queueRecord(2, 2);
        // Prepared before the guesses, since the last of them opens the window. Its measures are
        // copied inside the callback, while it is still open.
        f.answerModal(QStringLiteral("Congrats"), QStringLiteral("OKButton"), [&](QWidget *w) {
            okSize = w->findChild<QWidget *>(QStringLiteral("OKButton"))->size();
            centre = w->geometry().center();
        });
        // B, A and N are all the letters of banana, so the third guess wins the game.
        for (QChar c : QStringLiteral("BAN"))
            f.guess(c);
        QVERIFY(QTest::qWaitFor([&] { return f.game().currentWord() == QStringLiteral("kiwi"); }, 5000));
        // The button is 45x25 as designed, so at factor 2 it must be 90x50.
        QCOMPARE(okSize, QSize(45, 25) * factor);
        QVERIFY((centre - board.boardOnScreen().center()).manhattanLength() <= 2);

        // A message box too: its text at the board's scale.
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Wendle Hangman"), QStringLiteral("A hint"), QMessageBox::Ok);
        // Read before show(), so that it holds the font from before the box is scaled.
        const QFont designed = box.font();
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Measures growth in the unit the box's font uses, pixels if it has a pixel size and
        // points otherwise. QFontInfo supplies the designed pixel size even where that font was
        // set in points. From 13 to 26 pixels gives 2.0.
        const double grown = box.font().pixelSize() > 0 ? double(box.font().pixelSize()) / QFontInfo(designed).pixelSize()
                                                        : box.font().pointSizeF() / designed.pointSizeF();
        QVERIFY(qAbs(grown - factor) < 0.1);
        QVERIFY2((box.geometry().center() - board.boardOnScreen().center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        box.close();
    }
};

// QTEST_MAIN creates the QApplication that widgets need; the guiless variant would not do here.
QTEST_MAIN(ScaledBoardTest)
#include "tst_scaled_board.moc"
