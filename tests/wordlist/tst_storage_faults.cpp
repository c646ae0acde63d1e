#include "ListStateTest.h"

#include <QtTest>

// Lists on a full disk and in shared folders: after any failure the file on disk and the program's
// idea of it agree, and no list is copied where another user could read it.
class TestStorageFaults : public ListStateTest
{
    Q_OBJECT
private:
    qint64 lengthOnDisk() const { return QFileInfo(listPath()).size(); }

    static WordEntry entry(const QString &word)
    {
        WordEntry e;
        e.setText(word, QStringLiteral("About ") + word);
        return e;
    }

    QString onlyMessage() const
    {
        return platform->messages().size() == 1 ? platform->messages().front().text : QString();
    }

private slots:
    void init() { setUpListState(); }
    void cleanup() { tearDownListState(); }

    void aFullDiskFailsTheWriteAndLeavesTheCountTrue_data()
    {
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<bool>("overQuota");
        QTest::newRow("no room") << qint64(0) << false;
        QTest::newRow("room for part of the record") << qint64(50) << false;
        QTest::newRow("one byte short") << qint64(132) << false;
        QTest::newRow("over the quota") << qint64(50) << true;
    }
    void aFullDiskFailsTheWriteAndLeavesTheCountTrue()
    {
        QFETCH(qint64, freeBytes);
        QFETCH(bool, overQuota);
        fs->fault = FaultyFileSystem::Fault::FullDisk;
        fs->freeBytes = freeBytes;
        fs->overQuota = overQuota;
        WordListFile *list = openList(records({"one", "two"}));
        QVERIFY(list);

        Failure failure;
        QVERIFY(!list->write(list->appendPosition(), entry(QStringLiteral("three")), &failure));
        QCOMPARE(failure.number, Failure::DiskFull);
        // What reached the disk is what the list counts, and the records before it still read.
        QCOMPARE(lengthOnDisk(), 266 + freeBytes);
        QCOMPARE(list->recordCount(), recordCountOfLength(lengthOnDisk()));
        QVERIFY(list->read(1, &failure));
        lists->files().closeAll();
        QCOMPARE(lengthOnDisk(), 266 + freeBytes); // nothing was held back to arrive later
    }

    void aFullDiskAppendsAllOrNothing_data()
    {
        QTest::addColumn<qint64>("freeBytes");
        QTest::newRow("first record") << qint64(20);
        QTest::newRow("inside the third") << qint64(2 * 133 + 70);
        QTest::newRow("at the end of the second") << qint64(2 * 133);
    }
    void aFullDiskAppendsAllOrNothing()
    {
        QFETCH(qint64, freeBytes);
        fs->fault = FaultyFileSystem::Fault::FullDisk;
        fs->freeBytes = freeBytes;
        const QByteArray before = records({"one"}) + QByteArray(10, 'x'); // a fragment the first append covers
        WordListFile *list = openList(before);
        QVERIFY(list);

        Failure failure;
        QVERIFY(!list->appendAll({entry("a"), entry("b"), entry("c"), entry("d")}, &failure));
        QCOMPARE(failure.number, Failure::DiskFull);
        QCOMPARE(list->recordCount(), qint64(1));
        lists->files().closeAll();
        QCOMPARE(lengthOnDisk(), qint64(before.size()));
        QCOMPARE(readBytes(listPath()).left(133), before.left(133));
    }

    void aFullDiskStopsTheSave_data()
    {
        QTest::addColumn<qint64>("freeBytes");
        QTest::newRow("new list") << qint64(100);
        QTest::newRow("backup") << qint64(2 * 133 + 150); // the compacted list fits, its backup does not
    }
    void aFullDiskStopsTheSave()
    {
        QFETCH(qint64, freeBytes);
        const QByteArray before = record("a") + deletedRecord("b") + record("c");
        openList(before);
        fs->fault = FaultyFileSystem::Fault::FullDisk;
        fs->freeBytes = freeBytes;
        lists->SaveDatabase();
        QCOMPARE(readBytes(listPath()), before);
        QVERIFY(!QFile::exists(backupPath()));
        const QString message = onlyMessage();
        QVERIFY2(message.contains(QStringLiteral("Module: Hangman1 - SaveDatabase\rError Number: 61\r")), qPrintable(message));
    }

    void anAppendPastTheLastRecordNumberIsTooManyRecords()
    {
        WordListFile *list = openList(record("w").repeated(int(MaxRecordCount)));
        QVERIFY(list);
        Failure failure;
        QVERIFY(!list->write(MaxRecordCount + 1, entry("more"), &failure));
        QCOMPARE(failure.number, Failure::TooManyRecords);
        QVERIFY(!list->write(MaxRecordCount + 2, entry("more"), &failure));
        QCOMPARE(failure.number, Failure::DeviceIoError); // not the next record: a bad number
    }

    void aPercentSignInTheListNameStaysInTheMessage()
    {
        lists->DatabaseFile = dir->filePath(QStringLiteral("L%1%2.DAT"));
        writeBytes(lists->DatabaseFile, record("w").repeated(int(MaxRecordCount) + 1));
        lists->LoadWordList();
        QVERIFY2(onlyMessage().startsWith(QStringLiteral("The word list ") + lists->DatabaseFile
                                          + QStringLiteral(" cannot be opened: it has more than 32767 records.")),
                 qPrintable(onlyMessage()));
    }

    // Another user's old backup in a shared sticky folder cannot be removed: it is left alone.
    void anOldBackupThatStaysStopsTheSave()
    {
        const QByteArray theirs = records({"theirs"});
        writeBytes(backupPath(), theirs);
        const QByteArray before = record("a") + deletedRecord("b");
        openList(before);
        fs->fault = FaultyFileSystem::Fault::RemoveBackup;
        lists->SaveDatabase();
        QCOMPARE(readBytes(backupPath()), theirs);
        QCOMPARE(readBytes(listPath()), before);
        // The new backup is renamed over the old one, which fails where the old one may not be replaced.
        QVERIFY(onlyMessage().contains(QStringLiteral("Module: Hangman1 - SaveDatabase\r")));
        QVERIFY(!QFile::exists(backupPath() + QStringLiteral(".new")));
        QVERIFY(lists->currentList()); // reopened as it was
    }

    void aBackupThatCannotBeMadePrivateStopsTheSave()
    {
        const QByteArray before = record("secret") + deletedRecord("gone");
        openList(before);
        QVERIFY(QFile::setPermissions(listPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        fs->fault = FaultyFileSystem::Fault::WideBackup;
        lists->SaveDatabase();
        QCOMPARE(readBytes(listPath()), before);
        QVERIFY(!QFile::exists(backupPath()));
        const QString message = onlyMessage();
        QVERIFY2(message.contains(QStringLiteral("Module: Hangman1 - SaveDatabase\rError Number: 70\r")), qPrintable(message));
    }

    void theBackupIsCreatedPrivate()
    {
        openList(records({"secret"}));
        QVERIFY(QFile::setPermissions(listPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        lists->files().closeAll();
        FileSystem real;
        Failure failure;
        // Created so in the open call, whatever the umask lets through.
        auto device = real.createNew(backupPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner, &failure);
        QVERIFY(device);
        QCOMPARE(QFile::permissions(backupPath()) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(!real.createNew(backupPath(), QFileDevice::ReadOwner, &failure)); // never into a file that is there
    }
};

QTEST_GUILESS_MAIN(TestStorageFaults)
#include "tst_storage_faults.moc"
