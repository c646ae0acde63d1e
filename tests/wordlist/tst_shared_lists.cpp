#include "ListStateTest.h"
#include "base/SettingsStore.h"
#include "wordlist/StartingList.h"

#include <QElapsedTimer>
#include <sys/stat.h>
#include <unistd.h>

namespace {
WordEntry entry(const QString &word)
{
    WordEntry e;
    e.setText(word, QStringLiteral("About ") + word);
    return e;
}

// A second copy of the program on the same files: its own list state, its own dialogs.
struct SecondCopy
{
    ScriptedPlatform platform;
    ErrorReporter errors{platform};
    FileSystem fileSystem;
    ListState lists{fileSystem};

    void tell(const Notices &notices) { errors.tell(notices); }
    bool claimed(const void *owner)
    {
        tell(lists.claimForEditing(ListRole::Current, owner));
        return lists.currentList() && lists.currentList()->isWritable();
    }
};

void makeFifo(const QString &path)
{
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
}
} // namespace

// Lists shared with another copy of the program, or changed by another program while they are open.
class TestSharedLists : public ListStateTest
{
    Q_OBJECT
private slots:
    void init() { setUpListState(); }
    void cleanup() { tearDownListState(); }

    // The second copy is told who holds the list, and may play from it but not change it.
    void aSecondCopyOpensAClaimedListForPlayingOnly()
    {
        openList(records({"one", "two"}));
        int owner = 0;
        QVERIFY(claimed(*lists, &owner));

        SecondCopy b;
        b.tell(b.lists.openCurrentList(listPath()));
        QVERIFY(!b.claimed(&owner));
        QCOMPARE(b.platform.messageTexts().size(), 1);
        const QString told = b.platform.messageTexts().first();
        QVERIFY2(told.contains(listPath()) && told.contains(QStringLiteral("in use by another program"))
                     && told.contains(QString::number(QCoreApplication::applicationPid())),
                 qPrintable(told));
        Failure failure;
        WordListFile *list = b.lists.currentList();
        QVERIFY(list->read(2, &failure));
        QVERIFY(!list->isWritable());
        QCOMPARE(list->append(entry(QStringLiteral("three")), &failure), qint64(0));
        QCOMPARE(failure.cause, Failure::Cause::InUse);
        QCOMPARE(readBytes(listPath()), records({"one", "two"}));
        // Asked again by the same window (each activation asks), the user is not told twice: not on
        // the same open file, nor once the list has been opened anew (a save, the transfer's source load).
        QVERIFY(!b.claimed(&owner));
        b.tell(b.lists.LoadWordList());
        QVERIFY(b.lists.currentList()->isWritable());
        QVERIFY(!b.claimed(&owner));
        QCOMPARE(b.platform.messageTexts().size(), 1);
        // Another window of that copy is told for itself.
        int otherOwner = 0;
        b.tell(b.lists.LoadWordList());
        QVERIFY(!b.claimed(&otherOwner));
        QCOMPARE(b.platform.messageTexts().size(), 2);
        b.lists.releaseClaims(&otherOwner);

        // Once the first copy has left its editing windows, the second may edit.
        lists->releaseClaims(&owner);
        b.lists.releaseClaims(&owner);
        b.tell(b.lists.LoadWordList());
        QVERIFY(b.claimed(&owner));
        QVERIFY(b.lists.currentList()->append(entry(QStringLiteral("three")), &failure));
        b.lists.releaseClaims(&owner);
        QVERIFY(!QFile::exists(ListState::lockFileName(listPath())));
    }

    // Where no lock can be made (here the list's name leaves no room for the lock's), editing goes on
    // unlocked. (Something else under the lock's name is no such case: it may be anyone's doing.)
    void aListWhoseLockCannotBeMadeIsStillEdited()
    {
        const QString longName = path(QString(251 - 4, QLatin1Char('L')) + QStringLiteral(".DAT"));
        writeBytes(longName, records({"one"}));
        tell(lists->openCurrentList(longName));
        QVERIFY(lists->currentList());
        int owner = 0;
        QVERIFY(claimed(*lists, &owner));
        QVERIFY(platform->messages().empty());
        Failure failure;
        QCOMPARE(lists->currentList()->append(entry(QStringLiteral("two")), &failure), qint64(2));
    }

    // Whatever another program did to the file, the next write says so and writes nothing anywhere.
    void aChangedFileTakesNoWrite_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("cause");
        QTest::newRow("saved by another copy (renamed over)") << "replace" << int(Failure::Cause::Replaced);
        QTest::newRow("deleted") << "delete" << int(Failure::Cause::Gone);
        QTest::newRow("folder removed") << "folder" << int(Failure::Cause::Gone);
        QTest::newRow("truncated") << "truncate" << int(Failure::Cause::CutShort);
        QTest::newRow("copied over in place, longer") << "overwrite" << int(Failure::Cause::Replaced);
    }
    void aChangedFileTakesNoWrite()
    {
        QFETCH(QString, change);
        QFETCH(int, cause);
        const QString sub = path(QStringLiteral("shared"));
        QVERIFY(QDir().mkpath(sub));
        const QString list = sub + QStringLiteral("/LIST.DAT");
        writeBytes(list, records({"one", "two", "three"}));
        tell(lists->openCurrentList(list));
        QVERIFY(lists->currentList());

        const QByteArray replacement = records({"theirs"});
        if (change == QLatin1String("replace")) {
            writeBytes(sub + QStringLiteral("/NEW.TMP"), replacement);
            QVERIFY(::rename(QFile::encodeName(sub + QStringLiteral("/NEW.TMP")).constData(),
                             QFile::encodeName(list).constData()) == 0);
        } else if (change == QLatin1String("delete")) {
            QVERIFY(QFile::remove(list));
        } else if (change == QLatin1String("folder")) {
            QVERIFY(QDir(sub).removeRecursively());
        } else if (change == QLatin1String("overwrite")) {
            writeBytes(list, records({"theirs", "and", "more", "words"})); // as cp does: same file
        } else {
            QVERIFY(QFile::resize(list, 133 + 100)); // a record and most of another
        }
        const QByteArray after = readBytes(list);

        Failure failure;
        QCOMPARE(lists->currentList()->append(entry(QStringLiteral("four")), &failure), qint64(0));
        QCOMPARE(int(failure.cause), cause);
        QVERIFY2(failure.description.contains(list), qPrintable(failure.description));
        QCOMPARE(readBytes(list), after);
        failure = Failure();
        QVERIFY(!lists->currentList()->write(1, entry(QStringLiteral("uno")), &failure));
        QCOMPARE(int(failure.cause), cause);
        QCOMPARE(readBytes(list), after);

        tell(lists->SaveDatabase());
        QCOMPARE(platform->messageTexts().size(), 1);
        const QString report = platform->messageTexts().first();
        QVERIFY2(report.contains(QStringLiteral("Module: Hangman1 - SaveDatabase\r")) && report.contains(list),
                 qPrintable(report));
        QCOMPARE(readBytes(list), after);
        // The save never compacts the replacement, nor makes a list in place of one that is gone.
        QCOMPARE(QFileInfo::exists(list), change != QLatin1String("delete") && change != QLatin1String("folder"));
        QVERIFY(!QFile::exists(backupPath()));
        if (cause == int(Failure::Cause::Gone))
            QVERIFY(lists->currentListPath().isEmpty());
        else
            QCOMPARE(lists->currentListPath(), list); // reloaded as it is now
    }

    // A record is never written past the end: a fragment long enough to count as a record is made
    // whole first, so no zero bytes land inside its definition.
    void anAppendAfterALongFragmentLeavesNoGap()
    {
        openList(records({"one"}) + record("two").left(100));
        WordListFile *list = lists->currentList();
        QCOMPARE(list->recordCount(), qint64(2));
        Failure failure;
        QCOMPARE(list->append(entry(QStringLiteral("three")), &failure), qint64(3));
        const QByteArray bytes = readBytes(listPath());
        QCOMPARE(bytes.size(), 3 * 133);
        QCOMPARE(bytes.left(133), records({"one"}));
        QCOMPARE(bytes.mid(133, 100), record("two").left(100));
        QCOMPARE(bytes.mid(233, 31), QByteArray(31, ' ')); // the definition padded as a load reads it
        QCOMPARE(bytes.mid(264, 2), QByteArray(2, '\0'));  // and live
        QCOMPARE(bytes.mid(266), record("three", "About three"));
        // A plain write at the append position is refused there instead: it would leave the gap.
        writeBytes(listPath(), records({"one"}) + record("two").left(100));
        tell(lists->LoadWordList());
        QVERIFY(!lists->currentList()->write(3, entry(QStringLiteral("x")), &failure));
        QCOMPARE(readBytes(listPath()).size(), 233);
    }

    // A FIFO or a device is never opened as a list: the open would wait, or the read never end.
    void aListThatIsNoFileIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("character device") << "chardev";
        QTest::newRow("folder") << "folder";
    }
    void aListThatIsNoFileIsRefusedAtOnce()
    {
        QFETCH(QString, kind);
        QString odd = path(QStringLiteral("ODD.DAT"));
        if (kind == QLatin1String("fifo"))
            makeFifo(odd);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(odd));
        else
            odd = QStringLiteral("/dev/null");
        QElapsedTimer timer;
        timer.start();
        tell(lists->openCurrentList(odd));
        QVERIFY(!lists->currentList());
        QCOMPARE(lists->recordCount(), qint16(0));
        QCOMPARE(platform->messageTexts().size(), 1);
        QVERIFY2(platform->messageTexts().first().contains(odd), qPrintable(platform->messageTexts().first()));
        QVERIFY(platform->messageTexts().first().contains(QStringLiteral("It has been left as it is.")));
        Failure failure;
        QVERIFY(!fs->FileSystem::openForReading(odd, &failure));
        QCOMPARE(failure.cause, Failure::Cause::NotRegularFile);
        // The command line's check looks without opening.
        QVERIFY(problemWithNamedList(odd, *fs).contains(QStringLiteral("not a word list")));
        QVERIFY(timer.elapsed() < 10000);
    }

    // A settings file that is a FIFO is not read: the program starts on its defaults and says why.
    void aSettingsFileThatIsNoFileLeavesTheDefaults()
    {
        const QString ini = path(QStringLiteral("Hangman.ini"));
        makeFifo(ini);
        IniSettingsStore store(ini);
        QCOMPARE(store.read(QStringLiteral("Files"), QStringLiteral("Words"), QStringLiteral("default")),
                 QStringLiteral("default"));
        QVERIFY(!store.write(QStringLiteral("Files"), QStringLiteral("Words"), QStringLiteral("x")));
        QVERIFY2(store.problem().contains(ini) && store.problem().contains(QStringLiteral("FIFO")),
                 qPrintable(store.problem()));
        QVERIFY(QFileInfo(ini).exists() && !QFileInfo(ini).isFile());

        IniSettingsStore plain(path(QStringLiteral("plain.ini")));
        QVERIFY(plain.problem().isEmpty());

        // The user's own file, where the program looks for it.
        QVERIFY(QDir().mkpath(path(QStringLiteral("config/Hangman"))));
        makeFifo(path(QStringLiteral("config/Hangman/Hangman.ini")));
        const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(QStringLiteral("config"))));
        IniSettingsStore users;
        qputenv("XDG_CONFIG_HOME", previous);
        QVERIFY2(users.problem().contains(QStringLiteral("config/Hangman/Hangman.ini")), qPrintable(users.problem()));
    }

    // The new backup is complete before it takes the name: the old one stays until then.
    void theOldBackupStaysUntilTheNewOneIsComplete()
    {
        writeBytes(backupPath(), records({"old"}));
        const QByteArray before = record("a") + deletedRecord("b");
        openList(before);
        fs->fault = FaultyFileSystem::Fault::WriteBackup;
        fs->failAfterBytes = 200;
        tell(lists->SaveDatabase());
        QCOMPARE(readBytes(backupPath()), records({"old"}));
        QVERIFY(!QFile::exists(backupPath() + QStringLiteral(".new")));
        QCOMPARE(readBytes(listPath()), before);
        platform->clearMessages();

        fs->fault = FaultyFileSystem::Fault::None;
        tell(lists->SaveDatabase());
        QCOMPARE(readBytes(backupPath()), before);
        QCOMPARE(readBytes(listPath()), record("a"));
    }

    void theTooManyRecordsMessageIsWhole()
    {
        openList(QByteArray(qsizetype(MaxRecordCount) * 133, ' '));
        Failure failure;
        QVERIFY(!lists->currentList()->append(entry(QStringLiteral("x")), &failure));
        QVERIFY2(failure.description.endsWith(QStringLiteral("holds 32767 records, the most a word list can hold")),
                 qPrintable(failure.description));
    }

    // A folder that may not be written is named in the save's report.
    void aFolderThatCannotTakeTheNewListIsNamed()
    {
        const QString nowhere = path(QStringLiteral("missing/LIST.DAT"));
        Failure failure;
        QVERIFY(!fs->FileSystem::openAtomic(nowhere, &failure));
        QVERIFY2(failure.description.contains(nowhere), qPrintable(failure.description));
        QVERIFY(!fs->FileSystem::createNew(nowhere, QFileDevice::ReadOwner, &failure));
        QVERIFY2(failure.description.contains(nowhere), qPrintable(failure.description));
    }
    // Faked for every user; and by the folder's real permissions, where the kernel's refusal of the new
    // list beside the old one comes through Qt's own temporary file.
    void aReadOnlyFolderIsNamed_data()
    {
        QTest::addColumn<bool>("realPermissions");
        QTest::newRow("faked") << false;
        QTest::newRow("real permissions") << true;
    }
    void aReadOnlyFolderIsNamed()
    {
        QFETCH(bool, realPermissions);
        if (realPermissions && ::geteuid() == 0)
            QSKIP("root writes into any folder; the faked row stands for it");
        const QByteArray before = records({"a"}) + deletedRecord("b");
        openList(before);
        const QStringList files = QDir(dir->path()).entryList(QDir::Files);
        if (realPermissions)
            QVERIFY(QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        else
            fs->readOnlyFolder = dir->path();
        tell(lists->SaveDatabase());
        QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        fs->readOnlyFolder.clear();
        QCOMPARE(platform->messageTexts().size(), 1);
        QVERIFY2(platform->messageTexts().first().contains(listPath()), qPrintable(platform->messageTexts().first()));
        QCOMPARE(readBytes(listPath()), before);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), files);
    }
};

QTEST_GUILESS_MAIN(TestSharedLists)
#include "tst_shared_lists.moc"
