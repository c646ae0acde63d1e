/*
 * Drives the word list editor through its real window: tests type, click buttons, trigger menu
 * actions, then compare the list box, text boxes, beeps, messages and the bytes of the list file.
 * WindowFixture holds the program, the files and the scripted answers to dialogs, so an answer has
 * to be set before the action that asks for it. Most checks rest on the difference between a row
 * of the sorted list box and a record number in the file. Delete marks a record where it stands,
 * and leaving the editor drops the marked records and renumbers the rest.
 */
#include "support/FaultyFileSystem.h"
#include "support/WindowFixture.h"

#include <QClipboard>
#include <QtTest>

namespace {
// Stored in this order, so kiwi is record 1, Banana 2 and fig 3, while the list box shows Banana,
// fig, kiwi. The two orders differ on purpose of the checks: a row taken for a record number would
// hit the wrong word.
const WindowFixture::Words Fruit = {{"kiwi", "A small furry fruit."}, {"Banana", "A long yellow fruit."},
                                    {"fig", "A soft sweet fruit."}};

// Record numbers start at 1, so record 2 begins at byte RecordSize. Past the end of the file mid()
// gives a short or empty array, so a missing record fails the comparison instead of reading beyond
// the data.
QByteArray recordAt(const QByteArray &list, int recordNumber)
{
    return list.mid((recordNumber - 1) * WordEntry::RecordSize, WordEntry::RecordSize);
}
} // namespace

// Qt Test runs the private slots as tests and calls a slot once per row of the slot of the same
// name ending in _data. Each test builds its own WindowFixture, so lists and beep counts start
// afresh; the clipboard is the exception, being shared by the whole application.
class TestDatabaseEditorWindow : public QObject
{
    Q_OBJECT
private slots:
    void editWordListShowsTheListInViewMode()
    {
        WindowFixture f;
        QVERIFY(f.openEditor(Fruit));
        QVERIFY(!f.game().inProgress()); // the board was reset first
        QCOMPARE(f.items(), QStringList({"Banana", "fig", "kiwi"}));
        QCOMPARE(f.selectedItem(), QStringLiteral("Banana"));
        QCOMPARE(f.wordBox()->text(), QStringLiteral("Banana"));
        QCOMPARE(f.definitionBox()->text(), QStringLiteral("A long yellow fruit."));
        QCOMPARE(f.searchField()->text(), QString()); // "Combo1" is cleared on activation
        QCOMPARE(f.control<QLabel>("Label4")->text(), f.listPath());
        QVERIFY(f.control("AddButton")->isVisible() && f.control("AddButton")->isEnabled());
        QVERIFY(!f.editing());
        // Grey marks the word box as not editable in view mode; addingAWord checks that the
        // ordinary base colour returns in edit mode.
        QCOMPARE(f.wordBox()->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
        QVERIFY(f.scripted.verifyNothingUnexpected());
    }

    // Edit selects what the search finds. The search's rule is the editor's; here the typed text reaches
    // it as typed (nothing completes a beginning), and the row it finds is the list box's row of that
    // record, which equal words show.
    void theSearchBehindTheButtons_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row"); // -1: nothing found, a beep
        QTest::newRow("a beginning is no match") << QStringList({"kiwi", "Banana", "fig"}) << "ban" << -1;
        // The expected hit is row 2, neither the first nor the last of the equal items, so a
        // search that simply walks from the top would fail here.
        QTest::newRow("4 equal items") << QStringList({"ant", "ant", "ant", "ant"}) << "ant" << 2;
    }
    void theSearchBehindTheButtons()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, typed);
        QFETCH(int, row);
        WindowFixture f;
        WindowFixture::Words list;
        // Each definition is the word's record number, the only thing that tells equal words apart
        // once they are shown.
        for (int i = 0; i < words.size(); ++i)
            list.append({words[i], QString::number(i + 1)});
        f.writeList(QStringLiteral("LIST.DAT"), list);
        // The list is written and its path remembered before start(), so the program comes up with
        // this list already chosen.
        f.remember(QStringLiteral("Files"), QStringLiteral("Words"), f.listPath());
        QVERIFY(f.start([] { return true; }));
        QVERIFY(f.showEditor());
        f.search(typed);
        QCOMPARE(f.databaseBox()->currentRow(), row); // typing selects what Edit will act on
        f.clickButton("EditButton");
        QCOMPARE(f.databaseBox()->currentRow(), row);
        QCOMPARE(f.editing(), row >= 0);
        // Counted over the typing and the click together: a search without a match gives one beep
        // in all, not one for each step.
        QCOMPARE(f.scripted.beeps(), row >= 0 ? 0 : 1);
        // Equal words keep their record order in the list box, so row 2 has to show the definition
        // "3". The other row's definitions prove nothing more and are skipped.
        if (row >= 0 && !words.isEmpty() && words[0] == QLatin1String("ant"))
            QCOMPARE(f.definitionBox()->text(), QString::number(row + 1));
    }

    void addingAWord_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("wordBox"); // after Add
        QTest::addColumn<QString>("stored");  // the word typed then, after OK
        // Add starts with an empty word box when the search text is already in the list, and
        // otherwise takes the text over as the new word.
        QTest::newRow("search text matches a word") << "fig" << "" << "plum";
        QTest::newRow("search text matches nothing") << "cherry" << "cherry" << "cherry";
        // The word box holds 11 characters, so the 13 of "blackcurrants" are cut to "blackcurran",
        // and the cut word is what gets stored.
        QTest::newRow("search text too long for the box") << "blackcurrants" << "blackcurran" << "blackcurran";
    }
    void addingAWord()
    {
        QFETCH(QString, typed);
        QFETCH(QString, wordBox);
        QFETCH(QString, stored);
        WindowFixture f;
        QVERIFY(f.openEditor(Fruit));
        const QByteArray before = f.onDisk();
        f.search(typed);
        f.clickButton("AddButton");
        QVERIFY(f.editing());
        // The list box is locked while a word is being edited, so the selection cannot move away
        // from under it.
        QVERIFY(!f.databaseBox()->isEnabled());
        QCOMPARE(f.wordBox()->text(), wordBox);
        QCOMPARE(f.definitionBox()->text(), QString());
        QVERIFY(f.wordBox()->hasFocus());
        QCOMPARE(f.wordBox()->palette().color(QPalette::Base), QApplication::palette(f.wordBox()).color(QPalette::Base));
        // Only the row whose search text matched leaves the box empty; in the others the text
        // carried over is stored as it stands.
        if (wordBox.isEmpty())
            QTest::keyClicks(f.wordBox(), stored);
        f.typeInto(f.definitionBox(), QStringLiteral("Sweet."));
        f.clickButton("OKButton");
        QVERIFY(!f.editing());
        // A new word goes to the end of the file and the earlier bytes stay as they were, so
        // existing record numbers remain valid whatever row the word gets in the list box.
        QCOMPARE(f.onDisk(), before + record(stored, QStringLiteral("Sweet.")));
        QCOMPARE(f.selectedItem(), stored);
        QVERIFY(f.items().contains(stored));
        QVERIFY(f.scripted.verifyNothingUnexpected());
    }

    // A listener hears each change where the focus is, the search that finds nothing once the typing
    // stops, and a definition whole though the box shows it wrapped.
    void aListenerHearsWhatHappens()
    {
        WindowFixture f;
        QVERIFY(f.openEditor(Fruit));
        f.search(QStringLiteral("cherry"));
        // Right after the typing nothing has been said yet. The notice comes later, so the next
        // line polls for it; a plain comparison there would run too early.
        QCOMPARE(WindowFixture::noticeSaid(&f.editor()), QString());
        QTRY_COMPARE(WindowFixture::noticeSaid(&f.editor()), QStringLiteral("No match."));
        // "cherry" matched nothing, so Add has already put it in the word box and only the
        // definition needs typing.
        f.clickButton("AddButton");
        f.typeInto(f.definitionBox(), QStringLiteral("A small red fruit that grows in pairs on a long stalk."));
        f.clickButton("OKButton");
        QCOMPARE(WindowFixture::noticeSaid(&f.editor()), QStringLiteral("cherry added to LIST.DAT."));
        QCOMPARE(f.definitionBox()->accessibleDescription(), QStringLiteral("A small red fruit that grows in pairs on a long stalk."));

        f.search(QStringLiteral("fig"));
        QCOMPARE(f.definitionBox()->accessibleDescription(), QStringLiteral("A soft sweet fruit."));
        f.clickButton("DeleteButton");
        QCOMPARE(WindowFixture::noticeSaid(&f.editor()), QStringLiteral("fig deleted."));
        QVERIFY(f.scripted.verifyNothingUnexpected());
    }

    void editKeepsTheRecordNumber()
    {
        WindowFixture f;
        QVERIFY(f.openEditor(Fruit));
        // Row 2 of the list box, counted from 0, is kiwi.
        f.clickItem(2); // kiwi, record 1
        QCOMPARE(f.wordBox()->text(), QStringLiteral("kiwi"));
        f.clickButton("EditButton");
        // Selecting the old word first makes the typed letters replace it rather than join it.
        f.wordBox()->selectAll();
        QTest::keyClicks(f.wordBox(), QStringLiteral("apple"));
        f.clickButton("OKButton");
        // "apple" sorts before "Banana" although a capital B has the lower character code, so the
        // order ignores case. The word moves from row 2 to row 0 but is still record 1 in the
        // file, and the size of three records shows that the edit overwrote it and appended
        // nothing.
        QCOMPARE(f.items(), QStringList({"apple", "Banana", "fig"}));
        QCOMPARE(f.selectedItem(), QStringLiteral("apple"));
        QCOMPARE(recordAt(f.onDisk(), 1), record(QStringLiteral("apple"), QStringLiteral("A small furry fruit.")));
        QCOMPARE(f.onDisk().size(), 3 * WordEntry::RecordSize);
    }

    void cancelWritesNothing()
    {
        WindowFixture f;
        QVERIFY(f.openEditor(Fruit));
        const QByteArray before = f.onDisk();
        f.clickButton("EditButton");
        f.typeInto(f.wordBox(), QStringLiteral("xyz"));
        f.clickButton("CancelButton");
        QVERIFY(!f.editing());
        // Cancel loads the stored word back into the box, so the typed letters are gone from the
        // window as well as never reaching the file.
        QCOMPARE(f.wordBox()->text(), QStringLiteral("Banana"));
        QCOMPARE(f.onDisk(), before);
    }

    void deletingTheFirstAndTheOnlyItem()
    {
        WindowFixture f;
        QVERIFY(f.openEditor({{"kiwi", "Furry."}, {"Banana", "Long."}}));
        f.clickButton("DeleteButton"); // Banana, the selected first item
        QCOMPARE(f.items(), QStringList({"kiwi"}));
        QCOMPARE(f.selectedItem(), QStringLiteral("kiwi"));
        // Row 0 was record 2. The file keeps the record with its text, marked as deleted, so kiwi
        // is still record 1.
        QCOMPARE(recordAt(f.onDisk(), 2), deletedRecord(QStringLiteral("Banana"), QStringLiteral("Long.")));
        f.clickButton("DeleteButton");
        QVERIFY(f.items().isEmpty());
        QCOMPARE(f.wordBox()->text(), QStringLiteral("kiwi")); // the boxes still show the deleted entry
        QCOMPARE(f.onDisk(), deletedRecord(QStringLiteral("kiwi"), QStringLiteral("Furry."))
                                 + deletedRecord(QStringLiteral("Banana"), QStringLiteral("Long.")));
        // Leaving the editor removes the marked records. Both were marked, so the file ends up
        // with no bytes at all.
        f.editorAction("ExitMenu")->trigger();
        QVERIFY(f.onDisk().isEmpty());
        QVERIFY(!f.editor().isVisible());
    }

    // Several words selected (for a worksheet): the commands act on the word shown, the last one
    // selected, and leave that one selected alone.
    void withSeveralSelectedDeleteTakesTheShownWord()
    {
        WindowFixture f;
        QVERIFY(f.openEditor(Fruit)); // Banana, fig, kiwi
        // Each Shift+Down, sent to the search field, extends the selection by one row from Banana.
        // After two of them rows 0 to 2 are selected, which are records 2, 3 and 1, and kiwi as
        // the last one reached is shown.
        QTest::keyClick(f.searchField(), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(f.searchField(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(f.editor().selectedRecordNumbers(), (std::vector<qint16>{2, 3, 1})); // in the list's order
        QCOMPARE(f.wordBox()->text(), QStringLiteral("kiwi"));
        f.clickButton("DeleteButton");
        QCOMPARE(f.items(), QStringList({"Banana", "fig"}));
        QCOMPARE(recordAt(f.onDisk(), 1), deletedRecord(QStringLiteral("kiwi"), QStringLiteral("A small furry fruit.")));
        // Of the two words left only fig, record 3, is selected: the row above the deleted one, as
        // kiwi was the last row.
        QCOMPARE(f.editor().selectedRecordNumbers(), (std::vector<qint16>{3}));
        QCOMPARE(f.wordBox()->text(), QStringLiteral("fig"));
    }

    void openAnotherListAndCancel()
    {
        WindowFixture f;
        QVERIFY(f.openEditor(Fruit));
        f.writeList(QStringLiteral("OTHER.DAT"), {{"yak", "Hairy."}});
        // The answer is queued before the menu action, because the file dialog is asked for while
        // trigger() runs.
        f.scripted.answerOpenFile(f.path(QStringLiteral("OTHER.DAT")));
        f.editorAction("OpenMenu")->trigger();
        QCOMPARE(f.items(), QStringList({"yak"}));
        QCOMPARE(f.wordBox()->text(), QStringLiteral("yak"));
        QCOMPARE(f.control<QLabel>("Label4")->text(), f.path(QStringLiteral("OTHER.DAT")));
        QCOMPARE(f.label(QStringLiteral("DatabaseLabel"))->text(), f.path(QStringLiteral("OTHER.DAT")));
        // Cancelling the dialog does not keep the list that was open: it closes it, which empties
        // the boxes and the path and disables Add.
        f.scripted.cancelOpenFile();
        f.editorAction("OpenMenu")->trigger();
        QVERIFY(f.items().isEmpty());
        QVERIFY(!f.control("AddButton")->isEnabled());
        QCOMPARE(f.wordBox()->text(), QString());
        QCOMPARE(f.control<QLabel>("Label4")->text(), QString());
        QVERIFY(f.scripted.allAnswersUsed());
    }

    void keysInViewMode()
    {
        WindowFixture f;
        QVERIFY(f.openEditor(Fruit));
        f.typeInto(f.wordBox(), QStringLiteral("x"));
        f.typeInto(f.control("EditButton"), QStringLiteral("y"));
        // One beep for the letter typed into the word box and one for the letter typed on the
        // button. The total must still be 2 at the end, so none of the later keys may beep.
        QCOMPARE(f.scripted.beeps(), 2);
        QCOMPARE(f.wordBox()->text(), QStringLiteral("Banana"));
        QVERIFY(!f.editing());
        f.typeInto(f.searchField(), QStringLiteral("fig"));
        QCOMPARE(f.searchField()->text(), QStringLiteral("fig"));
        QCOMPARE(f.scripted.beeps(), 2);

        // Esc does nothing; Space and Enter press the focused button; Tab follows the tab order.
        QTest::keyClick(f.searchField(), Qt::Key_Escape);
        f.wordBox()->setFocus();
        QTest::keyClick(f.wordBox(), Qt::Key_Escape);
        // With the cursor at the start, Delete would have a letter to remove if the box could be
        // edited.
        f.wordBox()->setCursorPosition(0);
        QTest::keyClick(f.wordBox(), Qt::Key_Delete); // read-only in view mode
        QCOMPARE(f.wordBox()->text(), QStringLiteral("fig")); // the word the search text found
        QVERIFY(f.editor().isVisible());
        f.control("EditButton")->setFocus();
        QTest::keyClick(f.control("EditButton"), Qt::Key_Space);
        QVERIFY(f.editing());
        QCOMPARE(f.wordBox()->text(), QStringLiteral("fig"));
        f.control("CancelButton")->setFocus();
        QTest::keyClick(f.control("CancelButton"), Qt::Key_Return);
        QVERIFY(!f.editing());
        f.control("AddButton")->setFocus();
        QTest::keyClick(f.control("AddButton"), Qt::Key_Tab);
        QVERIFY(f.control("EditButton")->hasFocus());
        QTest::keyClick(f.control("EditButton"), Qt::Key_Tab);
        QVERIFY(f.control("DeleteButton")->hasFocus());
        QCOMPARE(f.scripted.beeps(), 2);
    }

    // A failed write is reported; the list keeps its item and the window stays usable.
    void aFailedWriteIsReportedAndChangesNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("label");
        // Add and Edit write nothing until OK is clicked, so the error names OKButton_Click for
        // both; Delete writes at once and is named itself.
        QTest::newRow("OK after Add") << "AddButton" << "DatabaseEditor - OKButton_Click";
        QTest::newRow("OK after Edit") << "EditButton" << "DatabaseEditor - OKButton_Click";
        QTest::newRow("Delete") << "DeleteButton" << "DatabaseEditor - DeleteButton_Click";
    }
    void aFailedWriteIsReportedAndChangesNothing()
    {
        QFETCH(QString, button);
        QFETCH(QString, label);
        WindowFixture f;
        FaultyFileSystem faulty;
        // Only writing the list fails, so the editor still opens and shows it.
        faulty.fault = FaultyFileSystem::Fault::WriteList;
        f.fileSystem = &faulty;
        QVERIFY(f.openEditor(Fruit));
        const QByteArray before = f.onDisk();
        // The temporary byte array lives until the end of this statement, so the pointer stays
        // valid during the call.
        f.clickButton(button.toLatin1().constData());
        if (button != QLatin1String("DeleteButton")) {
            f.typeInto(f.wordBox(), QStringLiteral("plum"));
            f.clickButton("OKButton");
            QVERIFY(f.editing()); // the typed word is kept, to try again or cancel
            // The failed OK left the window in edit mode; Cancel brings it back to view mode, so
            // the checks below hold for all three rows.
            f.clickButton("CancelButton");
        }
        QCOMPARE(f.scripted.messages().size(), size_t(1));
        QCOMPARE(f.scripted.messageTexts().first(), QStringLiteral("ERROR\r\rModule: %1\rError Number: 57\rDescription: Device I/O error (Unknown error)\r").arg(label));
        QCOMPARE(f.scripted.messages().front().title, QStringLiteral("Wendle Hangman"));
        QCOMPARE(f.items(), QStringList({"Banana", "fig", "kiwi"}));
        QCOMPARE(f.onDisk(), before);
        QVERIFY(!f.editing());
        QVERIFY(f.editor().isVisible() && f.control("AddButton")->isEnabled());
    }

    void aReadOnlyListOpensButChangesNothing()
    {
        WindowFixture f;
        FaultyFileSystem faulty;
        faulty.fault = FaultyFileSystem::Fault::ReadOnlyLists;
        f.fileSystem = &faulty;
        QVERIFY(f.openEditor(Fruit));
        QCOMPARE(f.items(), QStringList({"Banana", "fig", "kiwi"}));
        const QByteArray before = f.onDisk();
        for (const char *name : {"AddButton", "EditButton", "DeleteButton"})
            f.clickButton(name);
        // One message for each button: on a read-only list Add and Edit are refused at the click,
        // before anything can be typed.
        QCOMPARE(f.scripted.messages().size(), size_t(3));
        QVERIFY(!f.editing());
        f.editorAction("ExitMenu")->trigger();
        // Still 3, so Exit adds no message when there was nothing to change.
        QCOMPARE(f.scripted.messages().size(), size_t(3));
        QCOMPARE(f.onDisk(), before);
        QVERIFY(!QFile::exists(f.path(QStringLiteral("DATABASE.BAK"))));
    }

    // The close box saves and hides: shown again, the window's list is the index of the saved list.
    void theCloseBoxSavesAndTheListLivesOn()
    {
        WindowFixture f;
        QVERIFY(f.openEditor(Fruit));
        f.clickButton("EditButton");
        f.clickButton("CancelButton");
        f.clickButton("DeleteButton"); // Banana, record 2
        f.clickButton("EditButton");   // fig, left in edit mode
        f.editor().close();
        QVERIFY(!f.editor().isVisible());
        // Closing dropped Banana and moved fig from record 3 to record 2; the edit of fig that was
        // left open wrote nothing.
        QCOMPARE(f.onDisk(), record(QStringLiteral("kiwi"), QStringLiteral("A small furry fruit."))
                                 + record(QStringLiteral("fig"), QStringLiteral("A soft sweet fruit.")));
        QCOMPARE(f.program->lists().recordCount(), qint16(2));
        // The game starts again some time after the window hides, so the test waits up to 5
        // seconds before it shows the editor again.
        QVERIFY(QTest::qWaitFor([&] { return f.game().inProgress(); }, 5000)); // back in the game
        QVERIFY(f.showEditor());
        QVERIFY(!f.editing());
        QCOMPARE(f.items(), QStringList({"fig", "kiwi"}));
        // Row 1 is now kiwi, which has to lead to record 1 of the saved file.
        f.clickItem(1);
        f.clickButton("DeleteButton");
        QCOMPARE(recordAt(f.onDisk(), 1), deletedRecord(QStringLiteral("kiwi"), QStringLiteral("A small furry fruit.")));
    }

    void shownModallyItReturnsOnExit()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit));
        // Queued before showModal(), which does not return until the window closes. The zero timer
        // fires inside the modal event loop and triggers Exit from there; called afterwards, Exit
        // would never be reached.
        QTimer::singleShot(0, &f.editor(), [&] {
            QVERIFY(f.editor().isModal());
            f.editorAction("ExitMenu")->trigger();
        });
        f.editor().showModal();
        QVERIFY(!f.editor().isVisible());
        f.editorAction("HelpMenu")->trigger();
        QCOMPARE(f.scripted.helpRequests(), QStringList({"context HANGMAN.HLP 4"}));
    }

    // What Windows-1252 cannot hold is refused, typed or pasted, with a beep; a long paste is cut.
    void textBoxesTakeOnlyWhatAListCanStore()
    {
        WindowFixture f;
        QVERIFY(f.openEditor(Fruit));
        f.search(QStringLiteral("caf"));
        f.typeCharacter(f.searchField(), QStringLiteral("\u00e9")); // é has its byte
        f.typeCharacter(f.searchField(), QStringLiteral("\u0436"));
        QCOMPARE(f.searchField()->text(), QStringLiteral("caf\u00e9"));
        QCOMPARE(f.scripted.beeps(), 1);

        f.clickButton("AddButton");
        // "café" matched nothing, so Add copied it into the word box; it is cleared to start from
        // a known text.
        f.wordBox()->clear();
        f.typeInto(f.wordBox(), QStringLiteral("ab"));
        f.typeCharacter(f.wordBox(), QStringLiteral("\u0436"));
        // The refused letter leaves the box usable: "ab" and this "c" give "abc".
        QTest::keyClicks(f.wordBox(), QStringLiteral("c"));
        f.definitionBox()->setFocus();
        // This character takes two UTF-16 units in a QString but counts as one refusal, so the
        // beeps go from 2 to 3 and not to 4.
        f.typeCharacter(f.definitionBox(), QStringLiteral("\U0001F600"));
        QCOMPARE(f.wordBox()->text(), QStringLiteral("abc"));
        QCOMPARE(f.definitionBox()->text(), QString());
        QCOMPARE(f.scripted.beeps(), 3);
        QApplication::clipboard()->setText(QStringLiteral("smile \U0001F600"));
        QTest::keyClick(f.definitionBox(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(f.wordBox(), Qt::Key_V, Qt::ControlModifier);
        // A paste is refused whole: not even the storable "smile " gets in. Each of the two boxes
        // beeps once, making 5.
        QCOMPARE(f.definitionBox()->text(), QString());
        QCOMPARE(f.wordBox()->text(), QStringLiteral("abc"));
        QCOMPARE(f.scripted.beeps(), 5);

        QApplication::clipboard()->setText(QString(130, QLatin1Char('d')));
        f.definitionBox()->setFocus();
        QTest::keyClick(f.definitionBox(), Qt::Key_V, Qt::ControlModifier);
        // Too long is treated differently from not storable: of 130 letters the first 120 are
        // kept, without a beep.
        QCOMPARE(f.definitionBox()->text(), QString(120, QLatin1Char('d')));
        f.wordBox()->setFocus();
        QTest::keyClick(f.wordBox(), Qt::Key_V, Qt::ControlModifier);
        // "abc" leaves room for 8 of the 11 characters, so eight letters of the paste follow it.
        QCOMPARE(f.wordBox()->text(), QStringLiteral("abcdddddddd"));
        f.clickButton("OKButton");
        // The list had three records, so the new word is record 4, with both texts filled to their
        // limits.
        QCOMPARE(recordAt(f.onDisk(), 4), record(QStringLiteral("abcdddddddd"), QString(120, QLatin1Char('d'))));
        QCOMPARE(f.scripted.beeps(), 5);
    }
};

// Creates a QApplication, which the widgets, focus and clipboard used here need. The .moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestDatabaseEditorWindow)
#include "tst_database_editor_window.moc"
