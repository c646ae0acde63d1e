/*
 * Follows the transfer editor through its normal life: activation, selecting, Add, Delete, opening
 * other files, and Exit. The tests drive it through the view's click helpers and the menu and
 * button handlers, then read back the view's recorded state, the list files and the platform's
 * messages. The current list serves as the source, and a second list has the destination role; one
 * file may not fill both roles. Answers to file dialogs have to be set before the handler that
 * asks for them runs.
 */
#include "TransferTest.h"

class TestWordTransfer : public TransferTest
{
    Q_OBJECT
private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void activationRebuildsBothListsWithButtonsOff()
    {
        // The deleted record is in the file but must not be listed. The lists are sorted while the
        // numbers keep the file order, so apple comes first although it is record 2.
        openBoth(records({"pear", "apple"}) + deletedRecord("gone"), records({"fig"}));
        QCOMPARE(words(transfer->source()), QStringList({"apple#2", "pear#1"}));
        QCOMPARE(words(transfer->destination()), QStringList({"fig#1"}));
        QCOMPARE(words(lists->index()), QStringList({"apple#2", "pear#1"})); // the source load reloads the current list
        QCOMPARE(view->sourceName, sourcePath());
        QCOMPARE(view->destinationName, destPath());
        QVERIFY(!view->addEnabled);
        QVERIFY(!view->deleteEnabled);
        // Add reads through one list object and writes through the other, so the roles must not
        // share one.
        QVERIFY(lists->destinationList() != lists->currentList());

        view->clickSource(0);
        QVERIFY(view->addEnabled && !view->deleteEnabled);
        view->clickDestination(0);
        QVERIFY(!view->addEnabled && view->deleteEnabled);
        QCOMPARE(view->source, -1); // one selected list at a time
        view->clickSource(1);
        QCOMPARE(view->destination, -1);
    }

    void theDestinationAsCurrentListEmptiesTheSource()
    {
        writeBytes(destPath(), records({"fig", "kiwi"}));
        // The clash is set up before activation: the same path is loaded as the current list and
        // then named as the destination. Activation has to settle it, and the destination wins.
        lists->nameList(ListRole::Current, destPath());
        errors->tell(lists->LoadWordList());
        lists->nameList(ListRole::Destination, destPath());
        transfer->activate();
        QCOMPARE(lists->currentListPath(), QString());
        QVERIFY(!lists->currentList()); // the file is open as the destination only
        // One open file is left, which shows that the current list's handle was closed and not
        // merely forgotten.
        QCOMPARE(lists->files().openCount(), 1);
        QCOMPARE(words(transfer->source()), QStringList());
        QCOMPARE(words(transfer->destination()), QStringList({"fig#1", "kiwi#2"}));
        QCOMPARE(view->sourceName, QString());
    }

    void addCopiesTheWholeRecordUnchanged()
    {
        // Bytes no text box would write: a word with no padding, a definition with a 0xE9 and a NUL, a live
        // flag of 1.
        QByteArray odd = QByteArray("abcdefghijk") + QByteArray("caf\xe9 au lait", 12) + QByteArray(1, '\0')
                         + QByteArray(107, 'x');
        // The two flag bytes hold 1 with the low byte first. The whole record is 11 bytes of word,
        // 12 + 1 + 107 = 120 of definition and 2 of flag, 133 in all.
        odd += QByteArray("\x01\x00", 2);
        QCOMPARE(odd.size(), 133);
        const QByteArray destBefore = record("fig", "A soft fruit.");
        openBoth(record("pear") + odd, destBefore);

        // Rows follow the sorted order, so the row is looked up by word: this one is record 2 in
        // the file but sorts before pear.
        view->clickSource(sourceRowOf(QStringLiteral("abcdefghijk")));
        transfer->AddButton_Click();
        // Comparing raw bytes proves that the record is copied as it stands. Decoding and encoding
        // it again could change the text after the NUL, or the flag.
        QCOMPARE(readBytes(destPath()), destBefore + odd);
        QCOMPARE(words(transfer->destination()), QStringList({"abcdefghijk#2", "fig#1"}));
        QCOMPARE(view->source, -1);
        // The copied word is listed but not selected, so both buttons go off and a second click on
        // Add cannot repeat the copy by accident.
        QCOMPARE(view->destination, -1);
        QVERIFY(!view->addEnabled && !view->deleteEnabled);

        QCOMPARE(view->confirmed, QStringList({"abcdefghijk added to DEST.DAT."}));
        QCOMPARE(readBytes(sourcePath()), record("pear") + odd);
        QVERIFY(platform->messages().empty());
    }

    // A word the destination holds already is not written twice: it is said, and its entry shown.
    void aWordTheDestinationHoldsIsRefused_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("same spelling") << "fig";
        QTest::newRow("other case") << "FIG";
    }
    void aWordTheDestinationHoldsIsRefused()
    {
        QFETCH(QString, word);
        const QByteArray destBefore = record("fig", "A soft fruit.") + record("kiwi");
        // The definition differs from the stored one, so an overwrite would show up in the byte
        // comparison, not only a second record.
        openBoth(record("pear") + record(word.toLatin1(), "Another fig."), destBefore);
        view->clickSource(sourceRowOf(word));
        transfer->AddButton_Click();
        QCOMPARE(readBytes(destPath()), destBefore);
        QCOMPARE(words(transfer->destination()), QStringList({"fig#1", "kiwi#2"}));
        // The message quotes the destination's spelling, so the FIG row also expects fig.
        QCOMPARE(platform->messageTexts(), QStringList({"fig is already in DEST.DAT."}));
        QCOMPARE(view->destination, 0); // shown, and Delete ready for it
        QVERIFY(!view->addEnabled && view->deleteEnabled);
        QVERIFY(view->confirmed.isEmpty());
    }

    void deleteMarksTheRecordAndLeavesNothingSelected()
    {
        const QByteArray dest = records({"apple", "fig", "kiwi"});
        openBoth(records({"pear"}), dest);
        view->clickDestination(destRowOf(QStringLiteral("apple")));
        transfer->DeleteButton_Click();
        // The remaining words keep their numbers: fig is still record 2, because deleting only
        // marks a record and moves nothing.
        QCOMPARE(words(transfer->destination()), QStringList({"fig#2", "kiwi#3"}));
        QCOMPARE(view->destination, -1);
        QCOMPARE(view->source, -1);
        QVERIFY(!view->addEnabled && !view->deleteEnabled);
        // The record keeps its bytes but the flag until Exit compacts the list.
        QByteArray expected = dest;
        // The flag follows 11 bytes of word and 120 of definition, so it sits at offsets 131 and
        // 132. These are also offsets in the file because apple is the first record; the bytes for
        // record n would lie (n - 1) * 133 further on.
        expected[131] = '\xff';
        expected[132] = '\xff';
        QCOMPARE(readBytes(destPath()), expected);
        QCOMPARE(view->confirmed, QStringList({"apple deleted from DEST.DAT."}));

        transfer->DeleteButton_Click(); // nothing selected
        // With no selection, Delete answers with a beep and leaves the file alone.
        QCOMPARE(platform->beeps(), 1);
        QCOMPARE(readBytes(destPath()), expected);
    }

    void addRefusesWithoutBothLists_data()
    {
        QTest::addColumn<bool>("source");
        QTest::addColumn<bool>("destination");
        QTest::addColumn<QString>("message");
        // With neither list open the destination is the one complained about, so it has to be
        // checked before the source.
        QTest::newRow("neither") << false << false << WordTransfer::NoDestinationText;
        QTest::newRow("no destination") << true << false << WordTransfer::NoDestinationText;
        QTest::newRow("no source") << false << true << WordTransfer::NoSourceText;
    }
    void addRefusesWithoutBothLists()
    {
        QFETCH(bool, source);
        QFETCH(bool, destination);
        QFETCH(QString, message);
        // Both files exist in all three rows; only the naming below differs. The refusal therefore
        // depends on which roles are filled, not on what is on disk.
        writeBytes(sourcePath(), records({"pear"}));
        writeBytes(destPath(), QByteArray());
        lists->nameList(ListRole::Current, source ? sourcePath() : QString());
        lists->nameList(ListRole::Destination, destination ? destPath() : QString());
        transfer->activate();
        transfer->AddButton_Click();
        QCOMPARE(platform->messageTexts(), QStringList({message}));
        QCOMPARE(platform->messages().front().title, QStringLiteral("Wendle Hangman"));
        // The refusal must come before the typed word is looked up, or the Word Not Found window
        // would open with no list to add to.
        QVERIFY(view->wordNotFoundShown.isEmpty());
        QCOMPARE(readBytes(destPath()), QByteArray());
    }

    void addOffersATypedWordThatNamesNoEntry()
    {
        openBoth(records({"pear"}), QByteArray());
        // The text is set in the view and also passed to the edit handler: the handler decides on
        // the buttons, and the text is what Add is expected to offer.
        view->text = QStringLiteral("plum"); // typed, no entry clicked first
        transfer->sourceTextEdited(view->text);
        QCOMPARE(view->source, -1);
        // Add is enabled without a selected row, since it is the way to the Word Not Found window.
        QVERIFY(view->addEnabled);
        QVERIFY(!view->deleteEnabled);
        transfer->AddButton_Click();
        QCOMPARE(view->wordNotFoundShown, QStringList({"plum"}));
        QCOMPARE(readBytes(destPath()), QByteArray());

        // A typed word that names an entry, in any case and with spaces around, is that entry.
        transfer->sourceTextEdited(QStringLiteral(" PEAR "));
        QCOMPARE(view->source, 0);
        transfer->AddButton_Click();
        QCOMPARE(readBytes(destPath()), record("pear", "About pear"));
        // Still one, from plum: the second Add copied the entry it found and did not offer the
        // word again.
        QCOMPARE(view->wordNotFoundShown.size(), 1);
    }

    void openingTheOtherRolesFileIsRefused_data()
    {
        QTest::addColumn<bool>("asSource");
        QTest::addColumn<bool>("sameSpelling");
        QTest::newRow("source, same name") << true << true;
        QTest::newRow("source, other spelling") << true << false;
        QTest::newRow("destination, same name") << false << true;
        QTest::newRow("destination, other spelling") << false << false;
    }
    void openingTheOtherRolesFileIsRefused()
    {
        QFETCH(bool, asSource);
        QFETCH(bool, sameSpelling);
        openBoth(records({"pear"}), records({"fig"}));
        const QString other = asSource ? destPath() : sourcePath();
        // The other spelling puts /./ before the file name. The string differs but the file is the
        // same, so comparing the path texts alone would let one file into both roles.
        platform->answerOpenFile(sameSpelling ? other : dir->path() + QStringLiteral("/./") + QFileInfo(other).fileName());
        if (asSource)
            transfer->OpenSourceMenu_Click();
        else
            transfer->OpenDestinationMenu_Click();
        QCOMPARE(platform->messageTexts(),
                 QStringList({asSource ? WordTransfer::SameAsDestinationText : WordTransfer::SameAsSourceText}));
        QCOMPARE(platform->fileRequests().front().filter, WordListFilter);
        QCOMPARE(platform->fileRequests().front().filterIndex, 1);
        if (asSource) {
            // A refused open leaves its role empty and does not fall back to the file that was
            // open before; the other role stays as it was.
            QCOMPARE(lists->currentListPath(), QString());
            QCOMPARE(view->sourceName, QString());
            QCOMPARE(transfer->source().count(), 0);
            QCOMPARE(words(transfer->destination()), QStringList({"fig#1"}));
        } else {
            QCOMPARE(lists->destinationPath(), QString());
            QCOMPARE(view->destinationName, QString());
            QCOMPARE(transfer->destination().count(), 0);
            QCOMPARE(words(transfer->source()), QStringList({"pear#1"}));
        }
        // The file left open belongs to the other role; a second one would be a handle that no
        // role owns.
        QCOMPARE(lists->files().openCount(), 1);
    }

    void cancellingAnOpenLeavesThatRoleClosed()
    {
        openBoth(records({"pear"}), records({"fig"}));
        // Opening and activating may already have cleared the board, so the test counts from here
        // and not from zero.
        const int resets = board->resets();
        platform->cancelOpenFile();
        transfer->OpenSourceMenu_Click();
        // The old source is given up although the dialog was cancelled, so cancelling is not a way
        // to keep the list.
        QCOMPARE(lists->currentListPath(), QString());
        QVERIFY(!lists->currentList());
        QVERIFY(!lists->currentList());
        QCOMPARE(view->sourceName, QString());
        QCOMPARE(transfer->source().count(), 0);
        QCOMPARE(board->resets(), resets + 1);

        platform->cancelOpenFile();
        transfer->OpenDestinationMenu_Click();
        QCOMPARE(lists->destinationPath(), QString());
        QVERIFY(!lists->destinationList());
        QCOMPARE(view->destinationName, QString());
        QCOMPARE(transfer->destination().count(), 0);
        QCOMPARE(board->resets(), resets + 1); // only the source's open clears the board
        // Both cancelled opens must have released their files.
        QCOMPARE(lists->files().openCount(), 0);
        QVERIFY(platform->messages().empty());
    }

    // Open Source and cancel frees the current list's handle; the destination then takes that number.
    // Opening the source again must not close the destination, and Add must write into the destination.
    void eachRoleKeepsItsOwnHandle()
    {
        const QByteArray source = records({"pear", "plum"});
        openBoth(source, QByteArray());
        platform->cancelOpenFile();
        transfer->OpenSourceMenu_Click();
        // Each answer is given just before the click that uses it. The order of the three opens
        // matters: source closed, destination opened, source opened again.
        platform->answerOpenFile(destPath());
        transfer->OpenDestinationMenu_Click();
        platform->answerOpenFile(sourcePath());
        transfer->OpenSourceMenu_Click();

        QVERIFY(lists->currentList() && lists->destinationList());
        QVERIFY(lists->destinationList() != lists->currentList());
        QCOMPARE(lists->currentList()->path(), sourcePath());
        QCOMPARE(lists->destinationList()->path(), destPath());
        view->clickSource(sourceRowOf(QStringLiteral("plum")));
        transfer->AddButton_Click();
        // If the handles were mixed up, plum would be appended to the source, so both files are
        // compared.
        QCOMPARE(readBytes(sourcePath()), source);
        QCOMPARE(readBytes(destPath()), record("plum", "About plum"));
        QVERIFY(platform->messages().empty());
    }

    void exitCompactsAndMayMakeTheDestinationCurrent_data()
    {
        QTest::addColumn<QStringList>("destWords");
        QTest::addColumn<bool>("becomesCurrent");
        // One live word is not enough for the destination to take over as the current list; with
        // two it does.
        QTest::newRow("one word") << QStringList({"fig"}) << false;
        QTest::newRow("two words") << QStringList({"fig", "kiwi"}) << true;
    }
    void exitCompactsAndMayMakeTheDestinationCurrent()
    {
        QFETCH(QStringList, destWords);
        QFETCH(bool, becomesCurrent);
        // The deleted record comes first, so compacting has to move the live ones forward; at the
        // end of the file it could simply be cut off.
        openBoth(records({"pear", "plum"}), deletedRecord("old") + records(destWords));
        transfer->ExitMenu_Click();
        QVERIFY(view->hidden);
        QCOMPARE(readBytes(destPath()), records(destWords));
        // The backup holds the bytes from before compacting, deleted record included.
        QCOMPARE(readBytes(path(ListState::DestBackup)), deletedRecord("old") + records(destWords));
        QCOMPARE(lists->currentListPath(), becomesCurrent ? destPath() : sourcePath());
        // Two in both rows: pear and plum, or fig and kiwi. In the second row it also shows that
        // the count was taken after compacting, since the file held three records before.
        QCOMPARE(lists->recordCount(), qint16(2));
        QCOMPARE(lists->currentList()->path(), lists->currentListPath());
        QVERIFY(platform->messages().empty());
    }

    void exitWithoutADestinationSavesNothing()
    {
        writeBytes(sourcePath(), records({"pear"}) + deletedRecord("old"));
        lists->nameList(ListRole::Current, sourcePath());
        transfer->activate();
        transfer->ExitMenu_Click();
        QVERIFY(view->hidden);
        // Without a destination, Exit must not compact the source either, so its deleted record
        // stays.
        QCOMPARE(readBytes(sourcePath()), records({"pear"}) + deletedRecord("old"));
        QVERIFY(!QFile::exists(path(ListState::DestBackup)));
        // The count is of records, not live words: pear and the deleted old make two.
        QCOMPARE(lists->recordCount(), qint16(2));
    }

    void helpShowsItsTopic()
    {
        transfer->HelpMenu_Click();
        QCOMPARE(platform->helpRequests(), QStringList({"context HANGMAN.HLP 5"}));
    }
};

QTEST_GUILESS_MAIN(TestWordTransfer)
#include "tst_word_transfer.moc"
