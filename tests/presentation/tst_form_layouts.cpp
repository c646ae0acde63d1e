// Every window built from its definition: frame, menus, controls where the layout puts them, captions,
// fonts, initial states and the order of the Tab key.
#include "BuiltWindow.h"

#include "presentation/widgets/GallowsPicture.h"
#include "presentation/widgets/MultiLineTextBox.h"
#include "presentation/widgets/SimpleComboBox.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// Tags for the tests that run over the whole set of windows. Each name is handed to formNamed()
// and is also what windowFrame() expects as the window's object name, so a name changed in a
// definition has to change here too.
const QStringList AllForms = {"Hangman",         "Welcome",       "CreateNewList", "DatabaseEditor",
                              "CustomWordListEditor", "AddToDatabase", "Congrats",      "Sorry",
                              "AboutForm"};

// Reads the text of a control whatever its widget class, by trying one cast after another. A
// widget that fits none of them yields a null string, which compares equal to an empty one, so an
// expected caption of "" does not by itself prove that the control can hold text.
QString captionOf(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *combo = qobject_cast<SimpleComboBox *>(w))
        return combo->text();
    return QString();
}

// A menu caption as drawn: the access key's & is not shown.
QString shownText(const QAction *action)
{
    // Works on a copy, so the action keeps its &. "&Game" gives "Game"; in "A && B" the & at index
    // 2 goes, the second one slides into its place, the step to index 3 skips it, and "A & B"
    // remains. Blanks at the end are kept, which mainMenus() relies on.
    QString text = action->text();
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&'))
            text.remove(i, 1); // "&&" leaves one &, which the next step passes over
    }
    return text;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table first,
// and the slot of the same name without the ending then runs once for each row, fetching the
// columns by name. The tests share no windows: each builds its own, so the order of the slots does
// not matter. QVERIFY and QCOMPARE return from the function they stand in when they fail, which is
// why the value-returning helpers above contain none.
class FormLayoutsTest : public QObject
{
    Q_OBJECT

private slots:
    // One row for each window. The rectangle is x, y, width, height of the client area, not of the
    // frame: its corner already lies below any title bar and menu bar, and its size leaves both
    // out.
    void windowFrame_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<bool>("minMaxButtons");
        QTest::addColumn<QRect>("clientArea"); // on the screen, pixels
        // The main window grows (its board with it), but never below its designed size.
        QTest::newRow("main") << "Hangman" << "Wendle Hangman" << false << true << QRect(25, 62, 601, 353);
        QTest::newRow("welcome") << "Welcome" << "Welcome to Wendle Hangman" << true << false
                                 << QRect(100, 166, 446, 128);
        QTest::newRow("create") << "CreateNewList" << "Create a New Word List" << false << true
                                << QRect(141, 150, 418, 123); // taller by the row of a list in a language
        QTest::newRow("editor") << "DatabaseEditor" << "Word List Editor" << false << true
                                << QRect(73, 118, 433, 255);
        QTest::newRow("transfer") << "CustomWordListEditor" << "Word Transfer" << false << true
                                  << QRect(107, 87, 404, 351);
        QTest::newRow("not found") << "AddToDatabase" << "Word Not Found" << false << true
                                   << QRect(73, 99, 391, 182);
        QTest::newRow("congrats") << "Congrats" << "Hangman" << true << false << QRect(47, 55, 448, 263);
        QTest::newRow("sorry") << "Sorry" << "Hangman" << true << false << QRect(19, 73, 373, 275);
        QTest::newRow("about") << "AboutForm" << "" << true << false << QRect(177, 143, 266, 224);
    }

    void windowFrame()
    {
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(bool, fixed);
        QFETCH(bool, minMaxButtons);
        QFETCH(QRect, clientArea);
        BuiltWindow built(formNamed(form));
        QWidget *window = built.window.get();
        window->show();
        // The position on the screen is reliable only after the window system has shown the
        // window, so the wait must come before mapToGlobal() further down.
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QCOMPARE(window->objectName(), form);
        QCOMPARE(window->windowTitle(), title);
        // A fixed window is recognised by its size limits: with the minimum equal to the maximum
        // there is no room to resize. The main window is expected to have two different limits.
        QCOMPARE(window->minimumSize() == window->maximumSize(), fixed);
        // The & yields a set of flags, not a truth value; the cast to bool gives both sides of
        // QCOMPARE the same type, which the macro requires.
        QCOMPARE(bool(window->windowFlags() & Qt::WindowMinimizeButtonHint), minMaxButtons);
        QCOMPARE(bool(window->windowFlags() & Qt::WindowMaximizeButtonHint), minMaxButtons);
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!window->windowIcon().isNull());

        // Size and place are compared separately, so a failure tells whether the window was built
        // wrongly or put in the wrong spot.
        QWidget *client = built.form->client();
        QCOMPARE(client->size(), clientArea.size());
        QCOMPARE(client->mapToGlobal(QPoint(0, 0)), clientArea.topLeft());
    }

    // The client area lies below the menu bar; the window is taller by the bar, not the controls higher.
    void menuBarAboveClientArea_data()
    {
        // The rows cover two kinds of window and, for the main one, both a panel near the top and
        // a label nested in panels at the bottom. The points are relative to the client area, so
        // they do not depend on how tall the style draws the menu bar.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("inClient");
        QTest::newRow("main window, in a main window") << "Hangman" << "SSPanel2" << QPoint(16, 52);
        QTest::newRow("main window, status line") << "Hangman" << "DatabaseLabel" << QPoint(12, 328);
        QTest::newRow("editor, in a plain window") << "DatabaseEditor" << "AddButton" << QPoint(160, 208);
    }

    void menuBarAboveClientArea()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QPoint, inClient);
        BuiltWindow built(formNamed(form));
        QWidget *window = built.window.get();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // The bar's height comes from the style and font, so it is measured here and not written
        // down as a number. Were it 22, the main window would have to be 353 + 22 = 375 pixels
        // tall, and SSPanel2, at y 52 in the client area, would stand at y 74 in the window.
        QMenuBar *bar = built.form->menuBar();
        QVERIFY(bar);
        QVERIFY(bar->height() > 0);
        QCOMPARE(bar->geometry().top(), 0);
        QCOMPARE(built.form->client()->geometry().top(), bar->height());
        // The definition's rectangle goes through twipsToPixels() before it is compared with
        // widget sizes, which are in pixels.
        const QSize clientSize = twipsToPixels(formNamed(form).clientArea).size();
        QCOMPARE(window->size(), clientSize + QSize(0, bar->height()));
        QCOMPARE(built.form->client()->size(), clientSize);
        QWidget *w = built.control(control);
        // mapTo() adds up the offsets of all parents in between, so the check also holds for
        // DatabaseLabel, whose parent is a panel and not the client area. The second call repeats
        // the check from the window's corner, where the bar's height must come on top.
        QCOMPARE(w->mapTo(built.form->client(), QPoint(0, 0)), inClient);
        QCOMPARE(w->mapTo(window, QPoint(0, 0)), inClient + QPoint(0, bar->height()));
    }

    void noMenuBarWithoutMenus()
    {
        BuiltWindow built(welcomeForm());
        QVERIFY(!built.form->menuBar());
        // findChild() searches all levels below the window, so this also catches a bar that was
        // created but that menuBar() does not report.
        QVERIFY(!built.window->findChild<QMenuBar *>());
    }

    // The main window paints its own background later: its client area must let it show.
    void mainWindowBackgroundShowsThroughTheClientArea()
    {
        BuiltWindow built(hangmanForm());
        // A client area that filled its own background would cover whatever the window paints
        // beneath it. The grey is therefore looked up in the window's palette.
        QVERIFY(!built.form->client()->autoFillBackground());
        QCOMPARE(built.window->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    }

    // Members of a control array are named with their index after an underscore, so Label1_0 is
    // "A" and Label1_25 is "Z". An empty container stands for the client area itself.
    void controlGeometry_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("geometry"); // pixels in the container
        QTest::newRow("tile box") << "Hangman" << "TileBox" << "" << QRect(0, 0, 50, 49);
        // The alphabet rows can be checked by hand: columns are 52 pixels apart and rows 40. "G",
        // index 6, is at 8 + 6 * 52 = 320; "H" starts the next row at 8 + 40 = 48; "Z" is the
        // fifth letter of the fourth row, at x 8 + 4 * 52 = 216 and y 8 + 3 * 40 = 128.
        QTest::newRow("alphabet A") << "Hangman" << "Label1_0" << "SSPanel2" << QRect(8, 8, 41, 33);
        QTest::newRow("alphabet G, end of row") << "Hangman" << "Label1_6" << "SSPanel2" << QRect(320, 8, 41, 33);
        QTest::newRow("alphabet H, next row") << "Hangman" << "Label1_7" << "SSPanel2" << QRect(8, 48, 41, 33);
        QTest::newRow("alphabet Z") << "Hangman" << "Label1_25" << "SSPanel2" << QRect(216, 128, 41, 33);
        QTest::newRow("hint button") << "Hangman" << "HintButton" << "" << QRect(296, 184, 77, 25);
        // The tiles are 32 pixels apart, so the one with index 10 is at 12 + 10 * 32 = 332.
        QTest::newRow("first tile") << "Hangman" << "Letter_0" << "SSPanel4" << QRect(12, 8, 25, 25);
        QTest::newRow("last tile") << "Hangman" << "Letter_10" << "SSPanel4" << QRect(332, 8, 25, 25);
        QTest::newRow("gallows") << "Hangman" << "Picture1" << "" << QRect(420, 52, 161, 249);
        // The status line is nested: its place is given in SSPanel7, and that panel's in SSPanel5.
        // With the point (12, 328) that menuBarAboveClientArea() expects in the client area, the
        // outer panel must start at (12 - 8 - 4, 328 - 4 - 4) = (0, 320); moving one of them means
        // changing both tables.
        QTest::newRow("status panel in status bar") << "Hangman" << "SSPanel7" << "SSPanel5" << QRect(4, 4, 593, 25);
        QTest::newRow("status line") << "Hangman" << "DatabaseLabel" << "SSPanel7" << QRect(8, 4, 581, 17);
        QTest::newRow("welcome text") << "Welcome" << "Label1" << "" << QRect(20, 12, 293, 33);
        QTest::newRow("welcome OK") << "Welcome" << "Command1" << "" << QRect(352, 16, 73, 25);
        QTest::newRow("second create option") << "CreateNewList" << "CreateOption_1" << "" << QRect(32, 48, 265, 13);
        QTest::newRow("search combo") << "DatabaseEditor" << "DatabaseBox" << "" << QRect(16, 8, 121, 233);
        QTest::newRow("definition box") << "DatabaseEditor" << "DefinitionBox" << "" << QRect(160, 136, 257, 57);
        QTest::newRow("path in frame") << "CustomWordListEditor" << "SourceName" << "Frame1" << QRect(96, 16, 293, 17);
        QTest::newRow("source combo, width rounded") << "CustomWordListEditor" << "DatabaseListBox" << ""
                                                     << QRect(36, 100, 133, 207);
        QTest::newRow("destination list") << "CustomWordListEditor" << "CustomWordListBox" << ""
                                          << QRect(212, 100, 133, 212);
        QTest::newRow("second check box") << "AddToDatabase" << "AddCheckBox_1" << "" << QRect(144, 92, 157, 13);
        QTest::newRow("thumbs-up") << "Congrats" << "Image1" << "" << QRect(284, 36, 164, 223);
        QTest::newRow("definition, congrats") << "Congrats" << "DefinitionLabel" << "" << QRect(20, 108, 237, 149);
        QTest::newRow("face") << "Sorry" << "Image1" << "" << QRect(24, 16, 32, 32);
        QTest::newRow("OK, sorry") << "Sorry" << "OKButton" << "" << QRect(268, 16, 53, 25);
    }

    void controlGeometry()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, container);
        QFETCH(QRect, geometry);
        BuiltWindow built(formNamed(form));
        QWidget *w = built.control(control);
        QVERIFY(w);
        // The parent is checked before the rectangle because geometry() is relative to the parent:
        // the same numbers in another container would be a different place in the window. The
        // window is not shown, so the positions must be complete once it is built.
        QWidget *expectedParent = container.isEmpty() ? built.form->client() : built.control(container);
        QCOMPARE(w->parentWidget(), expectedParent);
        QCOMPARE(w->geometry(), geometry);
    }

    // Rows A-G, H-N and V-Z are level; in the third row "O" and "P" stand 4 pixels below "Q" to "U".
    void alphabetThirdRowIsNotLevel()
    {
        BuiltWindow built(hangmanForm());
        // Turns a letter into the index of its label, "O" becoming 14, and returns its y within
        // the parent. Only tops are compared, and only with each other, so the test survives
        // moving the whole panel.
        auto top = [&](char letter) { return built.form->control<QLabel>("Label1", letter - 'A')->y(); };
        // "Q" is the reference for its row because "O" and "P" are the two that differ; the other
        // rows are measured against their first letter.
        const int qTop = top('Q');
        QCOMPARE(top('O'), qTop + 4);
        QCOMPARE(top('P'), qTop + 4);
        for (char c = 'R'; c <= 'U'; ++c)
            QCOMPARE(top(c), qTop);
        for (char c = 'B'; c <= 'G'; ++c)
            QCOMPARE(top(c), top('A'));
        for (char c = 'I'; c <= 'N'; ++c)
            QCOMPARE(top(c), top('H'));
        for (char c = 'W'; c <= 'Z'; ++c)
            QCOMPARE(top(c), top('V'));
        // The comparisons above mean something only if index and letter agree, so the text of all
        // 26 labels is checked as well.
        for (int i = 0; i < 26; ++i)
            QCOMPARE(built.form->control<QLabel>("Label1", i)->text(), QString(QChar('A' + i)));
    }

    void editorOkAndCancelStandWhereAddAndEditStand()
    {
        BuiltWindow built(databaseEditorForm());
        auto *add = built.control("AddButton");
        auto *ok = built.control("OKButton");
        auto *edit = built.control("EditButton");
        auto *cancel = built.control("CancelButton");
        // Both pairs occupy the same places, so one pair has to be hidden whenever the other is in
        // use; at the start Add and Edit are the ones to see.
        QCOMPARE(ok->geometry(), add->geometry());
        QCOMPARE(cancel->geometry(), edit->geometry());
        // isHidden() and not isVisible(): the window is not shown here, so isVisible() would be
        // false for all four buttons. isHidden() tells whether a child was hidden explicitly.
        QVERIFY(ok->isHidden());
        QVERIFY(cancel->isHidden());
        QVERIFY(!add->isHidden());
        QVERIFY(!edit->isHidden());
    }

    // Blanks count: a caption of four spaces, one of a single space and an empty one are different
    // expectations, and the comparison trims nothing.
    void captions_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::newRow("tile of four spaces") << "Hangman" << "Letter_4" << "    ";
        QTest::newRow("hint button") << "Hangman" << "HintButton" << "Show Hint";
        QTest::newRow("empty status line") << "Hangman" << "DatabaseLabel" << "";
        QTest::newRow("welcome text") << "Welcome" << "Label1"
                                      << "Welcome to Wendle Hangman. Before starting, you must open a word list. "
                                         "Select an option below.";
        QTest::newRow("sample option") << "Welcome" << "Option1" << "Open the sample word list, WORDS.DAT";
        QTest::newRow("transfer option") << "CreateNewList" << "CreateOption_1"
                                         << "Create by transferring words from another word list";
        QTest::newRow("combo's design text") << "DatabaseEditor" << "DatabaseBox" << "Combo1";
        QTest::newRow("path label, a space") << "DatabaseEditor" << "Label4" << " ";
        QTest::newRow("destination heading") << "CustomWordListEditor" << "Label2" << "Destination Word List:";
        QTest::newRow("check box") << "AddToDatabase" << "AddCheckBox_1" << "Add to destination word list";
        QTest::newRow("not found, empty") << "AddToDatabase" << "Label1" << "";
        QTest::newRow("congratulations") << "Congrats" << "Label1" << "CONGRATULATIONS !";
        QTest::newRow("sorry") << "Sorry" << "Label1" << "SORRY !";
        QTest::newRow("sorry word, a space") << "Sorry" << "WordLabel" << " ";
        QTest::newRow("congrats word, empty") << "Congrats" << "WordLabel" << "";
    }

    void captions()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, caption);
        BuiltWindow built(formNamed(form));
        QWidget *w = built.control(control);
        QVERIFY(w);
        QCOMPARE(captionOf(w), caption);
        // Left to itself a QLabel guesses whether its text is rich text, and text that looks like
        // markup would then be interpreted instead of shown. Plain text must be set on each label.
        if (auto *label = qobject_cast<QLabel *>(w))
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // The row names give the size in points, the column the size in pixels at 96 dots per inch,
    // that is points * 96 / 72: 24 becomes 32, 18 becomes 24, 8.25 becomes 11, 15.75 becomes 21
    // and 20.25 becomes 27. These all come out whole, so no rounding is involved.
    void fonts_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::newRow("alphabet, 24 pt bold") << "Hangman" << "Label1_12" << 32 << true << false;
        QTest::newRow("tile, 18 pt bold underlined") << "Hangman" << "Letter_7" << 24 << true << true;
        QTest::newRow("hint button, 8.25 pt") << "Hangman" << "HintButton" << 11 << false << false;
        QTest::newRow("status line") << "Hangman" << "DatabaseLabel" << 11 << false << false;
        QTest::newRow("default dialog font") << "Welcome" << "Option2" << 11 << false << false;
        QTest::newRow("text box") << "DatabaseEditor" << "WordBox" << 11 << false << false;
        QTest::newRow("congratulations, 18 pt bold") << "Congrats" << "Label1" << 24 << true << false;
        QTest::newRow("word, 15.75 pt") << "Congrats" << "WordLabel" << 21 << false << false;
        QTest::newRow("OK, Arial 8.25 pt") << "Congrats" << "OKButton" << 11 << false << false;
        QTest::newRow("sorry, 20.25 pt bold") << "Sorry" << "Label1" << 27 << true << false;
        QTest::newRow("definition, 15.75 pt") << "Sorry" << "DefinitionLabel" << 21 << false << false;
    }

    void fonts()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        BuiltWindow built(formNamed(form));
        const QFont font = built.control(control)->font();
        // QFont reports a pixel size of -1 when it was given its size in points, so this also
        // requires the fonts to be set in pixels, which keeps them independent of the screen's
        // resolution.
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.underline(), underline);
        // The substitute is installed: text would otherwise be set in some other face and overflow.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    }

    // With the substitute fonts every caption fits its control, as it did with the designer's fonts.
    void captionsFitTheirControls_data()
    {
        QTest::addColumn<QString>("form");
        for (const QString &form : AllForms)
            QTest::newRow(qPrintable(form)) << form;
    }

    void captionsFitTheirControls()
    {
        QFETCH(QString, form);
        BuiltWindow built(formNamed(form));
        // Goes through the definition and not through the widgets, so the text measured is the
        // designed caption and the limits are those of the widget built from it. The chain below
        // picks the way of measuring; the first branch that matches decides.
        for (const ControlDefinition &d : formNamed(form).controls) {
            // Blank captions leave no ink to measure; many of these labels are filled later or
            // stay empty.
            if (d.caption.trimmed().isEmpty())
                continue;
            QWidget *w = built.control(d.objectName());
            const QFontMetrics metrics(w->font());
            const QString what = form + "." + d.objectName();
            if (d.wordWrap) {
                // The height of 10000 is only there to be out of the way: the text is broken at
                // the control's width, and the rectangle returned shows how tall it really
                // becomes. A single word wider than the control cannot be broken and makes the
                // rectangle too wide, hence the check of both sides.
                const QRect wrapped = metrics.boundingRect(QRect(0, 0, w->width(), 10000), Qt::TextWordWrap, d.caption);
                QVERIFY2(wrapped.width() <= w->width() && wrapped.height() <= w->height(), qPrintable(what));
            } else if (auto *label = qobject_cast<QLabel *>(w)) {
                // The tight rectangle encloses the ink alone and is relative to the baseline, so
                // its top is negative for letters that rise above it. The full line height would
                // be too strict for large letters in low labels.
                const QRect ink = metrics.tightBoundingRect(d.caption);
                QVERIFY2(ink.width() <= w->width(), qPrintable(what));
                // Finds where the baseline falls in the label. With an ascent of 29 and a line
                // height of 37 in a label 33 pixels high, centring shifts the line by (33 - 37) /
                // 2 = -2 and puts the baseline at 27; ink reaching 23 pixels up then starts at 4,
                // inside the label. Without vertical centring the line is taken to start at the
                // top edge.
                const int baseline = metrics.ascent() +
                    (label->alignment() & Qt::AlignVCenter ? (w->height() - metrics.height()) / 2 : 0);
                // Above the baseline; a tail below it may touch the edge, as the big "Q" does.
                QVERIFY2(baseline + ink.top() >= 0 && baseline <= w->height(), qPrintable(what));
            } else if (d.kind == ControlKind::CommandButton) {
                // Leaves 8 pixels across and 4 down for the button's border. The hint button, 77
                // by 25, can thus take a caption up to 69 pixels wide in a font up to 21 high.
                // This branch must precede the next one, whose cast push buttons would pass too.
                QVERIFY2(metrics.horizontalAdvance(d.caption) + 8 <= w->width(), qPrintable(what));
                QVERIFY2(metrics.height() + 4 <= w->height(), qPrintable(what));
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) { // option buttons, check boxes
                // The size hint includes the round or square mark and the gap beside it, so it is
                // the right measure for the width. For the height only the font counts, as these
                // controls may be as low as 13 pixels.
                QVERIFY2(button->sizeHint().width() <= w->width(), qPrintable(what));
                QVERIFY2(metrics.height() <= w->height(), qPrintable(what));
            }
        }
    }

    // Builds several windows in turn and checks what must be true before any program logic has
    // touched them. None is shown, so the checks on hiding ask isHidden() here as well.
    void initialStates()
    {
        BuiltWindow main(hangmanForm());
        QVERIFY(main.control("HintButton")->isHidden());
        QVERIFY(main.control("Label1_25")->isEnabled());
        QVERIFY(!main.control("Letter_0")->autoFillBackground());
        QVERIFY(main.control("Label1_0")->autoFillBackground());
        // The alphabet label must match in both directions, while for the tile the mask drops the
        // vertical part and only "left" is compared.
        QCOMPARE(main.form->control<QLabel>("Label1_0")->alignment(), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(main.form->control<QLabel>("Letter_0")->alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignLeft));
        QVERIFY(main.form->control<QLabel>("TileBox")->pixmap().size() == QSize(50, 49));
        // The picture is a little smaller than its control, which controlGeometry_data() puts at
        // 161 by 249. The loop then makes sure that no part of the drawing shows before a game has
        // begun.
        auto *gallows = main.form->control<GallowsPicture>("Picture1");
        QCOMPARE(gallows->background().size(), QSize(159, 246));
        for (int order = 0; order < GallowsPicture::PartCount; ++order)
            QVERIFY(!gallows->part(order)->isVisible());

        BuiltWindow welcome(welcomeForm());
        // One option must be chosen from the start. Checking the third and then looking at the
        // first proves that the buttons exclude each other, which initial states alone would not
        // show.
        QVERIFY(welcome.form->control<QAbstractButton>("Option1")->isChecked());
        QVERIFY(!welcome.form->control<QAbstractButton>("Option2")->isChecked());
        QVERIFY(!welcome.form->control<QAbstractButton>("Option3")->isChecked());
        welcome.form->control<QAbstractButton>("Option3")->setChecked(true); // one group
        QVERIFY(!welcome.form->control<QAbstractButton>("Option1")->isChecked());

        BuiltWindow create(createNewListForm());
        QVERIFY(create.form->control<QAbstractButton>("CreateOption", 0)->isChecked());
        QVERIFY(!create.form->control<QAbstractButton>("CreateOption", 1)->isChecked());

        BuiltWindow editor(databaseEditorForm());
        // The limits are in characters. The name DefinitionBox occurs in two windows with
        // different widgets and limits: several lines and 120 characters here, a single line and
        // 60 in AddToDatabase below.
        QCOMPARE(editor.form->control<QLineEdit>("WordBox")->maxLength(), 11);
        QCOMPARE(editor.form->control<MultiLineTextBox>("DefinitionBox")->maxLength(), 120);
        QCOMPARE(editor.form->control<QLineEdit>("WordBox")->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
        // The tag is expected on the line edit inside the combo box, the widget that receives the
        // typing, and not only on the combo box itself. A control without a tag gives an empty
        // string.
        QCOMPARE(editor.form->tagOf(editor.form->control<SimpleComboBox>("DatabaseBox")->lineEdit()),
                 QStringLiteral("SearchString"));
        QCOMPARE(editor.form->tagOf(editor.control("WordBox")), QString());

        BuiltWindow notFound(addToDatabaseForm());
        QCOMPARE(notFound.form->control<QLineEdit>("DefinitionBox")->maxLength(), 60);
        QVERIFY(notFound.form->control<QAbstractButton>("AddCheckBox", 0)->isChecked());
        QVERIFY(notFound.form->control<QAbstractButton>("AddCheckBox", 1)->isChecked());
    }

    // The key is sent to the text box and not to the button, so it must find its own way to
    // Command2. Exactly one click is expected there, and none on Command1.
    void escapePressesTheCancelButton()
    {
        BuiltWindow built(addToDatabaseForm());
        built.window->show();
        built.window->activateWindow();
        // The window has to be active first, because Qt matches a window's shortcuts only while it
        // is active.
        QVERIFY(QTest::qWaitForWindowActive(built.window.get()));
        QSignalSpy cancel(built.form->control<QAbstractButton>("Command2"), &QAbstractButton::clicked);
        QSignalSpy ok(built.form->control<QAbstractButton>("Command1"), &QAbstractButton::clicked);
        QTest::keyClick(built.control("WordBox"), Qt::Key_Escape);
        QCOMPARE(cancel.count(), 1);
        QCOMPARE(ok.count(), 0);
    }

    void mainMenus()
    {
        BuiltWindow built(hangmanForm());
        // Name and caption are joined into one string, so a single comparison covers both as well
        // as the order of the menus.
        QStringList top;
        for (QAction *a : built.form->menuBar()->actions())
            top << a->objectName() + "=" + shownText(a);
        QCOMPARE(top, QStringList({"GameMenu=Game", "EditMenu=Edit", "ViewMenu=View", "HelpMenu=Help"}));

        // Separators are listed by name like any other item, so the comparison fixes where they
        // stand. Adding, removing or moving an item of the Game menu means changing this list.
        QStringList game;
        for (QAction *a : built.form->menu("GameMenu")->actions())
            game << a->objectName();
        QCOMPARE(game, QStringList({"CreateNewMenu", "SelectDatabaseMenu", "BeginGameMenu", "RevealWordMenu",
                                    "SecretWordMenu", "ScoresMenu", "ClassroomMenuSep", "TeamsMenu", "NewMatchMenu",
                                    "TimeLimitMenu", "SoundsMenu", "GameMenuSep", "HintsMenu", "EnableKeyboardMenu",
                                    "PlainLettersMenu", "ColourLettersMenu", "GuessesLeftMenu", "separator3", "ExitMenu"}));
        // The classroom's items: a match only with teams; no time limit and no sounds at first.
        QVERIFY(!built.form->action("NewMatchMenu")->isEnabled());
        QVERIFY(built.form->action("SoundsMenu")->isCheckable());
        QVERIFY(!built.form->action("SoundsMenu")->isChecked());
        // An asterisk marks the checked item, so one comparison fixes captions, order and the
        // choice: "Off" is checked and none of the others is.
        QStringList limits;
        for (QAction *a : built.form->menu("TimeLimitMenu")->actions())
            limits << shownText(a) + (a->isChecked() ? "*" : "");
        QCOMPARE(limits, QStringList({"Off*", "30 Seconds", "1 Minute", "2 Minutes", "3 Minutes", "5 Minutes"}));
        QCOMPARE(shownText(built.form->action("SecretWordMenu")), QStringLiteral("Enter a Secret Word…"));
        QCOMPARE(shownText(built.form->action("ScoresMenu")), QStringLiteral("Scores…"));
        QVERIFY(built.form->action("GameMenuSep")->isSeparator());
        QVERIFY(!built.form->action("BeginGameMenu")->isEnabled());
        QVERIFY(built.form->action("SelectDatabaseMenu")->isEnabled());

        // The item is looked up by its own name first and then sought in the submenu, which proves
        // that it hangs there and not directly in the Game menu.
        QAction *hints = built.form->action("HintsEnabledMenu");
        QVERIFY(built.form->menu("HintsMenu")->actions().contains(hints));
        QVERIFY(hints->isCheckable());
        QVERIFY(hints->isChecked());
        QVERIFY(built.form->action("EnableKeyboardMenu")->isCheckable());
        QVERIFY(built.form->action("PlainLettersMenu")->isCheckable());
        QVERIFY(!built.form->action("PlainLettersMenu")->isChecked());
        QCOMPARE(shownText(built.form->action("PlainLettersMenu")),
                 QStringLiteral("Accented letters are guessed with their plain letter"));
        QVERIFY(!built.form->action("WhenShownMenu")->isCheckable());
        // The classroom's two, unchecked so that a new player sees the board as it always was.
        for (const char *name : {"ColourLettersMenu", "GuessesLeftMenu"}) {
            QVERIFY(built.form->action(name)->isCheckable());
            QVERIFY(!built.form->action(name)->isChecked());
        }
        QCOMPARE(shownText(built.form->action("ColourLettersMenu")), QStringLiteral("Colour Right and Wrong Letters"));
        QCOMPARE(shownText(built.form->action("GuessesLeftMenu")), QStringLiteral("Show Guesses Left"));
        QCOMPARE(built.form->menu("ViewMenu")->actions(), QList<QAction *>({built.form->action("FullScreenMenu")}));
        QCOMPARE(shownText(built.form->action("FullScreenMenu")), QStringLiteral("Full Screen"));
        QVERIFY(built.form->action("FullScreenMenu")->isCheckable());

        // Two captions end in a blank that belongs to them. spokenCaptions() expects the same
        // captions without it.
        QCOMPARE(shownText(built.form->action("TransferToDatabaseMenu")), QStringLiteral("Transfer Words "));
        QCOMPARE(shownText(built.form->action("HowToPlayMenu")), QStringLiteral("How To Play "));
        QCOMPARE(shownText(built.form->action("AboutHangmanMenu")), QStringLiteral("About Wendle Hangman"));
        QStringList help;
        // Separators have no caption to compare, so a dash takes their place in the list.
        for (QAction *a : built.form->menu("HelpMenu")->actions())
            help << (a->isSeparator() ? QStringLiteral("-") : shownText(a));
        QCOMPARE(help, QStringList({"How To Play ", "Help Topics", "-", "Technical Support", "-", "About Wendle Hangman"}));
    }

    // Every menu item has an access key, none shared within its menu, and no shortcut key but the
    // desktop's own F11 for full screen.
    void accessKeys_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("main") << "Hangman";
        QTest::newRow("editor") << "DatabaseEditor";
        QTest::newRow("transfer") << "CustomWordListEditor";
    }

    void accessKeys()
    {
        QFETCH(QString, form);
        BuiltWindow built(formNamed(form));
        // The menu bar is taken without a check for null, so only forms that have menus belong in
        // the table. findChildren() goes down all levels and therefore brings in submenus too.
        QList<QWidget *> owners{built.form->menuBar()};
        for (QMenu *menu : built.window->findChildren<QMenu *>())
            owners << menu;
        for (QWidget *owner : owners) {
            // Made anew for each owner: access keys compete only within one open menu, so the same
            // letter may serve in two different ones.
            QSet<QKeySequence> keys;
            for (QAction *a : owner->actions()) {
                if (a->isSeparator())
                    continue;
                // mnemonic() turns the letter after a single & into Alt and that letter, for
                // instance "E&xit" into Alt+X, and gives an empty sequence when there is none.
                // Upper and lower case come out the same, so "&Edit" and "s&end" would collide.
                const QKeySequence key = QKeySequence::mnemonic(a->text());
                QVERIFY2(!key.isEmpty(), qPrintable(a->objectName()));
                QVERIFY2(!keys.contains(key), qPrintable(a->objectName() + " repeats " + key.toString()));
                keys.insert(key);
                const QKeySequence shortcut = a->objectName() == "FullScreenMenu" ? QKeySequence(Qt::Key_F11) : QKeySequence();
                QVERIFY2(a->shortcut() == shortcut, qPrintable(a->objectName()));
            }
        }
    }

    void mainMenuKeys()
    {
        BuiltWindow built(hangmanForm());
        // toString() without an argument gives the portable form, so "Alt+G" reads the same
        // whatever the platform or language.
        QStringList keys;
        for (QAction *a : built.form->menuBar()->actions())
            keys << QKeySequence::mnemonic(a->text()).toString();
        QCOMPARE(keys, QStringList({"Alt+G", "Alt+E", "Alt+V", "Alt+H"}));
    }

    // A screen reader reads the captions without the &.
    void spokenCaptions()
    {
        BuiltWindow built(hangmanForm());
        // Collects the names a screen reader would get for the direct children, in order. The
        // interfaces belong to Qt's accessibility cache and must not be deleted here.
        const auto names = [](QWidget *owner) {
            QStringList list;
            QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(owner);
            for (int i = 0; i < spoken->childCount(); ++i)
                list << spoken->child(i)->text(QAccessible::Name);
            return list;
        };
        QCOMPARE(names(built.form->menuBar()), QStringList({"Game", "Edit", "View", "Help"}));
        // The two captions that end in a blank keep it on the screen and are read without it.
        QCOMPARE(names(built.form->menu("EditMenu")), QStringList({"Edit Word List", "Transfer Words"}));
        // Separators are children as well and have an empty name, hence the two empty strings.
        QCOMPARE(names(built.form->menu("HelpMenu")),
                 QStringList({"How To Play", "Help Topics", "", "Technical Support", "", "About Wendle Hangman"}));

        // Otherwise they are read and pressed as any menu item.
        QAccessibleInterface *transfer = QAccessible::queryAccessibleInterface(built.form->menu("EditMenu"))->child(1);
        QCOMPARE(transfer->role(), QAccessible::MenuItem);
        QCOMPARE(transfer->parent()->object(), built.form->menu("EditMenu"));
        // The access key is reported in the platform's own notation, so the expected text is made
        // with NativeText and not written out.
        QCOMPARE(transfer->text(QAccessible::Accelerator), QKeySequence(Qt::ALT | Qt::Key_T).toString(QKeySequence::NativeText));
        QVERIFY(!transfer->state().disabled);
        QSignalSpy triggered(built.form->action("TransferToDatabaseMenu"), &QAction::triggered);
        // Presses the item through the accessibility interface, as assistive software would, and
        // expects the ordinary action to fire once. The spy must exist before the press, or the
        // signal would be missed.
        transfer->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(triggered.count(), 1);
    }

    // Alt and the key open the menu.
    void accessKeyOpensMenu_data()
    {
        QTest::addColumn<QString>("form");
        // The key travels through the table as an int and is cast back to Qt::Key when it is sent.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Game") << "Hangman" << int(Qt::Key_G) << "GameMenu";
        QTest::newRow("Edit") << "Hangman" << int(Qt::Key_E) << "EditMenu";
        QTest::newRow("Help") << "Hangman" << int(Qt::Key_H) << "HelpMenu";
        QTest::newRow("editor File") << "DatabaseEditor" << int(Qt::Key_F) << "FileMenu";
        QTest::newRow("transfer File") << "CustomWordListEditor" << int(Qt::Key_F) << "FileMenu";
    }

    void accessKeyOpensMenu()
    {
        QFETCH(QString, form);
        QFETCH(int, key);
        QFETCH(QString, menu);
        BuiltWindow built(formNamed(form));
        built.window->show();
        built.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(built.window.get()));
        QMenu *opened = built.form->menu(menu);
        // The key goes to the window and not to the menu bar, as it would when no menu is open.
        QTest::keyClick(built.window.get(), Qt::Key(key), Qt::AltModifier);
        // A popup may appear only after further events have been handled, so the check is repeated
        // for a while with the event loop running. The menu is then closed so that it does not
        // hold on to keyboard and mouse while the window is destroyed.
        QTRY_VERIFY(opened->isVisible());
        opened->close();
    }

    // Menu bars with commands of their own, without a submenu.
    void topLevelCommands_data()
    {
        QTest::addColumn<QString>("form");
        // The main window has no row because its HelpMenu is a real menu; in these two the same
        // name belongs to a command on the bar, which the test triggers directly.
        QTest::addColumn<QStringList>("bar");
        QTest::addColumn<QStringList>("fileMenu");
        QTest::newRow("editor") << "DatabaseEditor" << QStringList{"File", "Help"} << QStringList{"OpenMenu", "PrintWordListMenu", "ExitMenu"};
        QTest::newRow("transfer") << "CustomWordListEditor" << QStringList{"File", "Help", "Exit"}
                                  << QStringList{"OpenSourceMenu", "OpenDestinationMenu"};
    }

    void topLevelCommands()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, bar);
        QFETCH(QStringList, fileMenu);
        BuiltWindow built(formNamed(form));
        QStringList captions;
        for (QAction *a : built.form->menuBar()->actions())
            captions << shownText(a);
        QCOMPARE(captions, bar);
        QStringList items;
        for (QAction *a : built.form->menu("FileMenu")->actions())
            items << a->objectName();
        QCOMPARE(items, fileMenu);
        QAction *help = built.form->action("HelpMenu");
        // Without a submenu the bar entry itself must act: it has to sit directly on the bar and
        // emit triggered() once.
        QVERIFY(!help->menu());
        QVERIFY(built.form->menuBar()->actions().contains(help));
        QSignalSpy triggered(help, &QAction::triggered);
        help->trigger();
        QCOMPARE(triggered.count(), 1);
    }

    void tabOrder_data()
    {
        QTest::addColumn<QString>("form");
        for (const QString &form : AllForms) {
            // Forms that define no tab order are left out, since tabOrder() takes the first
            // element of the list and needs at least one.
            if (!formNamed(form).tabOrder.isEmpty())
                QTest::newRow(qPrintable(form)) << form;
        }
    }

    // The focus chain visits the controls in the order of the definition, starting from the first,
    // which has the focus when the window opens.
    void tabOrder()
    {
        QFETCH(QString, form);
        const FormDefinition &definition = formNamed(form);
        BuiltWindow built(definition);
        QWidget *window = built.window.get();

        QStringList chain;
        // The focus chain is a ring through all widgets of the window, so the walk ends when it is
        // back at the window. Inner widgets are traced to the control they belong to, and those
        // the Tab key does not stop at are passed over. Visibility is not asked, so hidden
        // controls count too.
        for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
            QWidget *control = built.form->controlOf(w);
            if (!control || !(w->focusPolicy() & Qt::TabFocus))
                continue;
            // A control made of several widgets can appear several times in a row, such as a combo
            // box and the line edit inside it; neighbours with the same name become one entry.
            if (chain.isEmpty() || chain.last() != control->objectName())
                chain << control->objectName();
        }
        // The ring is entered at the window, which need not be just before the first control. If
        // the walk gives C, D, A, B and the definition starts with A, the index is 2 and the
        // rotation makes it A, B, C, D.
        const int first = int(chain.indexOf(definition.tabOrder.first()));
        // indexOf() returns -1 for a name that was not found, and the rotation would then start
        // before the beginning of the list.
        QVERIFY(first >= 0);
        std::rotate(chain.begin(), chain.begin() + first, chain.end());
        QCOMPARE(chain, definition.tabOrder);
        // focusWidget() remembers the child that was given the focus even when the window has not
        // been shown or activated. It may be an inner widget, so it too is traced to its control.
        QCOMPARE(built.form->controlOf(window->focusWidget()), built.control(definition.tabOrder.first()));
    }
};

// Supplies main() with the application object that widgets need. The class is declared in a source
// file and not in a header, so the moc output has to be included after it.
QTEST_MAIN(FormLayoutsTest)
#include "tst_form_layouts.moc"
