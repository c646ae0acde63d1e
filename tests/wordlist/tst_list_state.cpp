/*
 * Runs a list state on files in a test folder and checks the bytes on disk, the sorted index, the
 * calls made to the view and the messages shown. A typical test builds a list from 133-byte
 * records, loads it with openList, sometimes changes the file or the index behind the state's
 * back, then saves or loads and compares. The notices that loads and saves return go through tell
 * to the platform, so an empty message list means nothing was reported. Loading leaves its own
 * entries in view->calls, so a test of a later step clears them first.
 */
#include "ListStateTest.h"
#include "support/RecordingListView.h"

#include <QtTest>

namespace {
// Gives one "word#record" string for each row, in row order, so a single comparison checks the
// sorting and the record numbers together.
QStringList indexWords(WordIndex &index)
{
    QStringList words;
    for (const auto &item : index.items())
        words << QStringLiteral("%1#%2").arg(item.text).arg(item.recordNumber);
    return words;
}
} // namespace

class TestListState : public ListStateTest
{
    Q_OBJECT
private:
    // Made anew in init and deleted in cleanup. It keeps the calls it gets as strings in order, so
    // tests can compare the sequence as well as the content.
    RecordingListView *view = nullptr;

private slots:
    void init()
    {
        // The list state has to be set up before setView can be called on it.
        setUpListState();
        view = new RecordingListView;
        lists->setView(view);
    }
    void cleanup()
    {
        // The state was given a plain pointer to the view, so the view is deleted after the
        // teardown and not before it.
        tearDownListState();
        delete view;
    }

    void loadsInOrderAndBuildsTheSortedIndex()
    {
        // Records 1 to 5 are pear, fig (deleted), Apple, apple and banana. The deleted fig keeps
        // number 2 but gets no row in the index, which is why banana is listed as record 5.
        QByteArray bytes = record(QStringLiteral("pear")) + deletedRecord(QStringLiteral("fig"))
                           + record(QStringLiteral("Apple")) + record(QStringLiteral("apple"))
                           + record(QStringLiteral("banana"));
        openList(bytes);
        QCOMPARE(view->calls, QStringList({"clearEditorBoxes", "selectFirstIndexEntry", "restart 1", "path " + listPath()}));
        QCOMPARE(lists->recordCount(), qint16(5)); // deleted records count until a save
        // Case-insensitive order; equal words both listed with their own record numbers.
        QCOMPARE(indexWords(lists->index()), QStringList({"Apple#3", "apple#4", "banana#5", "pear#1"}));
        QVERIFY(lists->currentList());
        QVERIFY(platform->messages().empty());
    }

    void loadingNothingLeavesAnEmptyState()
    {
        tell(lists->LoadWordList());
        // With no list named there is no first entry to select, but the boxes are still cleared
        // and the view is still given the path, here an empty one.
        QCOMPARE(view->calls, QStringList({"clearEditorBoxes", "restart 1", "path "}));
        QCOMPARE(lists->recordCount(), qint16(0));
        QVERIFY(!lists->currentList());
        QVERIFY(platform->messages().empty());
    }

    void loadingAMissingListCreatesIt()
    {
        // nameList sets the path without opening anything, so it is LoadWordList that meets the
        // missing file and makes it with zero bytes.
        lists->nameList(ListRole::Current, path(QStringLiteral("NEW.DAT")));
        tell(lists->LoadWordList());
        QVERIFY(QFile::exists(lists->currentListPath()));
        QCOMPARE(QFileInfo(lists->currentListPath()).size(), qint64(0));
        QCOMPARE(lists->index().count(), 0);
        QVERIFY(!view->calls.contains(QStringLiteral("selectFirstIndexEntry")));
    }

    void reloadingClosesThePreviousHandle()
    {
        openList(records({"one", "two"}));
        tell(lists->LoadWordList());
        tell(lists->LoadWordList());
        // The list has been loaded three times by now. A load that left the earlier handle open
        // would give a count of 3.
        QCOMPARE(lists->files().openCount(), 1);
    }

    void aLongFragmentCountsAsARecord()
    {
        // The cut leaves 67 of 133 bytes, just over half a record. It falls right after the 56
        // x's, so nothing of " cut off" is left to read back in the definition.
        openList(records({"one"}) + record(QStringLiteral("two"), QString(56, 'x') + QStringLiteral(" cut off")).left(67));
        QCOMPARE(lists->recordCount(), qint16(2));
        QCOMPARE(indexWords(lists->index()), QStringList({"one#1", "two#2"}));
        Failure failure;
        const auto entry = lists->currentList()->read(2, &failure);
        QVERIFY(entry);
        QCOMPARE(entry->definitionText(), QString(56, 'x'));
    }

    void savingCompactsAndKeepsTheOldListAsBackup_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QStringList>("index");
        // Five records, of which 2 and 4 are deleted: the save moves c from record 3 to 2 and e
        // from 5 to 3.
        const QByteArray mixed = record("a") + deletedRecord("b") + record("c") + deletedRecord("d") + record("e");
        QTest::newRow("no deleted records") << records({"x", "y"}) << records({"x", "y"}) << QStringList({"x#1", "y#2"});
        QTest::newRow("some deleted") << mixed << record("a") + record("c") + record("e")
                                      << QStringList({"a#1", "c#2", "e#3"});
        QTest::newRow("all deleted") << deletedRecord("a") + deletedRecord("b") << QByteArray() << QStringList();
        // The save completes the 80-byte fragment to a full record: 80 bytes kept, 51 spaces and 2
        // zero bytes make 133.
        QTest::newRow("fragment padded out") << record("a") + record("b", "Long enough").left(80)
                                             << record("a") + record("b", "Long enough").left(80) + QByteArray(51, ' ') + QByteArray(2, '\0')
                                             << QStringList({"a#1", "b#2"});
        QTest::newRow("empty list") << QByteArray() << QByteArray() << QStringList();
    }
    void savingCompactsAndKeepsTheOldListAsBackup()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QStringList, index);
        openList(before);
        view->calls.clear();
        tell(lists->SaveDatabase());
        QCOMPARE(readBytes(listPath()), after);
        // The backup is the old file byte for byte, with its deleted records and with a fragment
        // still cut short.
        QCOMPARE(readBytes(backupPath()), before);
        QCOMPARE(indexWords(lists->index()), index);
        // For the mixed list 399 bytes remain, and 399 / 133 gives 3 records.
        QCOMPARE(lists->recordCount(), qint16(after.size() / 133));
        QCOMPARE(view->calls.first(), QStringLiteral("clearEditorBoxes")); // reloaded
        QVERIFY(lists->currentList());
        QVERIFY(platform->messages().empty());
    }

    // The command line's save: the same list and backup, byte for byte, but nothing loaded again.
    void compactingWithoutLoadingSavesTheSameBytes_data() { savingCompactsAndKeepsTheOldListAsBackup_data(); }
    void compactingWithoutLoadingSavesTheSameBytes()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        openList(before);
        const QStringList indexBefore = indexWords(lists->index());
        view->calls.clear();
        Notices told;
        // The result is the number of records left in the file. An empty list gives 0, which is a
        // success and differs from the empty optional of a failed save.
        QCOMPARE(lists->compactDatabase(&told), std::optional<qint64>(after.size() / 133));
        QVERIFY(told.empty());
        QCOMPARE(readBytes(listPath()), after);
        QCOMPARE(readBytes(backupPath()), before);
        QVERIFY(view->calls.isEmpty());
        // The index keeps its old numbers: for the mixed list it still says c#3 and e#5, though
        // the file now has them as records 2 and 3. Record numbers from this index must not be
        // used on the compacted file before a load.
        QCOMPARE(indexWords(lists->index()), indexBefore);
        QVERIFY(platform->messages().empty());
    }

    void compactingWithoutLoadingTellsAFailedSave()
    {
        openList(record("a") + deletedRecord("b"));
        // The fault is set after the list is open, so that the load succeeds and the save is what
        // fails.
        fs->fault = FaultyFileSystem::Fault::Commit;
        Notices told;
        QCOMPARE(lists->compactDatabase(&told), std::optional<qint64>());
        QCOMPARE(readBytes(listPath()), record("a") + deletedRecord("b"));
        // The failure comes back as a value; nothing is shown.
        QCOMPARE(told.size(), size_t(1));
        QCOMPARE(told.front().label, QStringLiteral("Hangman1 - SaveDatabase"));
        QCOMPARE(told.front().failure.description, QStringLiteral("Injected fault: rename")); // the commit is a rename
        QVERIFY(platform->messages().empty());
    }

    void threeOfTenDeletedLeavesSevenRenumbered()
    {
        QByteArray bytes;
        // Deletes 1, 4 and 7. Words sit one below their record number, so 9 is record 10 before
        // the save and, with three records gone ahead of it, record 7 after.
        for (int i = 0; i < 10; ++i)
            bytes += (i % 3 == 1) ? deletedRecord(QString::number(i)) : record(QString::number(i));
        openList(bytes);
        tell(lists->SaveDatabase());
        QCOMPARE(lists->recordCount(), qint16(7));
        QCOMPARE(indexWords(lists->index()), QStringList({"0#1", "2#2", "3#3", "5#4", "6#5", "8#6", "9#7"}));
    }

    // The index a save leaves is the one a load of the saved list builds, whether the save could keep the
    // rows it had (kept: renumbered, without a reset) or the index or the file changed apart after the load.
    void theIndexAfterASaveIsTheOneALoadBuilds_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("kept");
        QTest::newRow("nothing changed") << QString() << true;
        QTest::newRow("an item added to the index alone") << QStringLiteral("index") << false;
        QTest::newRow("a word written to the file alone") << QStringLiteral("file") << false;
        QTest::newRow("an accented word written to the file alone") << QStringLiteral("file accented") << false;
        QTest::newRow("a record deleted in the file alone") << QStringLiteral("delete") << false;
        // As the editor changes both.
        QTest::newRow("a word edited in both") << QStringLiteral("both edited") << true;
        QTest::newRow("an accented word edited in both") << QStringLiteral("both accented") << true;
        QTest::newRow("a word deleted in both") << QStringLiteral("both deleted") << true;
        // The edited word goes after its equals, where a load puts it before them.
        QTest::newRow("a word edited in both to equal later ones") << QStringLiteral("both equal") << false;
    }
    void theIndexAfterASaveIsTheOneALoadBuilds()
    {
        QFETCH(QString, change);
        QFETCH(bool, kept);
        // Unsorted, equal words apart, deleted records between them, a fragment at the end.
        openList(record("pear") + deletedRecord("fig") + record("apple") + record("Apple") + deletedRecord("kiwi")
                 + record("apple") + record("banana") + record("Cherry", "Long enough").left(90));
        WordIndex &index = lists->index();
        // Finds the row that holds a record number, or -1. Records 1, 3 and 6, the ones looked up
        // below, are live after the load and so have a row.
        const auto rowOf = [&index](qint16 recordNumber) {
            for (int row = 0; row < index.count(); ++row)
                if (index.at(row).recordNumber == recordNumber)
                    return row;
            return -1;
        };
        // Writes straight into the open file and leaves the index alone, so a caller that wants
        // both to agree has to change the index as well.
        const auto writeRecord = [this](qint16 number, const QString &word, qint16 deleted) {
            WordEntry entry;
            entry.setText(word, QString());
            entry.Deleted = deleted;
            Failure failure;
            return lists->currentList()->write(number, entry, &failure);
        };
        // An accented word read from the file has to equal the text held in the index, or the
        // "both accented" case would lose its rows to a reset.
        const QString edited = change.endsWith(QLatin1String("accented")) ? QStringLiteral("p\u00eache") : QStringLiteral("date");
        if (change == QLatin1String("index")) {
            // Record 5 is the deleted kiwi, so this adds a row that no load of the file would
            // build.
            index.insert(QStringLiteral(" kiwi "), 5);
        } else if (change.startsWith(QLatin1String("file")) || change == QLatin1String("delete")) {
            QVERIFY(writeRecord(3, edited, change == QLatin1String("delete") ? WordEntry::DeletedMark : 0));
        } else if (change.startsWith(QLatin1String("both")) && change != QLatin1String("both deleted")) {
            // Record 1 becomes a fourth apple. Inserting puts it last, as records 3, 4, 6, 1,
            // while a load lists equal words by record number, as 1, 3, 4, 6. Keeping the rows
            // would leave the wrong order, so a reset is expected.
            const bool equal = change == QLatin1String("both equal");
            const qint16 number = equal ? 1 : 3;
            const QString word = equal ? QStringLiteral("apple") : edited;
            QVERIFY(writeRecord(number, word, 0));
            index.removeAt(rowOf(number));
            index.insert(word, number);
        } else if (change == QLatin1String("both deleted")) {
            QVERIFY(writeRecord(6, QStringLiteral("apple"), WordEntry::DeletedMark));
            index.removeAt(rowOf(6));
        }
        // The spy starts after the edits and is read before the reload, so it counts the resets of
        // the save alone.
        QSignalSpy resets(&index, &QAbstractItemModel::modelReset);
        tell(lists->SaveDatabase());
        QCOMPARE(resets.isEmpty(), kept);
        // Copied out now, because the load below fills the same index again.
        const QStringList saved = indexWords(index);
        tell(lists->LoadWordList());
        QCOMPARE(saved, indexWords(index));
        QVERIFY(platform->messages().empty());
    }

    void secondSaveBacksUpTheCompactedList()
    {
        openList(record("a") + deletedRecord("b") + record("c"));
        tell(lists->SaveDatabase());
        tell(lists->SaveDatabase());
        // The second save replaces the first backup, so the deleted b, which the first backup
        // still held, is gone from both files.
        QCOMPARE(readBytes(backupPath()), record("a") + record("c"));
        QCOMPARE(readBytes(listPath()), record("a") + record("c"));
    }

    void savingWithoutAListDoesNothing()
    {
        openList(records({"a"}));
        // Clears the name while the file stays open: a save goes by the name, not by the open
        // handle.
        lists->nameList(ListRole::Current, QString());
        view->calls.clear();
        tell(lists->SaveDatabase());
        QVERIFY(view->calls.isEmpty());
        QVERIFY(!QFile::exists(backupPath()));
        QCOMPARE(lists->files().openCount(), 1); // nothing closed
    }

    void saveDestFileUsesItsOwnBackupAndReloadsTheCurrentList()
    {
        openList(records({"cur"}));
        const QString dest = path(QStringLiteral("DEST.DAT"));
        writeBytes(dest, record("keep") + deletedRecord("drop"));
        // A result that tests true would be a failure to open.
        QVERIFY(!lists->openFile(ListRole::Destination, dest));
        tell(lists->SaveDestFile());
        QCOMPARE(readBytes(dest), record("keep"));
        QCOMPARE(readBytes(path(ListState::DestBackup)), record("keep") + deletedRecord("drop"));
        QVERIFY(!QFile::exists(backupPath()));
        QVERIFY(lists->currentList());
        QVERIFY(!lists->destinationList()); // every file was closed; the current list alone is reopened
        QCOMPARE(indexWords(lists->index()), QStringList({"cur#1"}));
    }

    // Started from the desktop, the backups go to the data folder; the working folder gets none.
    void aBackupFolderTakesBothBackups()
    {
        const QString folder = path(QStringLiteral("data/Hangman"));
        QVERIFY(QDir().mkpath(folder));
        lists->setBackupFolder(folder);
        openList(record("a") + deletedRecord("b"));
        const QString dest = path(QStringLiteral("DEST.DAT"));
        writeBytes(dest, record("keep") + deletedRecord("drop"));
        // Naming the destination is enough here: SaveDestFile works without the file having been
        // opened first.
        lists->nameList(ListRole::Destination, dest);
        tell(lists->SaveDatabase());
        tell(lists->SaveDestFile());
        QCOMPARE(readBytes(folder + QStringLiteral("/DATABASE.BAK")), record("a") + deletedRecord("b"));
        QCOMPARE(readBytes(folder + QStringLiteral("/DESTFILE.BAK")), record("keep") + deletedRecord("drop"));
        QVERIFY(!QFile::exists(backupPath()));
        QVERIFY(!QFile::exists(path(ListState::DestBackup)));
        QCOMPARE(readBytes(listPath()), record("a"));
    }

    void theBackupKeepsTheListPrivate()
    {
        openList(records({"secret"}));
        // The save puts a new file in the list's place and writes a backup beside it, so both have
        // to take over the owner-only permissions instead of getting default ones.
        QFile::setPermissions(listPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        tell(lists->SaveDatabase());
        // Qt reports the current user's rights in the User flags besides the Owner ones. They are
        // masked out, so what is compared is the owner, group and other rights.
        QCOMPARE(QFile::permissions(backupPath()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(QFile::permissions(listPath()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void aReadOnlyListPlaysButRefusesChanges()
    {
        // Set before openList, so that the list is already read-only when it is opened.
        fs->fault = FaultyFileSystem::Fault::ReadOnlyLists;
        const QByteArray before = record("a") + deletedRecord("b") + record("c");
        openList(before);
        QCOMPARE(lists->recordCount(), qint16(3));
        Failure failure;
        QVERIFY(lists->currentList()->read(3, &failure));
        // Record 4 would be a new one after the last of three. The refusal has to come back as a
        // failure and leave the file's length and bytes alone.
        QVERIFY(!lists->currentList()->write(4, WordEntry(), &failure));
        QCOMPARE(failure.number, Failure::PermissionDenied);
        QCOMPARE(readBytes(listPath()), before);
    }

    void aListTooLongForRecordNumbersIsNotOpened()
    {
        const QByteArray one = record("w");
        QByteArray bytes;
        bytes.reserve(133 * 32768);
        // Record numbers are qint16, which ends at 32767, so 32768 records is the shortest list
        // that is too long.
        for (int i = 0; i < 32768; ++i)
            bytes += one;
        openList(bytes);
        QCOMPARE(lists->recordCount(), qint16(0));
        QVERIFY(!lists->currentList());
        QCOMPARE(platform->messages().size(), size_t(1));
        QVERIFY(platform->messages().front().text.contains(QStringLiteral("more than 32767 records")));

        platform->clearMessages();
        // The list is still named although it did not open. The save must refuse it too, or it
        // could replace the user's file with what little was loaded.
        tell(lists->SaveDatabase());
        QCOMPARE(QFileInfo(listPath()).size(), qint64(bytes.size()));
        QVERIFY(!QFile::exists(backupPath()));
        QVERIFY(platform->messages().front().text.contains(QStringLiteral("Module: Hangman1 - SaveDatabase\r")));
    }


    void closingTheCurrentListNeedsItsName()
    {
        openList(records({"a"}));
        lists->nameList(ListRole::Current, QString());
        lists->closeCurrentList();
        // Without a name closeCurrentList leaves the file open. Once the name is back it closes
        // the file and clears the name itself, so a caller who needs the path must read it first.
        QVERIFY(lists->currentList());
        lists->nameList(ListRole::Current, listPath());
        lists->closeCurrentList();
        QVERIFY(!lists->currentList());
        QCOMPARE(lists->files().openCount(), 0);
        QCOMPARE(lists->currentListPath(), QString());
    }
};

QTEST_GUILESS_MAIN(TestListState)
#include "tst_list_state.moc"
