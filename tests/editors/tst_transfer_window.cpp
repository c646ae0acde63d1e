/*
 * Drives the word transfer window as a player would, with clicks, keys and menu actions, and
 * checks both what it shows and the bytes of the two list files. Most cases begin with
 * openTransfer, which starts the program on a small list and gives the window a destination file.
 * An activation from another program window rebuilds both lists later, from the event loop, so the
 * tests wait until the window has settled before they choose a row. Dialog answers are queued
 * before the action that asks for them. The last case builds the window without the program, over
 * a file system whose writes can be made to fail.
 */
#include "support/FaultyFileSystem.h"
#include "editors/ui/WordNotFoundDialog.h"
#include "editors/ui/WordTransferWindow.h"
#include "presentation/widgets/ActivationHandBack.h"
#include "support/WindowFixture.h"
#include "platform/qt/ServiceWindow.h"
#include "presentation/widgets/SimpleComboBox.h"
#include "presentation/widgets/SortedListBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

namespace {
// Out of alphabetical order on purpose: the file holds pear, apple, plum while the list shows
// apple, pear, plum, so a row taken for a record number would pick another word.
const WindowFixture::Words Fruit = {
    {"pear", "A sweet fruit."}, {"apple", "A crisp fruit."}, {"plum", "A purple fruit."}};

// The texts as the model shows them, from the top row down, so a comparison checks the order as
// well as the words.
QStringList rows(const QAbstractItemModel *model)
{
    QStringList texts;
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->index(r, 0).data().toString();
    return texts;
}

void clickRow(QListView *list, int row)
{
    // visualRect answers in the viewport's coordinates, so the click goes to the viewport and not
    // to the list around it.
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// The controls of a transfer window, found by their names.
struct TransferControls
{
    // Borrowed, not owned. A default-made TransferControls leaves it unset until openTransfer has
    // got past starting the program, so use the other members only after that has succeeded.
    WordTransferWindow *window;

    const BuiltForm &form() const { return window->form(); }
    SimpleComboBox *source() const { return form().control<SimpleComboBox>(QStringLiteral("DatabaseListBox")); }
    SortedListBox *destination() const { return form().control<SortedListBox>(QStringLiteral("CustomWordListBox")); }
    QAbstractButton *button(const char *name) const { return form().control<QAbstractButton>(QLatin1String(name)); }
    QString label(const char *name) const { return form().control<QLabel>(QLatin1String(name))->text(); }
    QAction *action(const char *name) const { return form().action(QLatin1String(name)); }
    void clickSource(const QString &word) const
    {
        // The row comes from the list's own search, so a test names a word and need not know where
        // sorting put it. The word must be in the list.
        clickRow(source()->listBox(), window->transfer().source().FindWordInList(word));
    }
    void clickDestination(const QString &word) const
    {
        clickRow(destination(), window->transfer().destination().FindWordInList(word));
    }
    // Active, with nothing chosen in either list: after a rebuild.
    bool settled() const
    {
        // A row below 0 means nothing is chosen. This can also be true before a rebuild has begun,
        // so a test that needs the rebuild itself waits for a sign of it as well, such as a new
        // row count.
        return QApplication::activeWindow() == window && window->sourceRow() < 0 && window->destinationRow() < 0;
    }
};

QLineEdit *lineEdit(QWidget *window, const char *name)
{
    // Looks through the window's child widgets by object name, as the dialog handlers are given a
    // plain QWidget and no form. The result is null if the name is not there.
    return window->findChild<QLineEdit *>(QLatin1String(name));
}
QCheckBox *addCheckBox(QWidget *window, int index)
{
    // Box 0 stands for the source list and box 1 for the destination, as the Word Not Found cases
    // below show.
    return window->findChild<QCheckBox *>(QStringLiteral("AddCheckBox_%1").arg(index));
}
} // namespace

class TestTransferWindow : public QObject
{
    Q_OBJECT
private:
    // The program on Fruit, the transfer window opened from the menu on a new destination.
    static bool openTransfer(WindowFixture &f, TransferControls &t, const QByteArray &dest = QByteArray())
    {
        if (!f.startWithList(Fruit))
            return false;
        // The file must be there before it is picked. With no bytes given it is an empty file, a
        // destination without words.
        writeBytes(f.path(QStringLiteral("DEST.DAT")), dest);
        t.window = &f.program->wordTransfer();
        f.action("TransferToDatabaseMenu")->trigger();
        // Waits for the rebuild that follows the first activation; a row chosen before it would be
        // dropped by it.
        if (!QTest::qWaitFor([&] { return t.settled() && t.label("SourceName") == f.path("LIST.DAT"); }, 5000))
            return false;
        // The answer is queued first because the action asks for the file while it runs; the label
        // is then read with no wait between.
        f.scripted.answerOpenFile(f.path(QStringLiteral("DEST.DAT")));
        t.action("OpenDestinationMenu")->trigger();
        return t.label("DestinationName") == f.path(QStringLiteral("DEST.DAT"));
    }

private slots:
    // Follows two words into the destination and one out again. The buttons go with the choice:
    // Add is on while a source row is chosen, Delete while a destination row is, and neither when
    // there is no choice.
    void transferAndDeleteByClicks()
    {
        WindowFixture f;
        TransferControls t;
        QVERIFY(openTransfer(f, t));
        QVERIFY(!f.game().inProgress()); // the board was cleared for the transfer
        QCOMPARE(rows(t.source()->model()), QStringList({"apple", "pear", "plum"}));
        QCOMPARE(t.window->windowTitle(), QStringLiteral("Word Transfer"));
        QVERIFY(!t.button("AddButton")->isEnabled());
        QVERIFY(!t.button("DeleteButton")->isEnabled());

        t.clickSource(QStringLiteral("plum"));
        QVERIFY(t.button("AddButton")->isEnabled());
        QVERIFY(!t.button("DeleteButton")->isEnabled());
        QCOMPARE(t.source()->text(), QStringLiteral("plum"));
        f.click(t.button("AddButton"));
        t.clickSource(QStringLiteral("apple"));
        f.click(t.button("AddButton"));
        QCOMPARE(WindowFixture::noticeSaid(t.window), QStringLiteral("apple added to DEST.DAT."));
        // Records stand in the file in the order they were added, plum before apple, while the
        // list below shows them sorted.
        const QByteArray both = record("plum", "A purple fruit.") + record("apple", "A crisp fruit.");
        QCOMPARE(readBytes(f.path("DEST.DAT")), both);
        QCOMPARE(rows(t.destination()->model()), QStringList({"apple", "plum"}));
        QVERIFY(!t.button("AddButton")->isEnabled());

        t.clickDestination(QStringLiteral("apple"));
        QVERIFY(t.button("DeleteButton")->isEnabled());
        QVERIFY(!t.button("AddButton")->isEnabled());
        // Choosing in one list drops the choice in the other, so the two buttons are not on
        // together.
        QCOMPARE(t.window->sourceRow(), -1);
        f.click(t.button("DeleteButton"));
        QCOMPARE(rows(t.destination()->model()), QStringList({"plum"}));
        QByteArray marked = both;
        // Deleting marks a record and leaves it in place. Records are 133 bytes, so apple, the
        // second, takes bytes 133 to 265, and its last two, 264 and 265, become 0xFF. The file
        // keeps its 266 bytes.
        marked[2 * 133 - 2] = '\xff';
        marked[2 * 133 - 1] = '\xff';
        QCOMPARE(readBytes(f.path("DEST.DAT")), marked);
        QCOMPARE(WindowFixture::noticeSaid(t.window), QStringLiteral("apple deleted from DEST.DAT."));
        QVERIFY(f.scripted.verifyNothingUnexpected());
    }

    // The paths stand in labels Tab never reaches: each list says its own, the window both.
    void theListsSayTheirPaths()
    {
        WindowFixture f;
        TransferControls t;
        QVERIFY(openTransfer(f, t));
        // Asks for the description through Qt's accessibility interface, the same way a screen
        // reader gets it.
        const auto description = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description); };
        QCOMPARE(description(t.source()->lineEdit()), f.path("LIST.DAT"));
        QCOMPARE(description(t.destination()), f.path("DEST.DAT"));
        QCOMPARE(description(t.window), QStringLiteral("Source word list, %1. Destination word list, %2.")
                                            .arg(f.path("LIST.DAT"), f.path("DEST.DAT")));
    }

    void addWithoutADestinationIsRefused()
    {
        // Does not use openTransfer, since that would name a destination.
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit));
        TransferControls t{&f.program->wordTransfer()};
        f.action("TransferToDatabaseMenu")->trigger();
        // Three rows show that the source has been filled; settled alone could be true of the
        // window before that.
        QVERIFY(QTest::qWaitFor([&] { return t.settled() && t.source()->model()->rowCount() == 3; }, 5000));
        t.clickSource(QStringLiteral("pear"));
        f.click(t.button("AddButton"));
        QCOMPARE(f.scripted.messageTexts(), QStringList({"You must select a destination word list."}));
        QVERIFY(t.window->isVisible());
    }

    // Which list is current after Exit is the transfer's rule; here the main window and the reopened
    // transfer window show the one that became current.
    void exitMakesADestinationOfTwoWordsCurrent()
    {
        // The destination starts with one deleted record, so that compacting on Exit has something
        // to remove.
        WindowFixture f;
        TransferControls t;
        QVERIFY(openTransfer(f, t, deletedRecord("old")));
        for (const QString &word : {QStringLiteral("pear"), QStringLiteral("plum")}) {
            t.clickSource(word);
            f.click(t.button("AddButton"));
        }
        // Queued before Exit, because the main window goes on to start a game on the new list of
        // two words.
        f.queueRecord(1, 2);
        t.action("ExitMenu")->trigger();
        QVERIFY(!t.window->isVisible());
        // Compacted and played next; the main window starts a game on it.
        QCOMPARE(readBytes(f.path("DEST.DAT")).size(), 133 * 2);
        QCOMPARE(f.program->lists().currentListPath(), f.path("DEST.DAT"));
        QVERIFY(QTest::qWaitFor([&] { return f.game().inProgress(); }, 5000));
        QCOMPARE(f.label("DatabaseLabel")->text(), f.path("DEST.DAT"));

        // Opened again, the window shows a current list that is the destination as the destination only.
        QSignalSpy rebuilt(t.destination()->model(), &QAbstractItemModel::modelReset);
        f.action("TransferToDatabaseMenu")->trigger();
        // Waiting for settled alone could succeed before the rebuild, with the lists as they were
        // left.
        QVERIFY(QTest::qWaitFor([&] { return t.settled() && rebuilt.count() >= 2; }, 5000)); // cleared, filled
        QCOMPARE(t.source()->model()->rowCount(), 0);
        QCOMPARE(t.source()->text(), QString());
        QVERIFY(f.scripted.verifyNothingUnexpected());
    }

    // Runs Word Not Found four times in one window, because each round checks what the one before
    // left behind: the definition typed and which boxes are ticked. By the end the source holds
    // four records and the destination two.
    void wordNotFoundAddsToTheTickedListsAndRemembers()
    {
        WindowFixture f;
        TransferControls t;
        QVERIFY(openTransfer(f, t));
        WordNotFoundDialog &notFound = t.window->wordNotFound();

        // A typed word that names an entry chooses it; one that names none leaves no entry chosen.
        t.clickSource(QStringLiteral("pear"));
        // "pears" is no entry, so the row goes to -1; Backspace makes it "pear" again and its row
        // comes back. The s is then typed once more, so that Add is pressed with a word the list
        // lacks.
        QTest::keyClicks(t.source()->lineEdit(), QStringLiteral("s"));
        QCOMPARE(t.window->sourceRow(), -1);
        QTest::keyClick(t.source()->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(t.window->sourceRow(), t.window->transfer().source().FindWordInList(QStringLiteral("pear")));
        QTest::keyClicks(t.source()->lineEdit(), QStringLiteral("s"));
        QString preset;
        // Set up before the click, which does not return until the dialog has closed. The handler
        // works in the open dialog, and then the named button is pressed. Its captured variables
        // are therefore filled by the time the click returns.
        f.answerModal(QStringLiteral("AddToDatabase"), QStringLiteral("Command1"), [&](QWidget *w) {
            preset = lineEdit(w, "WordBox")->text();
            QTest::keyClicks(lineEdit(w, "DefinitionBox"), QStringLiteral("More than one pear."));
        });
        f.click(t.button("AddButton"));
        QCOMPARE(preset, QStringLiteral("pears"));
        const QByteArray added = record("pears", "More than one pear.");
        // The three starting records take bytes 0 to 398, so whatever follows byte 399 is what was
        // added. Both boxes were ticked without a click, so the same record is in both files.
        QCOMPARE(readBytes(f.path("LIST.DAT")).mid(3 * 133), added); // source first
        QCOMPARE(readBytes(f.path("DEST.DAT")), added);
        // Back in the transfer window, which rebuilt both lists from the files.
        QVERIFY(QTest::qWaitFor([&] { return t.settled(); }, 5000));
        QCOMPARE(rows(t.source()->model()), QStringList({"apple", "pear", "pears", "plum"}));
        QCOMPARE(rows(t.destination()->model()), QStringList({"pears"}));
        QVERIFY(!notFound.isVisible());
        QVERIFY(!t.button("AddButton")->isEnabled());
        QCOMPARE(t.source()->text(), QString()); // cleared with its list

        // The definition and the boxes are as they were left; an over-long word is cut to the box.
        t.clickSource(QStringLiteral("plum"));
        // After the click the field holds "plum", so it now reads "plumcotsandmore", 15 letters;
        // the dialog's box keeps the first 11, "plumcotsand".
        QTest::keyClicks(t.source()->lineEdit(), QStringLiteral("cotsandmore"));
        QString remembered;
        f.answerModal(QStringLiteral("AddToDatabase"), QStringLiteral("Command1"), [&](QWidget *w) {
            remembered = lineEdit(w, "DefinitionBox")->text();
            preset = lineEdit(w, "WordBox")->text();
            // Both boxes are still ticked from the first round, so one click on box 0 leaves the
            // destination alone ticked. The source stays at four records.
            addCheckBox(w, 0)->click(); // the destination only
        });
        f.click(t.button("AddButton"));
        QCOMPARE(remembered, QStringLiteral("More than one pear."));
        QCOMPARE(preset, QStringLiteral("plumcotsand"));
        QCOMPARE(readBytes(f.path("DEST.DAT")), added + record("plumcotsand", "More than one pear."));
        QCOMPARE(readBytes(f.path("LIST.DAT")).size(), 4 * 133);
        QVERIFY(QTest::qWaitFor([&] { return t.settled(); }, 5000));

        // Neither box ticked: OK closes and nothing changes.
        t.clickSource(QStringLiteral("plum"));
        QTest::keyClicks(t.source()->lineEdit(), QStringLiteral("x"));
        // Starts as true, so the check below also fails if the handler did not run.
        bool sourceTicked = true;
        f.answerModal(QStringLiteral("AddToDatabase"), QStringLiteral("Command1"), [&](QWidget *w) {
            sourceTicked = addCheckBox(w, 0)->isChecked();
            // Box 0 is still off from the round before; this click turns off the other.
            addCheckBox(w, 1)->click();
        });
        f.click(t.button("AddButton"));
        QVERIFY(!sourceTicked);
        QCOMPARE(readBytes(f.path("DEST.DAT")).size(), 2 * 133);
        QVERIFY(QTest::qWaitFor([&] { return t.settled(); }, 5000));

        // Text a list cannot store is not taken by the boxes, and beeps.
        t.clickSource(QStringLiteral("plum"));
        QTest::keyClicks(t.source()->lineEdit(), QStringLiteral("y"));
        QString typed;
        // Counted from here, so beeps from the earlier rounds do not matter.
        const int beepsBefore = f.scripted.beeps();
        f.answerModal(QStringLiteral("AddToDatabase"), QStringLiteral("Command2"), [&](QWidget *w) {
            QLineEdit *definition = lineEdit(w, "DefinitionBox");
            definition->clear();
            // The whole insertion is turned down: the cleared box stays empty and one beep is
            // heard. The dialog is then left by Command2, Cancel, and the source keeps its four
            // records.
            definition->insert(QStringLiteral("Ж"));
            typed = definition->text();
        });
        f.click(t.button("AddButton"));
        QCOMPARE(typed, QString());
        QCOMPARE(f.scripted.beeps(), beepsBefore + 1);
        QCOMPARE(readBytes(f.path("LIST.DAT")).size(), 4 * 133);
        QVERIFY(QTest::qWaitFor([&] { return t.settled(); }, 5000));
        QVERIFY(f.scripted.verifyNothingUnexpected());
    }

    // Keys go to the widget that has the focus, so each step sets the focus or checks where it
    // went. The files show whether a key pressed a button: the destination is empty, then holds
    // one record, then two.
    void keysAsTheWindowsExpectThem()
    {
        WindowFixture f;
        TransferControls t;
        QVERIFY(openTransfer(f, t));

        // Esc does not close the transfer window; Enter and Space press the focused button only.
        QTest::keyClick(t.window, Qt::Key_Escape);
        QVERIFY(t.window->isVisible());
        t.clickSource(QStringLiteral("pear"));
        // Pear is chosen and Add is on, yet Enter in the source field must not press it: the
        // destination file stays empty.
        QTest::keyClick(t.source()->lineEdit(), Qt::Key_Return);
        QCOMPARE(readBytes(f.path("DEST.DAT")), QByteArray());
        t.button("AddButton")->setFocus();
        QTest::keyClick(t.button("AddButton"), Qt::Key_Return);
        QCOMPARE(readBytes(f.path("DEST.DAT")), record("pear", "A sweet fruit."));
        t.clickSource(QStringLiteral("plum"));
        t.button("AddButton")->setFocus();
        QTest::keyClick(t.button("AddButton"), Qt::Key_Space);
        QCOMPARE(readBytes(f.path("DEST.DAT")).size(), 2 * 133);

        // Tab follows the form's order: destination list, Add, Delete, source field.
        t.clickDestination(QStringLiteral("pear")); // Delete on
        // Three Tabs go once round and end on the list they began at. Add is passed over because
        // the choice is in the destination.
        t.destination()->setFocus();
        QStringList order;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // The focus may be on a part inside a control, as with the source's line edit, so
            // controlOf turns it into the form's own control before the name is taken.
            order << t.form().controlOf(QApplication::focusWidget())->objectName();
        }
        QCOMPARE(order, QStringList({"DeleteButton", "DatabaseListBox", "CustomWordListBox"})); // Add is off

        // In Word Not Found, Enter in a box presses nothing and Esc presses Cancel: nothing is stored.
        t.clickSource(QStringLiteral("pear"));
        QTest::keyClicks(t.source()->lineEdit(), QStringLiteral("s"));
        QStringList tabbed;
        bool escapeLeftItOpen = false;
        // The click further down blocks while the dialog is open, so the keys are sent by a timer
        // that fires in the dialog's own event loop. The variables it captures by reference
        // outlive it, since the click returns before they go out of scope.
        auto *poll = new QTimer(&f.polls);
        QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
            QWidget *modal = QApplication::activeModalWidget();
            // Keys go to the active window only: on a busy machine activation comes a little after showing.
            if (!modal || modal->objectName() != QLatin1String("AddToDatabase") || !modal->isActiveWindow())
                return;
            // Stopped before the first key, so that a later tick cannot send the keys a second
            // time.
            poll->stop();
            QTest::keyClick(lineEdit(modal, "WordBox"), Qt::Key_Return);
            // Starts from WordBox. The first Tab reaching DefinitionBox also shows that Enter
            // neither closed the dialog nor moved the focus.
            for (int i = 0; i < 5; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                tabbed << QApplication::focusWidget()->objectName();
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            if (modal->isVisible()) { // fail the test, do not hang it
                escapeLeftItOpen = true;
                modal->findChild<QAbstractButton *>(QStringLiteral("Command2"))->click();
            }
        });
        poll->start(5);
        f.click(t.button("AddButton"));
        QVERIFY(!escapeLeftItOpen);
        QCOMPARE(tabbed, QStringList({"DefinitionBox", "Command1", "Command2", "AddCheckBox_0", "AddCheckBox_1"}));
        // The same sizes as before the dialog: "pears" went to neither file.
        QCOMPARE(readBytes(f.path("DEST.DAT")).size(), 2 * 133);
        QCOMPARE(readBytes(f.path("LIST.DAT")).size(), 3 * 133);
        QVERIFY(!t.window->wordNotFound().isVisible());
    }

    // The kept choice tells the two activations apart: pear stays chosen after a service window
    // closes, and is gone after a return from the main window.
    void onlyAReturnFromAProgramWindowRebuilds()
    {
        WindowFixture f;
        TransferControls t;
        QVERIFY(openTransfer(f, t));
        t.clickSource(QStringLiteral("pear"));

        // A message box or another dialog service is no activation: the choice stays.
        QWidget service;
        // Marked before it is shown, so the mark is already there when the focus passes to it and
        // back.
        markServiceWindow(&service);
        service.show();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &service; }));
        service.hide();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == t.window; }));
        // Gives a mistaken rebuild time to run. Without it the checks below could pass before one
        // had dropped the choice.
        WindowFixture::settle();
        QVERIFY(t.window->sourceRow() >= 0);
        QVERIFY(t.button("AddButton")->isEnabled());

        // The main window is: coming back from it rebuilds the lists from the files.
        writeBytes(f.path("DEST.DAT"), record("fig"));
        f.window().activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &f.window(); }));
        t.window->activateWindow();
        // The destination was empty when opened and the file was changed behind the window, so one
        // row can only come from reading the file again.
        QVERIFY(QTest::qWaitFor([&] { return t.settled() && t.destination()->model()->rowCount() == 1; }, 5000));
        QVERIFY(!t.button("AddButton")->isEnabled());
    }

    void helpAndTheCloseBox()
    {
        WindowFixture f;
        TransferControls t;
        // With a deleted record in the destination, compacting would change the file, so finding
        // the same bytes after closing shows that none took place.
        QVERIFY(openTransfer(f, t, deletedRecord("old")));
        t.action("HelpMenu")->trigger();
        QCOMPARE(f.scripted.helpRequests(), QStringList({"context HANGMAN.HLP 5"}));
        // The close box runs no handler: nothing compacted, the current list unchanged.
        t.window->close();
        QVERIFY(!t.window->isVisible());
        QCOMPARE(readBytes(f.path("DEST.DAT")), deletedRecord("old"));
        QCOMPARE(f.program->lists().currentListPath(), f.path("LIST.DAT"));
    }

    // showModal blocks its caller, so the check and the Exit that ends it are both run by a timer
    // started beforehand.
    void showModalReturnsWhenTheWindowHides()
    {
        WindowFixture f;
        TransferControls t;
        QVERIFY(openTransfer(f, t));
        // openTransfer left the window open and modeless; it must be hidden before it can be shown
        // again as modal.
        t.window->hide();
        bool wasModal = false;
        // Fires inside showModal's own event loop. If Exit did not hide the window, showModal
        // would not return and the test would stop here.
        QTimer::singleShot(50, t.window, [&] {
            wasModal = QApplication::activeModalWidget() == t.window;
            t.action("ExitMenu")->trigger();
        });
        t.window->showModal();
        QVERIFY(wasModal);
        QVERIFY(!t.window->isVisible());
    }

    // The write failures, on the windows alone over a file system that fails on demand.
    void failedWritesAreReportedAndNothingIsListed()
    {
        // The order of these objects matters: the list state uses the file system, and the window
        // uses the list state, the platform and the reporter. Locals are destroyed last to first,
        // so the window goes before what it refers to.
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("SOURCE.DAT"));
        const QString dest = dir.filePath(QStringLiteral("DEST.DAT"));
        writeBytes(source, records({"pear", "plum"}));
        writeBytes(dest, records({"fig"}));
        ScriptedPlatform scripted;
        ErrorReporter errors(scripted);
        FaultyFileSystem fs;
        ListState lists(fs);
        lists.nameList(ListRole::Current, source);
        lists.nameList(ListRole::Destination, dest);
        WordTransferWindow window(lists, scripted.platform(), errors);
        new ActivationHandBack(&window); // the main window's part, without one
        TransferControls t{&window};
        window.showModeless();
        // The files must be read in before writes are made to fail, so that there are rows to
        // choose.
        QVERIFY(QTest::qWaitFor([&] { return t.settled() && window.transfer().destination().count() == 1; }, 5000));

        // From here three actions fail: adding pear, deleting fig, and adding the unknown word
        // "pears". The last tries both files, the boxes being ticked from the start, and so gives
        // two messages, four in all.
        fs.failWrites = true;
        t.clickSource(QStringLiteral("pear"));
        QTest::mouseClick(t.button("AddButton"), Qt::LeftButton);
        t.clickDestination(QStringLiteral("fig"));
        QTest::mouseClick(t.button("DeleteButton"), Qt::LeftButton);
        t.clickSource(QStringLiteral("pear"));
        QTest::keyClicks(t.source()->lineEdit(), QStringLiteral("s"));
        // Queued before the click on Add, which blocks while the dialog is open; the timer fires
        // in the dialog's loop and presses OK.
        QTimer::singleShot(0, &window, [&] { window.wordNotFound().findChild<QAbstractButton *>("Command1")->click(); });
        QTest::mouseClick(t.button("AddButton"), Qt::LeftButton);

        QStringList labels;
        // The message's parts are parted by carriage returns. Section 2, counted from 0, is the
        // third, which names the handler that failed.
        for (const QString &text : scripted.messageTexts())
            labels << text.section(QChar(13), 2, 2);
        QCOMPARE(labels, QStringList({"Module: CustomWordListEditor - AddButton_Click",
                                      "Module: CustomWordListEditor - DeleteButton.Click",
                                      "Module: AddToDatabase - Command1_Click", "Module: AddToDatabase - Command1_Click"}));
        // A failed write must leave both files byte for byte as they were, and the rebuilt lists
        // must show no word that was not stored.
        QCOMPARE(readBytes(dest), records({"fig"}));
        QCOMPARE(readBytes(source), records({"pear", "plum"}));
        QVERIFY(QTest::qWaitFor([&] { return t.settled(); }, 5000));
        QCOMPARE(rows(t.destination()->model()), QStringList({"fig"}));
        QCOMPARE(rows(t.source()->model()), QStringList({"pear", "plum"}));

        // The window is still usable once the files take writes again.
        fs.failWrites = false;
        // Plum follows fig in the file: neither the failed add of pear nor the failed delete left
        // anything behind to be written now.
        t.clickSource(QStringLiteral("plum"));
        QTest::mouseClick(t.button("AddButton"), Qt::LeftButton);
        QCOMPARE(readBytes(dest), records({"fig", "plum"}));
    }
};

QTEST_MAIN(TestTransferWindow)
#include "tst_transfer_window.moc"
