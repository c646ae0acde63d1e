#include "ListStateTest.h"

#include <QtTest>

// What the backup holds after a failed save.
enum class Backup { Old, None, List };
Q_DECLARE_METATYPE(Backup)

// Saves that fail, on a full disk, in shared folders, at any step: the list on disk and the program's
// idea of it agree, and no list is copied where another user could read it.
class TestStorageFaults : public ListStateTest
{
    Q_OBJECT
private:
    QString onlyMessage() const
    {
        return platform->messages().size() == 1 ? platform->messages().front().text : QString();
    }

private slots:
    void init() { setUpListState(); }
    void cleanup() { tearDownListState(); }

    // A save that fails at any step leaves the list as it was and reopened, reports the failure once
    // under its label, and leaves a backup that is the old one, none, or the whole list as it was:
    // never a partial or readable copy, and no half-written file beside the list.
    void aFailedSaveLosesNothing_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("fault");
        QTest::addColumn<qint64>("bytes"); // where a write stops, or the room left on a full disk
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("number");
        QTest::addColumn<Backup>("backup");
        using F = FaultyFileSystem::Fault;
        const QString list = QStringLiteral("LIST.DAT");
        const QString save = QStringLiteral("Hangman1 - SaveDatabase");
        QTest::newRow("list unreadable") << list << int(F::ReadList) << qint64(0) << save << 57 << Backup::Old;
        QTest::newRow("list read-only") << list << int(F::ReadOnlyLists) << qint64(0) << save << 70 << Backup::Old;
        QTest::newRow("new list not created") << list << int(F::OpenReplacement) << qint64(0) << save << 57 << Backup::Old;
        QTest::newRow("new list write stops at 0") << list << int(F::WriteReplacement) << qint64(0) << save << 57 << Backup::Old;
        QTest::newRow("new list write stops mid-record")
            << list << int(F::WriteReplacement) << qint64(200) << save << 57 << Backup::Old;
        QTest::newRow("new list on a full disk") << list << int(F::FullDisk) << qint64(100) << save << 61 << Backup::Old;
        // Another user's old backup in a shared sticky folder: the new backup is not renamed over it.
        QTest::newRow("old backup stays") << list << int(F::RemoveBackup) << qint64(0) << save << 70 << Backup::Old;
        // The new backup is written beside the old one and renamed over it only when complete.
        QTest::newRow("backup not created") << list << int(F::OpenBackup) << qint64(0) << save << 57 << Backup::Old;
        QTest::newRow("backup write stops mid-record")
            << list << int(F::WriteBackup) << qint64(300) << save << 57 << Backup::Old;
        // The compacted list fits, its backup does not.
        QTest::newRow("backup on a full disk") << list << int(F::FullDisk) << qint64(3 * 133 + 150) << save << 61
                                               << Backup::Old;
        QTest::newRow("backup cannot be made private") << list << int(F::WideBackup) << qint64(0) << save << 70
                                                       << Backup::Old;
        QTest::newRow("new list not put in place") << list << int(F::Commit) << qint64(0) << save << 57 << Backup::List;
        // A list kept under the backup's name is its own backup: nothing else holds it while it is replaced.
        QTest::newRow("list named like the backup, not put in place")
            << ListState::DatabaseBackup << int(F::Commit) << qint64(0) << save << 57 << Backup::List;
        QTest::newRow("destination not put in place")
            << QStringLiteral("DEST.DAT") << int(F::Commit) << qint64(0)
            << QStringLiteral("CustomWordListEditor - SaveDestFile") << 57 << Backup::List;
    }
    void aFailedSaveLosesNothing()
    {
        QFETCH(QString, list);
        QFETCH(int, fault);
        QFETCH(qint64, bytes);
        QFETCH(QString, label);
        QFETCH(int, number);
        QFETCH(Backup, backup);
        const bool destination = list == QLatin1String("DEST.DAT");
        const QString saved = path(list);
        const QString backupFile = path(destination ? ListState::DestBackup : ListState::DatabaseBackup);
        const QByteArray before = record("a") + deletedRecord("b") + record("c") + record("d");
        const QByteArray oldBackup = records({"old"});
        if (saved != backupFile)
            writeBytes(backupFile, oldBackup);
        writeBytes(saved, before);
        QVERIFY(QFile::setPermissions(saved, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        const QByteArray current = destination ? records({"cur"}) : before;
        if (destination) {
            openList(current);
            lists->nameList(ListRole::Destination, saved);
        } else {
            lists->nameList(ListRole::Current, saved);
            tell(lists->LoadWordList());
        }

        fs->fault = FaultyFileSystem::Fault(fault);
        fs->failAfterBytes = bytes;
        fs->freeBytes = bytes;
        // The failure comes back as a value, for the window to report.
        const Notices told = destination ? lists->SaveDestFile() : lists->SaveDatabase();
        QCOMPARE(told.size(), size_t(1));
        QCOMPARE(told.front().label, label);
        QCOMPARE(told.front().failure.number, number);
        tell(told);

        QCOMPARE(readBytes(saved), before);
        const QString message = onlyMessage();
        QVERIFY2(message.contains(QStringLiteral("Module: %1\rError Number: %2\r").arg(label).arg(number)), qPrintable(message));
        switch (backup) {
        case Backup::Old: QCOMPARE(readBytes(backupFile), oldBackup); break;
        case Backup::None: QVERIFY(!QFile::exists(backupFile)); break;
        case Backup::List: QCOMPARE(readBytes(backupFile), before); break;
        }
        // The current list is reopened and playable as before.
        QVERIFY(lists->currentList());
        QCOMPARE(lists->recordCount(), qint16(recordCountOfLength(current.size())));
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QDir(dir->path()).entryList({"*.DAT", "*.BAK"}, QDir::Files));
    }

    // A list kept under the backup's own name is its own backup: the steps that would make another
    // are skipped, so neither deleting the old backup nor a failing new one can take the list.
    void aListNamedLikeTheBackupIsNotDeleted_data()
    {
        QTest::addColumn<int>("fault");
        using F = FaultyFileSystem::Fault;
        QTest::newRow("no fault") << int(F::None);
        QTest::newRow("old backup stays") << int(F::RemoveBackup);
        QTest::newRow("backup not created") << int(F::OpenBackup);
        QTest::newRow("backup write stops") << int(F::WriteBackup);
        QTest::newRow("backup cannot be made private") << int(F::WideBackup);
    }
    void aListNamedLikeTheBackupIsNotDeleted()
    {
        QFETCH(int, fault);
        writeBytes(backupPath(), record("a") + deletedRecord("b"));
        lists->nameList(ListRole::Current, backupPath());
        tell(lists->LoadWordList());
        fs->fault = FaultyFileSystem::Fault(fault);
        tell(lists->SaveDatabase());
        QCOMPARE(readBytes(backupPath()), record("a"));
        QVERIFY(platform->messages().empty());
    }

    void aPercentSignInTheListNameStaysInTheMessage()
    {
        lists->nameList(ListRole::Current, dir->filePath(QStringLiteral("L%1%2.DAT")));
        writeBytes(lists->currentListPath(), record("w").repeated(int(MaxRecordCount) + 1));
        tell(lists->LoadWordList());
        QVERIFY2(onlyMessage().startsWith(QStringLiteral("The word list ") + lists->currentListPath()
                                          + QStringLiteral(" cannot be opened: it has more than 32767 records.")),
                 qPrintable(onlyMessage()));
    }

    // Where the file system has links the backup is the list's old file under a second name: a file of
    // its own once the save has put a new one in the list's place, or, when the list stays, a copy. In
    // either case writing into the list never changes the backup.
    void aLinkedBackupIsAFileOfItsOwn_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QByteArray>("listAfter");
        using F = FaultyFileSystem::Fault;
        QTest::newRow("saved") << int(F::None) << record("a") + record("c");
        QTest::newRow("new list not put in place") << int(F::Commit) << record("a") + deletedRecord("b") + record("c");
    }
    void aLinkedBackupIsAFileOfItsOwn()
    {
        QFETCH(int, fault);
        QFETCH(QByteArray, listAfter);
        const QByteArray before = record("a") + deletedRecord("b") + record("c");
        writeBytes(backupPath(), records({"old"}));
        openList(before);
        fs->hasLinks = true;
        fs->fault = FaultyFileSystem::Fault(fault);
        tell(lists->SaveDatabase());
        QCOMPARE(readBytes(listPath()), listAfter);
        QCOMPARE(readBytes(backupPath()), before);
        QVERIFY(!QFile::exists(backupPath() + QStringLiteral(".new")));

        lists->closeAllFiles();
        QFile list(listPath());
        QVERIFY(list.open(QIODevice::ReadWrite));
        QCOMPARE(list.write(record("z")), qint64(WordEntry::RecordSize));
        list.close();
        QCOMPARE(readBytes(backupPath()), before);

        // The next save's backup is the list as it then was, the one before it gone.
        fs->fault = FaultyFileSystem::Fault::None;
        const QByteArray written = readBytes(listPath());
        tell(lists->LoadWordList());
        tell(lists->SaveDatabase());
        QCOMPARE(readBytes(backupPath()), written);
    }

    void theBackupIsCreatedPrivate()
    {
        openList(records({"secret"}));
        QVERIFY(QFile::setPermissions(listPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        lists->closeAllFiles();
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
