// The custom controls the windows are built from, and the conversions of the form tables.
#include "presentation/widgets/ActivationWatcher.h"
#include "presentation/widgets/ClickableLabel.h"
#include "presentation/forms/FontDefinition.h"
#include "presentation/forms/FormColor.h"
#include "presentation/widgets/GallowsPicture.h"
#include "presentation/widgets/MultiLineTextBox.h"
#include "presentation/widgets/SimpleComboBox.h"
#include "presentation/widgets/SortedListBox.h"
#include "support/EventSwallower.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

namespace {

// Drives the custom controls with simulated mouse and key events or direct calls, and checks what
// they report through signals and what they paint. Painting is checked by grabbing a widget into
// an image and looking at single pixels. Signals are counted with QSignalSpy, whose list keeps
// growing unless a test takes from it or clears it, so later counts depend on the steps before
// them. The conversions of colours, font sizes and font families are compared with fixed tables.
const QColor TextBlack(0, 0, 0);

// Scans row by row and stops at the first match. An image without pixels gives false, so a negated
// check says something only beside a check that finds a pixel.
bool hasPixel(const QImage &image, const std::function<bool(QColor)> &test)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixelColor(x, y)))
                return true;
        }
    }
    return false;
}

} // namespace

class PresentationWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void formColours_data()
    {
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<QColor>("expected");
        QPalette palette;
        // The value holds blue, green and red from high byte to low: 0x00FF8000 is blue FF, green
        // 80, red 00, which QColor takes in the opposite order.
        QTest::newRow("blue green red") << quint32(0x00FF8000) << QColor(0x00, 0x80, 0xFF);
        QTest::newRow("light grey") << quint32(FormColors::LightGrey) << QColor(0xC0, 0xC0, 0xC0);
        // The window colours come from the palette, so the expected value is read from a default
        // palette like the one passed to toQColor(), and the row holds under whatever theme is
        // active.
        QTest::newRow("window text") << quint32(FormColors::WindowText) << palette.color(QPalette::WindowText);
        QTest::newRow("window background") << quint32(FormColors::WindowBackground) << palette.color(QPalette::Base);
    }

    void formColours()
    {
        QFETCH(quint32, colour);
        QFETCH(QColor, expected);
        QCOMPARE(toQColor(colour, QPalette()), expected);
    }

    void fontSizesInPixels_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("pixels");
        // A point is 4/3 of a pixel at 96 dots per inch: 8.25 * 4 / 3 = 11 and 20.25 * 4 / 3 = 27.
        // The rows all come out whole, so they do not settle how a fraction is rounded.
        QTest::newRow("8.25") << 8.25 << 11;
        QTest::newRow("15.75") << 15.75 << 21;
        QTest::newRow("18") << 18.0 << 24;
        QTest::newRow("20.25") << 20.25 << 27;
        QTest::newRow("24") << 24.0 << 32;
    }

    void fontSizesInPixels()
    {
        QFETCH(double, points);
        QFETCH(int, pixels);
        QCOMPARE(pointsToPixels(points), pixels);
    }

    // Arial keeps its width even inside a widget whose font is the condensed MS Sans Serif substitute.
    void fontSubstitutes()
    {
        const QFont dialog = toQFont(DialogFont);
        // resolve() takes from the dialog font whatever the Arial font has not set itself. The
        // stretch stays at 100 only because toQFont() sets it explicitly; left unset, it would be
        // inherited as the condensed one.
        const QFont arial = toQFont({"Arial", 15.75}).resolve(dialog);
        QCOMPARE(dialog.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(arial.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(arial.stretch(), 100);
        QVERIFY(dialog.stretch() < 100);
        QCOMPARE(availableFamily("Courier New"), QStringLiteral("Courier New"));
    }

    void clickableLabelClicks_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("releaseInside");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left click") << true << Qt::LeftButton << true << 1;
        QTest::newRow("disabled") << false << Qt::LeftButton << true << 0;
        QTest::newRow("right button") << true << Qt::RightButton << true << 0;
        QTest::newRow("released outside") << true << Qt::LeftButton << false << 0;
    }

    void clickableLabelClicks()
    {
        QFETCH(bool, enabled);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, releaseInside);
        QFETCH(int, clicks);
        QWidget window;
        auto *label = new ClickableLabel(&window);
        label->setGeometry(10, 10, 41, 33);
        label->setEnabled(enabled);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicked(label, &ClickableLabel::clicked);
        QTest::mousePress(label, button, {}, QPoint(20, 16));
        // Positions are in the label's own coordinates: in a label of 41 by 33, (20, 16) is the
        // middle and x = 60 lies beyond the last column, 40. A press inside is therefore not
        // enough for a click; the release must be inside too.
        QTest::mouseRelease(label, button, {}, releaseInside ? QPoint(20, 16) : QPoint(60, 16));
        QCOMPARE(clicked.count(), clicks);
    }

    void clickableLabelLooksDisabled()
    {
        ClickableLabel label;
        label.setText("E");
        label.setAlignment(Qt::AlignCenter);
        label.setFont(toQFont({"MS Sans Serif", 24, true}));
        // The letter is large so that its strokes are thick enough to hold pixels of the pure text
        // colour, not just blended edges.
        label.resize(41, 33);
        QPalette palette = label.palette();
        palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
        palette.setColor(QPalette::WindowText, TextBlack);
        label.setPalette(palette);
        label.setAutoFillBackground(true);

        const QImage enabled = label.grab().toImage();
        QVERIFY(hasPixel(enabled, [](QColor c) { return c == TextBlack; }));
        label.setEnabled(false);
        const QImage disabled = label.grab().toImage();
        // value() is the largest of red, green and blue, so this rules out anything nearly black
        // as well, such as a smoothed edge of the enabled text.
        QVERIFY(!hasPixel(disabled, [](QColor c) { return c.value() < 100; }));
        QVERIFY(hasPixel(disabled, [](QColor c) { return c == QColor(128, 128, 128); }));
        // The background is 0xC0 grey, so white can come only from the way the disabled text is
        // drawn.
        QVERIFY(hasPixel(disabled, [](QColor c) { return c == QColor(Qt::white); }));
    }

    void gallowsParts_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<QPoint>("onPart"); // pixels inside the picture's border
        // The probe points lie on the strokes. The base runs from (24, 208) to (128, 208), so its
        // middle is (76, 208); the left leg runs from (40, 192) to (64, 144), with its middle at
        // (52, 168). The head is probed at the left edge of its circle, x = 51, halfway down.
        QTest::newRow("base") << 0 << "PlatformBottom" << 10 << QPoint(76, 208);
        QTest::newRow("post") << 1 << "PlatformSide" << 10 << QPoint(128, 120);
        QTest::newRow("beam") << 2 << "PlatformTop" << 10 << QPoint(96, 40);
        QTest::newRow("rope") << 3 << "Noose" << 3 << QPoint(64, 52);
        QTest::newRow("head") << 4 << "Head" << 3 << QPoint(51, 76);
        QTest::newRow("body") << 5 << "Body" << 3 << QPoint(64, 116);
        QTest::newRow("left arm") << 6 << "LeftArm" << 3 << QPoint(48, 112);
        QTest::newRow("right arm") << 7 << "RightArm" << 3 << QPoint(80, 112);
        QTest::newRow("left leg") << 8 << "LeftLeg" << 3 << QPoint(52, 168);
        QTest::newRow("right leg") << 9 << "RightLeg" << 3 << QPoint(76, 168);
    }

    // Each part is drawn only while it is visible, where its twips put it, over the background.
    void gallowsParts()
    {
        QFETCH(int, order);
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(QPoint, onPart);
        GallowsPicture picture;
        // The border takes one pixel on each side, so 161 columns leave 159 inside, the width of
        // the background.
        picture.resize(161, 249);
        QPixmap background(159, 246);
        background.fill(QColor(200, 180, 120));
        picture.setBackground(background);
        GallowsPart *part = picture.part(order);
        QCOMPARE(part->objectName(), name);
        QCOMPARE(picture.part(name), part);
        QCOMPARE(part->lineWidth(), width);
        QVERIFY(!part->isVisible());

        // grab() includes the border, while the table counts from inside it: the base at (76, 208)
        // is found at (77, 209).
        const QPoint pixel = onPart + QPoint(1, 1); // the thin border
        const QColor ink = picture.palette().color(QPalette::WindowText);
        // Without this check, a background or another part already in the ink colour could make
        // the later comparison pass by accident.
        QVERIFY(picture.grab().toImage().pixelColor(pixel) != ink);
        part->setVisible(true);
        // The picture itself is not on screen here, so isVisible() answers for the part's own
        // switch and not for what a user can see.
        QVERIFY(part->isVisible());
        QCOMPARE(picture.grab().toImage().pixelColor(pixel), ink);
        part->setVisible(false);
        QCOMPARE(picture.grab().toImage().pixelColor(pixel), QColor(200, 180, 120));
    }

    void gallowsShapes()
    {
        GallowsPicture picture;
        QCOMPARE(picture.part("Head")->shape(), GallowsPart::Shape::Circle);
        QCOMPARE(picture.part("Head")->circle(), QRect(51, 64, 25, 25));
        QCOMPARE(picture.part("PlatformBottom")->line(), QLine(24, 208, 128, 208));
        QCOMPARE(picture.part("LeftLeg")->line(), QLine(40, 192, 64, 144));
        // Orders run from 0 to PartCount - 1; one past the end gives a null pointer, which a
        // caller must check for.
        QVERIFY(!picture.part(GallowsPicture::PartCount));
    }

    void comboSelectsByProgram()
    {
        QStringListModel model({"apple", "Banana", "cherry"});
        SimpleComboBox combo;
        combo.setText("Combo1");
        combo.setModel(&model);
        QSignalSpy selected(&combo, &SimpleComboBox::itemSelected);
        // Text set by the program is not a selection: the edit field reads "Combo1" while no row
        // is current.
        QCOMPARE(combo.currentRow(), -1);

        combo.setCurrentRow(1);
        QCOMPARE(selected.count(), 1);
        // takeFirst() also removes the entry, so the next count starts from zero again.
        QCOMPARE(selected.takeFirst().at(0).toInt(), 1);
        QCOMPARE(combo.currentRow(), 1);
        QCOMPARE(combo.text(), QStringLiteral("Banana"));

        combo.setCurrentRow(1); // again: reported again, as a click on the same item is
        QCOMPARE(selected.count(), 1);
        selected.clear();

        // Row -1 clears the selection without a signal, so receivers of itemSelected need not
        // expect a negative row from here.
        combo.setCurrentRow(-1);
        QCOMPARE(combo.currentRow(), -1);
        QCOMPARE(selected.count(), 0);
        QCOMPARE(combo.text(), QStringLiteral("Banana")); // the search text stays

        combo.setCurrentRow(2);
        // setStringList() resets the model. Row 2 must not survive that, since the new list has
        // just row 0.
        model.setStringList({"fig"}); // reloading the list forgets the selection
        QCOMPARE(combo.currentRow(), -1);
    }

    void comboSelectsByUser()
    {
        QStringListModel model({"apple", "Banana", "cherry"});
        SimpleComboBox combo;
        combo.resize(121, 233);
        combo.setModel(&model);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        QSignalSpy selected(&combo, &SimpleComboBox::itemSelected);

        QListView *list = combo.listBox();
        // visualRect() is in viewport coordinates and the viewport is what receives the mouse, so
        // the click goes there and not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(model.index(2, 0)).center());
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.takeFirst().at(0).toInt(), 2);
        QCOMPARE(combo.text(), QStringLiteral("cherry"));

        // The arrow key is pressed in the edit field but moves the list's selection, here from row
        // 2 to row 1. It is reported like a click and copies "Banana" into the field.
        QTest::keyClick(combo.lineEdit(), Qt::Key_Up);
        QCOMPARE(combo.currentRow(), 1);
        QCOMPARE(selected.count(), 1);
        // The letter lands behind "Banana", so copying an item into the field must leave the
        // cursor at the end with nothing selected; otherwise the x would replace the text.
        QTest::keyClicks(combo.lineEdit(), "x");
        QCOMPARE(combo.text(), QStringLiteral("Bananax"));
        QCOMPARE(selected.count(), 1); // typing searches nothing by itself
    }

    void listBoxSelects()
    {
        QStringListModel model({"apple", "Banana", "cherry"});
        SortedListBox list;
        list.resize(133, 212);
        list.setModel(&model);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy selected(&list, &SortedListBox::itemSelected);

        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(model.index(0, 0)).center());
        QCOMPARE(list.currentRow(), 0);
        // Selecting by program is reported just as the click was, which makes two signals;
        // clearing with -1 below adds none.
        list.setCurrentRow(2);
        QCOMPARE(list.currentRow(), 2);
        QCOMPARE(selected.count(), 2);
        QCOMPARE(selected.at(1).at(0).toInt(), 2);
        list.setCurrentRow(-1);
        QCOMPARE(list.currentRow(), -1);
        QCOMPARE(selected.count(), 2);
    }

    // A change the list draws lays its rows out again; one of the model's own roles does not.
    void listBoxLaysOutForShownChanges_data()
    {
        QTest::addColumn<QList<int>>("roles");
        QTest::addColumn<bool>("laidOut");
        QTest::newRow("text") << QList<int>{Qt::DisplayRole} << true;
        // In Qt an empty role list means that any role may have changed, so it has to count as a
        // shown change.
        QTest::newRow("any role") << QList<int>{} << true;
        QTest::newRow("text and the model's own") << QList<int>{Qt::UserRole + 1, Qt::DisplayRole} << true;
        QTest::newRow("the model's own") << QList<int>{Qt::UserRole + 1} << false;
    }

    void listBoxLaysOutForShownChanges()
    {
        QFETCH(QList<int>, roles);
        QFETCH(bool, laidOut);
        // doItemsLayout() is virtual, so overriding it counts the layouts the view starts on its
        // own account, and passing the call on keeps the list working.
        struct CountingListBox : SortedListBox
        {
            int layouts = 0;
            void doItemsLayout() override
            {
                ++layouts;
                SortedListBox::doItemsLayout();
            }
        };
        QStringListModel model({"apple", "Banana", "cherry"});
        CountingListBox list;
        list.setModel(&model);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.visualRect(model.index(2, 0)); // whatever layout is due, done
        const int before = list.layouts;
        emit model.dataChanged(model.index(0, 0), model.index(2, 0), roles);
        // A change may only schedule its layout for later; asking for a rectangle makes the list
        // carry it out now, without waiting for the event loop.
        list.visualRect(model.index(2, 0));
        // Only whether a layout happened matters, so the counts are compared by order and not by
        // an exact difference.
        QCOMPARE(list.layouts > before, laidOut);
    }

    // The first showing counts as the first activation where it is asked for, whether or not the
    // window then gets the focus, and the activation that may follow does not count a second time;
    // coming back from another window of the program counts again.
    void activationOnFirstShow_data()
    {
        QTest::addColumn<bool>("firstShowCounts");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<int>("whenShown");
        QTest::newRow("focused") << false << true << 1;
        QTest::newRow("never focused") << false << false << 0;
        QTest::newRow("first show counts, focused") << true << true << 1;
        QTest::newRow("first show counts, never focused") << true << false << 1;
    }
    void activationOnFirstShow()
    {
        QFETCH(bool, firstShowCounts);
        QFETCH(bool, focused);
        QWidget window;
        ActivationWatcher watcher(&window);
        if (firstShowCounts)
            watcher.countFirstShowAsActivation();
        QSignalSpy activations(&watcher, &ActivationWatcher::activated);
        // As a compositor that gives no focus: the window's activation never arrives (installed after
        // the watcher, this filter sees the events first).
        EventSwallower noFocus(&window, QEvent::WindowActivate);
        if (!focused)
            qApp->installEventFilter(&noFocus);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The activation can arrive after the window is exposed. The pause lets it come, so that a
        // second count for one showing would be seen.
        QTest::qWait(50);
        // Guards the set-up: in the unfocused rows an activation must really have been swallowed,
        // and in the others none may have been, or the row would not test what its name says.
        QCOMPARE(noFocus.swallowed > 0, !focused);
        QTEST(int(activations.count()), "whenShown");

        // From here activations must reach the watcher again, or the return from the other window
        // could not be counted in the unfocused rows.
        qApp->removeEventFilter(&noFocus);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QFETCH(int, whenShown);
        // Coming back adds exactly one in every row, so the never focused row goes from 0 to 1 and
        // the others from 1 to 2.
        QCOMPARE(int(activations.count()), whenShown + 1);
    }

    void multiLineBoxKeepsItsLimit()
    {
        MultiLineTextBox box;
        box.setMaxLength(6);
        box.setText("abcdefgh");
        QCOMPARE(box.text(), QStringLiteral("abcdef"));

        box.setText("ab\r\ncdefg"); // a line break stores as two characters
        // Two letters, two characters for the break and two more letters make the six allowed.
        // toPlainText() has the break as a single character and so returns five.
        QCOMPARE(box.text(), QStringLiteral("ab\r\ncd"));
        QCOMPARE(box.toPlainText(), QStringLiteral("ab\ncd"));

        box.setText("abcd");
        box.moveCursor(QTextCursor::End);
        // Four of six places are taken: x and y fit, z is dropped.
        QTest::keyClicks(&box, "xyz");
        QCOMPARE(box.text(), QStringLiteral("abcdxy"));
        QTest::keyClick(&box, Qt::Key_Backspace);
        // Five characters are left after the Backspace, so one place is free. A break would bring
        // the text to seven, and it is refused whole.
        QTest::keyClick(&box, Qt::Key_Return); // needs two
        QCOMPARE(box.text(), QStringLiteral("abcdx"));

        box.selectAll();
        QTest::keyClicks(&box, "Q"); // typing over a selection frees its room
        QCOMPARE(box.text(), QStringLiteral("Q"));
    }
};

// Widgets need a QApplication, which this macro creates; the GUI-less variant used for plain logic
// would not do.
QTEST_MAIN(PresentationWidgetsTest)
#include "tst_presentation_widgets.moc"
