#include "ListStateTest.h"

#include <QtTest>

namespace {
class RecordingView : public WordListView
{
public:
    QStringList calls;
    void clearEditorBoxes() override { calls << QStringLiteral("clearEditorBoxes"); }
    void selectFirstIndexEntry() override { calls << QStringLiteral("selectFirstIndexEntry"); }
    void setRestartGameEnabled(bool enabled) override { calls << QStringLiteral("restart %1").arg(enabled); }
    void showListPath(const QString &path) override { calls << QStringLiteral("path ") + path; }
};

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
    RecordingView *view = nullptr;

private slots:
    void init()
    {
        setUpListState();
        view = new RecordingView;
        lists->setView(view);
    }
    void cleanup()
    {
        tearDownListState();
        delete view;
    }

    void loadsInOrderAndBuildsTheSortedIndex()
    {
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
        lists->LoadWordList();
        QCOMPARE(view->calls, QStringList({"clearEditorBoxes", "restart 1", "path "}));
        QCOMPARE(lists->recordCount(), qint16(0));
        QCOMPARE(lists->ListFileNumber, FileTable::Handle(0));
        QVERIFY(platform->messages().empty());
    }

    void loadingAMissingListCreatesIt()
    {
        lists->DatabaseFile = path(QStringLiteral("NEW.DAT"));
        lists->LoadWordList();
        QVERIFY(QFile::exists(lists->DatabaseFile));
        QCOMPARE(QFileInfo(lists->DatabaseFile).size(), qint64(0));
        QCOMPARE(lists->index().count(), 0);
        QVERIFY(!view->calls.contains(QStringLiteral("selectFirstIndexEntry")));
    }

    void reloadingClosesThePreviousHandle()
    {
        openList(records({"one", "two"}));
        lists->LoadWordList();
        lists->LoadWordList();
        QCOMPARE(lists->files().openCount(), 1);
    }

    void anAppendOverwritesAShortFragment()
    {
        openList(records({"one"}) + QByteArray(20, 'x'));
        QCOMPARE(lists->recordCount(), qint16(1));
        WordListFile *list = lists->currentList();
        QCOMPARE(list->appendPosition(), qint64(2));
        Failure failure;
        QVERIFY(list->write(list->appendPosition(), WordEntry::fromRecord(record("two").constData(), 133), &failure));
        QCOMPARE(readBytes(listPath()), records({"one"}) + record("two"));
    }

    void appendAllWritesThemAllAfterTheLast()
    {
        openList(records({"one"}) + QByteArray(20, 'x'));
        WordListFile *list = lists->currentList();
        const auto entry = [](const QString &word) {
            return WordEntry::fromRecord(records({word}).constData(), WordEntry::RecordSize);
        };
        Failure failure;
        QVERIFY(list->appendAll({entry(QStringLiteral("two")), entry(QStringLiteral("three"))}, &failure));
        QCOMPARE(readBytes(listPath()), records({"one", "two", "three"}));

        // Past the last record number: nothing is written.
        QVERIFY(!list->appendAll(std::vector<WordEntry>(32765, entry(QStringLiteral("w"))), &failure));
        QCOMPARE(failure.number, Failure::TooManyRecords);
        QCOMPARE(readBytes(listPath()), records({"one", "two", "three"}));
        QVERIFY(list->appendAll(std::vector<WordEntry>(32764, entry(QStringLiteral("w"))), &failure));
        QCOMPARE(list->recordCount(), MaxRecordCount);
    }

    void aLongFragmentCountsAsARecord()
    {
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
        const QByteArray mixed = record("a") + deletedRecord("b") + record("c") + deletedRecord("d") + record("e");
        QTest::newRow("no deleted records") << records({"x", "y"}) << records({"x", "y"}) << QStringList({"x#1", "y#2"});
        QTest::newRow("some deleted") << mixed << record("a") + record("c") + record("e")
                                      << QStringList({"a#1", "c#2", "e#3"});
        QTest::newRow("all deleted") << deletedRecord("a") + deletedRecord("b") << QByteArray() << QStringList();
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
        lists->SaveDatabase();
        QCOMPARE(readBytes(listPath()), after);
        QCOMPARE(readBytes(backupPath()), before);
        QCOMPARE(indexWords(lists->index()), index);
        QCOMPARE(lists->recordCount(), qint16(after.size() / 133));
        QCOMPARE(view->calls.first(), QStringLiteral("clearEditorBoxes")); // reloaded
        QVERIFY(lists->currentList());
        QVERIFY(platform->messages().empty());
    }

    void threeOfTenDeletedLeavesSevenRenumbered()
    {
        QByteArray bytes;
        for (int i = 0; i < 10; ++i)
            bytes += (i % 3 == 1) ? deletedRecord(QString::number(i)) : record(QString::number(i));
        openList(bytes);
        lists->SaveDatabase();
        QCOMPARE(lists->recordCount(), qint16(7));
        QCOMPARE(indexWords(lists->index()), QStringList({"0#1", "2#2", "3#3", "5#4", "6#5", "8#6", "9#7"}));
    }

    void secondSaveBacksUpTheCompactedList()
    {
        openList(record("a") + deletedRecord("b") + record("c"));
        lists->SaveDatabase();
        lists->SaveDatabase();
        QCOMPARE(readBytes(backupPath()), record("a") + record("c"));
        QCOMPARE(readBytes(listPath()), record("a") + record("c"));
    }

    void savingWithoutAListDoesNothing()
    {
        openList(records({"a"}));
        lists->DatabaseFile.clear();
        view->calls.clear();
        lists->SaveDatabase();
        QVERIFY(view->calls.isEmpty());
        QVERIFY(!QFile::exists(backupPath()));
        QCOMPARE(lists->files().openCount(), 1); // nothing closed
    }

    void saveDestFileUsesItsOwnBackupAndReloadsTheCurrentList()
    {
        openList(records({"cur"}));
        const QString dest = path(QStringLiteral("DEST.DAT"));
        writeBytes(dest, record("keep") + deletedRecord("drop"));
        lists->DestFile = dest;
        Failure failure;
        lists->DestFileNumber = lists->openList(dest, &failure);
        lists->SaveDestFile();
        QCOMPARE(readBytes(dest), record("keep"));
        QCOMPARE(readBytes(path(ListState::DestBackup)), record("keep") + deletedRecord("drop"));
        QVERIFY(!QFile::exists(backupPath()));
        QVERIFY(lists->currentList());
        QVERIFY(!lists->destinationList()); // every file was closed; the current list alone is reopened
        QCOMPARE(indexWords(lists->index()), QStringList({"cur#1"}));
    }

    void aFaultAtAnyStepLosesNothing_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<qint64>("afterBytes");
        QTest::addColumn<bool>("backupIsOld");
        using F = FaultyFileSystem::Fault;
        QTest::newRow("list unreadable") << int(F::ReadList) << qint64(0) << true;
        QTest::newRow("new list not created") << int(F::OpenReplacement) << qint64(0) << true;
        QTest::newRow("new list write stops at 0") << int(F::WriteReplacement) << qint64(0) << true;
        QTest::newRow("new list write stops mid-record") << int(F::WriteReplacement) << qint64(200) << true;
        QTest::newRow("backup not created") << int(F::OpenBackup) << qint64(0) << true;
        QTest::newRow("backup write stops mid-record") << int(F::WriteBackup) << qint64(300) << true;
        QTest::newRow("new list not put in place") << int(F::Commit) << qint64(0) << false;
    }
    void aFaultAtAnyStepLosesNothing()
    {
        QFETCH(int, fault);
        QFETCH(qint64, afterBytes);
        QFETCH(bool, backupIsOld);
        const QByteArray before = record("a") + deletedRecord("b") + record("c") + record("d");
        const QByteArray oldBackup = records({"old"});
        writeBytes(backupPath(), oldBackup);
        openList(before);

        fs->fault = FaultyFileSystem::Fault(fault);
        fs->failAfterBytes = afterBytes;
        lists->SaveDatabase();

        QCOMPARE(readBytes(listPath()), before);
        QCOMPARE(platform->messages().size(), size_t(1));
        QVERIFY(platform->messages().front().text.contains(QStringLiteral("Module: Hangman1 - SaveDatabase\r")));
        // The backup is either untouched or, once the save got that far, the list as it was: never partial.
        if (backupIsOld)
            QCOMPARE(readBytes(backupPath()), oldBackup);
        else if (QFile::exists(backupPath()))
            QCOMPARE(readBytes(backupPath()), before);
        // The list is reopened and playable as before.
        QCOMPARE(lists->recordCount(), qint16(4));
        QVERIFY(lists->currentList());
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QDir(dir->path()).entryList({"*.DAT", "*.BAK"}, QDir::Files));
    }

    void aFailedDestinationSaveIsReportedUnderItsOwnLabel()
    {
        openList(records({"cur"}));
        const QString dest = path(QStringLiteral("DEST.DAT"));
        const QByteArray before = record("keep") + deletedRecord("drop");
        writeBytes(dest, before);
        lists->DestFile = dest;
        fs->fault = FaultyFileSystem::Fault::Commit;
        lists->SaveDestFile();
        QCOMPARE(readBytes(dest), before);
        QCOMPARE(platform->messageTexts().size(), 1);
        QVERIFY(platform->messageTexts().front().contains(QStringLiteral("Module: CustomWordListEditor - SaveDestFile\r")));
        QVERIFY(lists->currentList()); // the current list is reopened all the same
    }

    void theBackupKeepsTheListPrivate()
    {
        openList(records({"secret"}));
        QFile::setPermissions(listPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        lists->SaveDatabase();
        QCOMPARE(QFile::permissions(backupPath()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(QFile::permissions(listPath()) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void truncateTakesBackAppendedRecords()
    {
        openList(records({"one"}) + QByteArray(10, 'x'));
        WordListFile *list = lists->currentList();
        Failure failure;
        QVERIFY(list->write(list->appendPosition(), WordEntry(), &failure));
        QVERIFY(list->truncate(143, &failure));
        QCOMPARE(QFileInfo(listPath()).size(), qint64(143));
    }

    void aListNamedLikeTheBackupIsNotDeleted()
    {
        writeBytes(backupPath(), record("a") + deletedRecord("b"));
        lists->DatabaseFile = backupPath();
        lists->LoadWordList();
        lists->SaveDatabase();
        QCOMPARE(readBytes(backupPath()), record("a"));
        QVERIFY(platform->messages().empty());
    }

    void aReadOnlyListPlaysButRefusesChanges()
    {
        fs->fault = FaultyFileSystem::Fault::ReadOnlyLists;
        const QByteArray before = record("a") + deletedRecord("b") + record("c");
        openList(before);
        QCOMPARE(lists->recordCount(), qint16(3));
        Failure failure;
        QVERIFY(lists->currentList()->read(3, &failure));
        QVERIFY(!lists->currentList()->write(4, WordEntry(), &failure));
        QCOMPARE(failure.number, Failure::PermissionDenied);

        lists->SaveDatabase();
        QCOMPARE(readBytes(listPath()), before);
        QCOMPARE(platform->messages().size(), size_t(1));
        QVERIFY(platform->messages().front().text.contains(QStringLiteral("Error Number: 70\r")));
    }

    void aListTooLongForRecordNumbersIsNotOpened()
    {
        const QByteArray one = record("w");
        QByteArray bytes;
        bytes.reserve(133 * 32768);
        for (int i = 0; i < 32768; ++i)
            bytes += one;
        openList(bytes);
        QCOMPARE(lists->recordCount(), qint16(0));
        QVERIFY(!lists->currentList());
        QCOMPARE(platform->messages().size(), size_t(1));
        QVERIFY(platform->messages().front().text.contains(QStringLiteral("more than 32767 records")));

        platform->clearMessages();
        lists->SaveDatabase();
        QCOMPARE(QFileInfo(listPath()).size(), qint64(bytes.size()));
        QVERIFY(!QFile::exists(backupPath()));
        QVERIFY(platform->messages().front().text.contains(QStringLiteral("Module: Hangman1 - SaveDatabase\r")));
    }

    void killFileReportsOnlyRealFailures()
    {
        lists->KillFile(QString());
        lists->KillFile(path(QStringLiteral("missing.bak")));
        QVERIFY(platform->messages().empty());

        writeBytes(path(QStringLiteral("x.bak")), "x");
        fs->fault = FaultyFileSystem::Fault::RemoveBackup;
        lists->KillFile(path(QStringLiteral("x.bak")));
        QCOMPARE(platform->messages().size(), size_t(1));
        QCOMPARE(platform->messages().front().text,
                 QStringLiteral("ERROR\r\rModule: Hangman1 - KillFile\rError Number: 70\rDescription: Injected fault: remove\r"));
        QCOMPARE(platform->messages().front().title, QStringLiteral("Wendle Hangman"));
    }

    void closingTheCurrentListNeedsItsName()
    {
        openList(records({"a"}));
        lists->DatabaseFile.clear();
        lists->closeCurrentList();
        QVERIFY(lists->currentList());
        lists->DatabaseFile = listPath();
        lists->closeCurrentList();
        QVERIFY(!lists->currentList());
        QCOMPARE(lists->ListFileNumber, FileTable::Handle(0));
        QCOMPARE(lists->DatabaseFile, QString());
    }
};

QTEST_GUILESS_MAIN(TestListState)
#include "tst_list_state.moc"
