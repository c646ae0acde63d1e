/*
 * Tests the editor's rules without its window: the fixture holds the search text, the boxes, the
 * selection and the messages, and the tests call the handlers directly. Add and Edit switch from
 * view mode to edit mode; OK and Cancel lead back, except that a failed write keeps the typed word
 * in edit mode. The list is sorted without regard to case while the file keeps its own record
 * order, so a row and a record number seldom agree. A deleted record is only marked in the file
 * until a save drops it.
 */
#include "EditorFixture.h"
#include "support/ListFixture.h"

#include <QtTest>

namespace {

// Records 1 to 4 in this order; the list shows Bee, kite, owl, zebra as rows 0 to 3. So owl is
// record 1 in row 2, and Bee is record 2 in row 0.
const QStringList Animals = {"owl", "Bee", "kite", "zebra"};

} // namespace

class TestDatabaseEditor : public QObject
{
    Q_OBJECT
private slots:
    void loadingShowsTheFirstWordInViewMode()
    {
        EditorFixture f;
        f.open(records(Animals));
        QCOMPARE(f.items(), QStringList({"Bee", "kite", "owl", "zebra"}));
        QCOMPARE(f.selectedText(), QStringLiteral("Bee"));
        QCOMPARE(f.word, QStringLiteral("Bee"));
        QCOMPARE(f.definition, QStringLiteral("About Bee"));
        QCOMPARE(f.path, f.listPath());
        QVERIFY(f.buttonsEnabled);
        QVERIFY(!f.editor.editing());
    }

    // Equal words show which item the search probes first: the middle rounds half to even.
    void theSearchProbesFromTheRoundedMiddle_data()
    {
        // The even counts tell the rounding rules apart. Truncating would probe row 1 of four
        // items, and rounding halves up would probe row 1 of two.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("firstProbe");
        QTest::newRow("2 items: 0.5 rounds to 0") << 2 << 0;
        QTest::newRow("3 items: 1") << 3 << 1;
        QTest::newRow("4 items: 1.5 rounds to 2") << 4 << 2;
    }
    void theSearchProbesFromTheRoundedMiddle()
    {
        QFETCH(int, count);
        QFETCH(int, firstProbe);
        QByteArray bytes;
        // The words are all equal, so the numbered definition is what shows which record was
        // found. The search text below also differs in case and has spaces around it, and must
        // still match.
        for (int n = 1; n <= count; ++n)
            bytes += record(QStringLiteral("ant"), QString::number(n));
        EditorFixture f;
        f.open(bytes);
        QCOMPARE(f.editor.FindWordInList(QStringLiteral(" ANT ")), firstProbe);
        QCOMPARE(f.selectedRow(), firstProbe);
        QCOMPARE(f.definition, QString::number(firstProbe + 1)); // equal words keep their file order
    }

    void aSearchWithoutMatchLeavesTheSelection()
    {
        EditorFixture f;
        f.open(records(Animals));
        // Row 2 is owl. Searching "ow" must not settle for it, as only a whole word matches.
        f.selectRow(2);
        QCOMPARE(f.editor.FindWordInList(QStringLiteral("ow")), -1);
        QCOMPARE(f.selectedRow(), 2);
        f.open(QByteArray());
        QCOMPARE(f.editor.FindWordInList(QStringLiteral("owl")), -1);
    }

    void typingOutsideTheSearchFieldBeepsOnlyInViewMode()
    {
        EditorFixture f;
        f.open(records(Animals));
        // True lets the key through. Outside the search field that happens only in edit mode; in
        // view mode the key is refused with a beep.
        QVERIFY(f.editor.KeyPreview(true));
        QCOMPARE(f.scripted.beeps(), 0);
        QVERIFY(!f.editor.KeyPreview(false));
        QCOMPARE(f.scripted.beeps(), 1);
        f.editor.AddButton_Click();
        QVERIFY(f.editor.KeyPreview(false));
        QCOMPARE(f.scripted.beeps(), 1);
    }

    void addAppendsOneRecordAndSelectsIt()
    {
        EditorFixture f;
        f.open(records(Animals));
        f.search = QStringLiteral("moth");
        // With nothing selected and no match for moth, Add can only take the search text as the
        // new word.
        f.selectRow(-1);
        f.editor.AddButton_Click();
        QVERIFY(f.editor.editing());
        QCOMPARE(f.word, QStringLiteral("moth")); // the search text, as no word matched
        f.definition = QStringLiteral("A night flier.");
        f.editor.OKButton_Click();
        QVERIFY(!f.editor.editing());
        QCOMPARE(f.onDisk(), records(Animals) + record(QStringLiteral("moth"), QStringLiteral("A night flier.")));
        QCOMPARE(f.selectedText(), QStringLiteral("moth"));
        // The new word sorts into row 2, between kite and owl, yet its record is the fifth because
        // it was added at the end of the file. Later edits rely on this number to find the record.
        QCOMPARE(f.lists.index().at(f.selectedRow()).recordNumber, qint16(5));
        QVERIFY(f.scripted.messages().empty());
    }

    // Stored as typed, listed as a reload shows it: spaces at the ends would put it out of order.
    void aWordWithSpacesAtItsEndsStaysFindable()
    {
        EditorFixture f;
        f.open(records(Animals));
        f.search.clear();
        f.editor.AddButton_Click();
        f.word = QStringLiteral("  zebu ");
        f.editor.OKButton_Click();
        QCOMPARE(f.items(), QStringList({"Bee", "kite", "owl", "zebra", "zebu"}));
        QCOMPARE(f.editor.FindWordInList(QStringLiteral("zebu")), 4);
        // The fifth record starts after four whole ones and keeps the spaces that the list leaves
        // out.
        QCOMPARE(f.onDisk().mid(4 * WordEntry::RecordSize), record(QStringLiteral("  zebu ")));
    }

    void editRewritesTheSameRecord()
    {
        EditorFixture f;
        f.open(records(Animals));
        // The search ignores case and outer spaces, so this finds kite: row 1 in the list, but
        // record 3 in the file.
        f.search = QStringLiteral("KITE ");
        f.editor.EditButton_Click();
        QCOMPARE(f.editor.editRecordNumber(), qint16(3));
        f.word = QStringLiteral("Yak");
        f.editor.OKButton_Click();
        QCOMPARE(f.items(), QStringList({"Bee", "owl", "Yak", "zebra"}));
        QCOMPARE(f.selectedText(), QStringLiteral("Yak"));
        // Record 3 starts two records into the file. Only its word changes, the definition stays,
        // and in the list the entry moves from row 1 to row 2.
        QCOMPARE(f.onDisk().mid(2 * WordEntry::RecordSize, WordEntry::RecordSize),
                 record(QStringLiteral("Yak"), QStringLiteral("About kite")));
        QCOMPARE(f.onDisk().size(), 4 * WordEntry::RecordSize);
    }

    void editAndDeleteWithoutAWordBeep()
    {
        EditorFixture f;
        // With an empty list the search text matches nothing and no row is selected, so each
        // handler beeps once and leaves the file alone.
        f.open(QByteArray());
        f.search = QStringLiteral("owl");
        f.editor.EditButton_Click();
        f.editor.DeleteButton_Click();
        QCOMPARE(f.scripted.beeps(), 2);
        QVERIFY(!f.editor.editing());
        QVERIFY(f.onDisk().isEmpty());
    }

    void aBlankWordStoresNothing()
    {
        EditorFixture f;
        f.open(records(Animals));
        f.search = QStringLiteral("owl");
        f.editor.EditButton_Click();
        // A word of blanks counts as empty: OK leaves edit mode without writing, and the entry
        // being edited keeps its old word.
        f.word = QStringLiteral("   ");
        f.editor.OKButton_Click();
        QVERIFY(!f.editor.editing());
        QCOMPARE(f.items(), QStringList({"Bee", "kite", "owl", "zebra"}));
        QCOMPARE(f.onDisk(), records(Animals));
    }

    void cancelDiscardsTheTypedChanges()
    {
        EditorFixture f;
        f.open(records(Animals));
        f.search = QStringLiteral("owl");
        f.editor.EditButton_Click();
        f.word = QStringLiteral("newt");
        f.editor.CancelButton_Click();
        QCOMPARE(f.word, QStringLiteral("owl"));
        f.editor.AddButton_Click(); // "owl" still matches: its entry is shown, then the boxes are emptied
        QCOMPARE(f.word, QString());
        f.word = QStringLiteral("newt");
        // Cancelling an Edit brings the stored word back, while cancelling an Add goes back to the
        // empty box it started with.
        f.editor.CancelButton_Click();
        QCOMPARE(f.word, QString());
        QCOMPARE(f.onDisk(), records(Animals));
    }

    // A listener hears what each change did, as a sighted user sees the list change.
    void eachChangeIsSaid_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("said");
        QTest::newRow("add") << "add" << "moth added to LIST.DAT.";
        QTest::newRow("edit") << "edit" << "Yak changed.";
        QTest::newRow("delete") << "delete" << "kite deleted.";
    }
    void eachChangeIsSaid()
    {
        QFETCH(QString, command);
        QFETCH(QString, said);
        EditorFixture f;
        f.open(records(Animals));
        // Edit and delete both work on kite, but an edit is announced by its new word, Yak, and a
        // deletion by the old one.
        f.search = command == QLatin1String("add") ? QStringLiteral("moth") : QStringLiteral("kite");
        f.selectRow(-1);
        if (command == QLatin1String("delete")) {
            f.editor.DeleteButton_Click();
        } else {
            command == QLatin1String("add") ? f.editor.AddButton_Click() : f.editor.EditButton_Click();
            if (command == QLatin1String("edit"))
                f.word = QStringLiteral("Yak");
            QVERIFY(f.confirmed.isEmpty()); // nothing is said before the change is made
            f.editor.OKButton_Click();
        }
        QCOMPARE(f.confirmed, QStringList({said}));
    }

    // Said when the typing stops on a text that names no entry; a match is heard as its selection.
    void aSearchThatMatchesNothingIsSaid_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("said");
        // A full match is announced by its selection, so it needs no words of its own. An empty or
        // blank search asks for nothing, so its lack of a match is not worth saying.
        QTest::newRow("a word") << "KITE " << false;
        QTest::newRow("part of a word") << "kit" << true;
        QTest::newRow("no word") << "moth" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "   " << false;
    }
    void aSearchThatMatchesNothingIsSaid()
    {
        QFETCH(QString, typed);
        QFETCH(bool, said);
        EditorFixture f;
        f.open(records(Animals));
        f.search = typed;
        // Two steps: the edit event alone says nothing, and the result is spoken only when the
        // pause is reported.
        f.editor.searchTextEdited();
        QVERIFY(f.confirmed.isEmpty()); // not at every key
        f.editor.searchPaused();
        QCOMPARE(f.confirmed, said ? QStringList({"No match."}) : QStringList());
    }

    void aFailedWriteChangesNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("label");
        QTest::newRow("add") << "add" << "DatabaseEditor - OKButton_Click";
        QTest::newRow("edit") << "edit" << "DatabaseEditor - OKButton_Click";
        QTest::newRow("delete") << "delete" << "DatabaseEditor - DeleteButton_Click";
    }
    void aFailedWriteChangesNothing()
    {
        QFETCH(QString, command);
        QFETCH(QString, label);
        EditorFixture f;
        // The fault strikes writes only, so the list still loads and the failure comes with the
        // change itself.
        f.fileSystem.fault = FaultyFileSystem::Fault::WriteList;
        f.fileSystem.failAfterBytes = 40; // part of a record gets through, as on a full disk
        f.open(records(Animals));
        f.search = QStringLiteral("owl");
        if (command == QLatin1String("delete")) {
            f.editor.DeleteButton_Click();
        } else {
            command == QLatin1String("add") ? f.editor.AddButton_Click() : f.editor.EditButton_Click();
            f.word = QStringLiteral("newt");
            f.editor.OKButton_Click();
            QVERIFY(f.editor.editing()); // the typed word is still there to keep or cancel
            QCOMPARE(f.word, QStringLiteral("newt"));
        }
        // The rules hand the window the failure as a value; it is the window that shows it.
        QCOMPARE(f.told.size(), size_t(1));
        QCOMPARE(f.told.front().label, label);
        QCOMPARE(f.told.front().failure.number, Failure::DeviceIoError);
        QCOMPARE(f.scripted.messages().size(), size_t(1));
        QVERIFY(f.scripted.messages().front().text.contains(QStringLiteral("Module: ") + label));
        QCOMPARE(f.items(), QStringList({"Bee", "kite", "owl", "zebra"}));
        QVERIFY(f.confirmed.isEmpty()); // the report speaks for itself
        // For an add, the 40 bytes that got through would leave a torn fifth record at the end;
        // the size shows that the file is back to four whole records.
        if (command != QLatin1String("edit")) // an overwrite in place cannot be taken back
            QCOMPARE(f.onDisk().size(), 4 * WordEntry::RecordSize);
        // The add and edit rows are still in edit mode here. After the failed delete there is
        // nothing to cancel, and the call must leave view mode as it is.
        f.editor.CancelButton_Click();
        QVERIFY(!f.editor.editing());
    }

    void aReadOnlyListRefusesChangesAndIsNotSaved()
    {
        EditorFixture f;
        f.fileSystem.fault = FaultyFileSystem::Fault::ReadOnlyLists;
        f.open(records(Animals));
        f.search = QStringLiteral("owl");
        // Each handler refuses by itself, before edit mode begins, which gives three messages for
        // three clicks.
        f.editor.AddButton_Click();
        f.editor.EditButton_Click();
        f.editor.DeleteButton_Click();
        QVERIFY(!f.editor.editing());
        QCOMPARE(f.scripted.messageTexts().size(), 3);
        // The texts are joined, so each handler's name has to appear but the order of the messages
        // does not matter.
        for (const char *handler : {"AddButton_Click", "EditButton_Click", "DeleteButton_Click"})
            QVERIFY(f.scripted.messageTexts().join(QString()).contains(QLatin1String(handler)));
        QCOMPARE(f.items(), QStringList({"Bee", "kite", "owl", "zebra"}));
        f.editor.ExitMenu_Click();
        QVERIFY(f.hidden);
        QCOMPARE(f.scripted.messageTexts().size(), 3); // leaving has nothing to save
        QVERIFY(!QFile::exists(ListState::DatabaseBackup));
        QCOMPARE(f.onDisk(), records(Animals));
    }

    // The reload of a save or an open renumbers the records: the edit under way is given up.
    void anEditUnderWayIsAbandonedWhenTheListIsReloaded_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("exit") << "exit";
        QTest::newRow("close box") << "close";
        QTest::newRow("open") << "open";
        QTest::newRow("a load from another window") << "load";
    }
    void anEditUnderWayIsAbandonedWhenTheListIsReloaded()
    {
        QFETCH(QString, how);
        EditorFixture f;
        // The deleted gnu is record 5, behind the animals, so zebra remains record 4 whether or
        // not a save drops it.
        f.open(records(Animals) + deletedRecord(QStringLiteral("gnu")));
        f.search = QStringLiteral("zebra");
        f.editor.EditButton_Click();
        QCOMPARE(f.editor.editRecordNumber(), qint16(4));
        f.word = QStringLiteral("newt");
        if (how == QLatin1String("exit"))
            f.editor.ExitMenu_Click();
        else if (how == QLatin1String("close"))
            f.editor.Form_Unload();
        else if (how == QLatin1String("load"))
            f.tell(f.lists.LoadWordList());
        else {
            // The same list is chosen again: even then the records are read anew, and an edit
            // begun before must not outlive that.
            f.scripted.answerOpenFile(f.listPath());
            f.editor.OpenMenu_Click();
        }
        QVERIFY(!f.editor.editing());
        QVERIFY(!f.editingShown);
        f.editor.OKButton_Click(); // would have written record 4 and removed the selected item
        QCOMPARE(f.items(), QStringList({"Bee", "kite", "owl", "zebra"}));
        // Only the beginning is compared, as the marked fifth record may or may not remain,
        // depending on how the list was reloaded.
        QVERIFY(f.onDisk().startsWith(records(Animals)));
        QVERIFY(f.scripted.messages().empty());
    }

    void exitSavesAndHides()
    {
        EditorFixture f;
        f.open(records(Animals));
        f.search = QStringLiteral("kite");
        f.editor.DeleteButton_Click();
        // The size is unchanged because deleting does not move any records. The save on exit does:
        // it drops kite, and zebra moves from record 4 to record 3.
        QCOMPARE(f.onDisk().size(), 4 * WordEntry::RecordSize); // marked, not yet dropped
        f.editor.ExitMenu_Click();
        QVERIFY(f.hidden);
        QCOMPARE(f.onDisk(), records({"owl", "Bee", "zebra"}));
        QCOMPARE(f.lists.recordCount(), qint16(3));
        QCOMPARE(f.items(), QStringList({"Bee", "owl", "zebra"}));
    }

    void openingAnotherListAndCancelling()
    {
        EditorFixture f;
        f.open(records(Animals));
        const QString other = f.dir.filePath(QStringLiteral("OTHER.DAT"));
        writeBytes(other, records({"yak"}));
        f.scripted.answerOpenFile(other);
        // Only growth is checked, so the test does not depend on how many resets one open takes.
        const int resetsBefore = f.resets();
        f.editor.OpenMenu_Click();
        QCOMPARE(f.lists.currentListPath(), other);
        QCOMPARE(f.items(), QStringList({"yak"}));
        QCOMPARE(f.word, QStringLiteral("yak"));
        QCOMPARE(f.path, other);
        QVERIFY(f.resets() > resetsBefore);
        QCOMPARE(f.scripted.fileRequests().back().filter, WordListFilter);
        QCOMPARE(f.scripted.fileRequests().back().filterIndex, 1);

        // The open list is closed before the dialog appears, so a cancel leaves the editor with no
        // list, empty boxes and disabled buttons, while OTHER.DAT keeps its contents.
        f.scripted.cancelOpenFile();
        f.editor.OpenMenu_Click();
        QVERIFY(f.lists.currentListPath().isEmpty());
        QVERIFY(f.items().isEmpty());
        QVERIFY(!f.buttonsEnabled);
        QCOMPARE(f.word, QString());
        QCOMPARE(f.path, QString());
        QCOMPARE(f.lists.files().openCount(), 0);
        QCOMPARE(readBytes(other), records({"yak"}));
    }

    void activationWithoutAListEmptiesTheWindow()
    {
        EditorFixture f;
        // Leftover texts in the search field and the word box: activation has to clear them when
        // no list is open.
        f.search = QStringLiteral("Combo1");
        f.word = QStringLiteral("x");
        f.editor.Form_Activate();
        QVERIFY(!f.buttonsEnabled);
        QCOMPARE(f.search, QString());
        QCOMPARE(f.word, QString());
        QCOMPARE(f.path, QString());
        f.editor.HelpMenu_Click();
        QCOMPARE(f.scripted.helpRequests(), QStringList({"context HANGMAN.HLP 4"}));
    }
};

// Runs without a GUI application, which works because the rules under test reach the user through
// the fixture and not through widgets.
QTEST_GUILESS_MAIN(TestDatabaseEditor)
#include "tst_database_editor.moc"
