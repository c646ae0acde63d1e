#include "ListStateTest.h"

#include <QElapsedTimer>
#include <QProcess>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {
WordEntry entry(const QString &word)
{
    WordEntry e;
    e.setText(word, QStringLiteral("About ") + word);
    return e;
}

void age(const QString &path, int seconds)
{
    const time_t then = time(nullptr) - seconds;
    const utimbuf times{then, then};
    QVERIFY(::utime(QFile::encodeName(path).constData(), &times) == 0);
}

// The number of a process that has ended: nothing runs under it now.
qint64 deadProcess()
{
    QProcess process;
    process.start(QStringLiteral("true"));
    process.waitForStarted();
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

QByteArray lockOf(qint64 pid)
{
    return QByteArray::number(pid) + "\nwendle-hangman\n" + QSysInfo::machineHostName().toUtf8() + '\n';
}
} // namespace

// The lock beside a list: what may lie under its name, and locks no running copy holds; and a save
// that a program ignoring the lock writes into.
class TestListLocks : public ListStateTest
{
    Q_OBJECT
private slots:
    void init() { setUpListState(); }
    void cleanup() { tearDownListState(); }

    // Nothing under the lock's name holds the editor, however it reads: the list opens for playing
    // only, and the user is told what is there.
    void somethingThatIsNoLockLeavesTheListForPlaying_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        QTest::newRow("FIFO") << "fifo" << "FIFO";
        QTest::newRow("link to /dev/zero") << "zero" << "symbolic link";
        QTest::newRow("folder") << "folder" << "folder";
        QTest::newRow("huge file") << "huge" << "too large";
    }
    void somethingThatIsNoLockLeavesTheListForPlaying()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        openList(records({"one", "two"}));
        const QString lock = ListState::lockFileName(listPath());
        const QByteArray name = QFile::encodeName(lock);
        if (kind == QLatin1String("fifo"))
            QVERIFY(::mkfifo(name.constData(), 0666) == 0);
        else if (kind == QLatin1String("zero"))
            QVERIFY(::symlink("/dev/zero", name.constData()) == 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(lock));
        else
            writeBytes(lock, QByteArray(1 << 20, '7'));

        QElapsedTimer timer;
        timer.start();
        int owner = 0;
        QVERIFY(!claimed(*lists, &owner));
        QVERIFY(timer.elapsed() < 10000);
        QCOMPARE(platform->messageTexts().size(), 1);
        const QString message = platform->messageTexts().first();
        QVERIFY2(message.contains(lock) && message.contains(told) && message.contains(QStringLiteral("playing only")),
                 qPrintable(message));
        Failure failure;
        QVERIFY(lists->currentList()->read(2, &failure));
        QCOMPARE(lists->currentList()->append(entry(QStringLiteral("three")), &failure), qint64(0));
        QCOMPARE(failure.cause, Failure::Cause::InUse);
        QCOMPARE(readBytes(listPath()), records({"one", "two"}));
        lists->releaseClaims(&owner);
        QVERIFY(QFileInfo(lock).exists() || QFileInfo(lock).isSymLink()); // not the program's to remove
    }

    // A lock that no running copy holds is taken over: one whose process has ended, and one that holds
    // no process at all (a lock is never empty while its copy runs), once it is not brand new.
    void aLockNoRunningCopyHoldsIsTakenOver_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("an ended process") << lockOf(deadProcess());
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no process number") << QByteArray("garbage\n");
    }
    void aLockNoRunningCopyHoldsIsTakenOver()
    {
        QFETCH(QByteArray, content);
        openList(records({"one"}));
        const QString lock = ListState::lockFileName(listPath());
        writeBytes(lock, content);
        age(lock, 3600);
        int owner = 0;
        QVERIFY(claimed(*lists, &owner));
        QVERIFY(platform->messages().empty());
        QVERIFY(readBytes(lock).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
        // And it holds: a second copy is kept out.
        FileSystem otherFiles;
        ListState other(otherFiles);
        QVERIFY(other.openCurrentList(listPath()).empty());
        QVERIFY(!other.claimForEditing(ListRole::Current, &owner).empty());
        QVERIFY(!other.currentList()->isWritable());
        lists->releaseClaims(&owner);
        QVERIFY(!QFile::exists(lock));
    }

    // An empty lock just made may be a copy on a file system without links, between making its lock and
    // writing into it: a second copy does not edit beside it.
    void anEmptyLockJustMadeKeepsASecondCopyOut()
    {
        openList(records({"one"}));
        writeBytes(ListState::lockFileName(listPath()), QByteArray());
        int owner = 0;
        QVERIFY(!claimed(*lists, &owner));
        QCOMPARE(platform->messageTexts().size(), 1);
        QVERIFY(platform->messageTexts().first().contains(QStringLiteral("in use by another program")));
        platform->clearMessages();
    }

    // A lock of another user that the user may not remove (a shared folder that keeps each user's files
    // their own): the message says whose it is and who can delete it, not to delete it oneself.
    void aDeadCopysLockOfAnotherUserSaysWhoMayRemoveIt()
    {
        if (::geteuid() != 0)
            QSKIP("needs root, to be another user for a moment");
        QVERIFY(QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                       | QFileDevice::ExeGroup | QFileDevice::ExeOther));
        const QString shared = path(QStringLiteral("shared"));
        QVERIFY(QDir().mkdir(shared));
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
        const QString list = shared + QStringLiteral("/LIST.DAT");
        writeBytes(list, records({"one"}));
        QVERIFY(::chmod(QFile::encodeName(list).constData(), 0666) == 0);
        const QString lock = ListState::lockFileName(list);
        writeBytes(lock, lockOf(deadProcess())); // root's

        QVERIFY(::seteuid(65534) == 0); // nobody
        tell(lists->openCurrentList(list));
        int owner = 0;
        const bool claimedHere = claimed(*lists, &owner);
        lists->releaseClaims(&owner);
        QVERIFY(::seteuid(0) == 0);

        QVERIFY(!claimedHere);
        QCOMPARE(platform->messageTexts().size(), 1);
        const QString message = platform->messageTexts().first();
        QVERIFY2(message.contains(lock) && message.contains(QStringLiteral("no longer running"))
                     && message.contains(QStringLiteral("belongs to the user root"))
                     && message.contains(QStringLiteral("ask root or an administrator")),
                 qPrintable(message));
        QVERIFY(QFile::exists(lock));
    }

    // A word another program appends between the save's read and its rename is not overwritten: the
    // save sees the list has changed, keeps it as it is and says so.
    void anAppendJustBeforeTheRenameIsKept()
    {
        const QByteArray before = records({"one"}) + deletedRecord("two");
        openList(before);
        fs->beforeRename = [this] {
            QFile file(listPath());
            QVERIFY(file.open(QIODevice::Append));
            file.write(record("late", "Slipped in"));
        };
        tell(lists->SaveDatabase());
        fs->beforeRename = nullptr;
        QCOMPARE(readBytes(listPath()), before + record("late", "Slipped in"));
        QCOMPARE(platform->messageTexts().size(), 1);
        QVERIFY2(platform->messageTexts().first().contains(QStringLiteral("another program wrote to it")),
                 qPrintable(platform->messageTexts().first()));
        platform->clearMessages();
        // Loaded again as it is now, the next save compacts it with the late word.
        tell(lists->SaveDatabase());
        QCOMPARE(readBytes(listPath()), records({"one"}) + record("late", "Slipped in"));
    }
};

QTEST_GUILESS_MAIN(TestListLocks)
#include "tst_list_locks.moc"
