/*
 * Checks how a score book behaves when its file is a FIFO or an endless device, and when the disk
 * is full. Each test asks the book for its file's path, sets up the obstacle, records a result,
 * and then looks at the reported problem and at what is left on disk. The temporary folder is
 * shared by the whole run, so each case works in a folder of its own.
 */
#include "game/ScoreBook.h"
#include "support/FaultyFileSystem.h"
#include "support/FullDisk.h"
#include "support/ListFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

// The scores file under attack: what is no file is neither waited on nor read without end, and a
// result that cannot be written leaves the old scores and says so.
class TestScoreFileFaults : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    FileSystem files;
    QString list() const { return dir.filePath(QStringLiteral("A.DAT")); }

private slots:
    void init() { writeBytes(list(), records({"cat", "dog"})); }

    void aScoresFileThatIsNoFileIsLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
    }
    void aScoresFileThatIsNoFileIsLeftAlone()
    {
        QFETCH(QString, kind);
        const QString folder = dir.filePath(QStringLiteral("odd-") + kind);
        QVERIFY(QDir().mkpath(folder));
        ScoreBook book(folder, files);
        // The path is asked for before the book uses the list, so the odd file is already there at
        // the first read.
        const QByteArray file = QFile::encodeName(book.fileOf(list()));
        if (kind == QLatin1String("fifo"))
            QVERIFY(::mkfifo(file.constData(), 0600) == 0);
        else
            QVERIFY(::symlink("/dev/zero", file.constData()) == 0);
        // Opening a FIFO to read normally waits for a writer, and /dev/zero never ends, so the
        // time taken shows that neither was read like a file.
        QElapsedTimer timer;
        timer.start();
        book.useList(list());
        QCOMPARE(book.kept().wins, 0);
        book.record(list(), true, QString());
        QVERIFY(timer.elapsed() < 10000);
        QVERIFY2(book.saveProblem().contains(QString::fromLocal8Bit(file)), qPrintable(book.saveProblem()));
        struct stat info {};
        // lstat() looks at the link itself; stat() would follow it and describe /dev/zero. The odd
        // file must not have been replaced by the save.
        QVERIFY(::lstat(file.constData(), &info) == 0);
        QVERIFY(kind == QLatin1String("fifo") ? S_ISFIFO(info.st_mode) : S_ISLNK(info.st_mode));
    }

    // On a disk with no room the old file stays as it was, byte for byte, and the next run reads it.
    void aFullDiskKeepsTheOldScores_data()
    {
        QTest::addColumn<bool>("realDisk");
        QTest::newRow("fault seam") << false;
        QTest::newRow("a full tmpfs") << true;
    }
    void aFullDiskKeepsTheOldScores()
    {
        QFETCH(bool, realDisk);
        FullDisk disk;
        if (realDisk && !disk.ready())
            QSKIP(qPrintable(disk.why()));
        const QString folder = realDisk ? disk.path(QStringLiteral("Hangman")) : dir.filePath(QStringLiteral("seam"));
        FaultyFileSystem faulty;
        faulty.fault = FaultyFileSystem::Fault::FullDisk;
        // 1 << 20 is 1048576 bytes, room enough for the first save, which has to succeed to leave
        // old scores worth keeping.
        faulty.freeBytes = 1 << 20;
        ScoreBook book(folder, realDisk ? files : faulty);
        book.record(list(), true, QString());
        QVERIFY2(book.saveProblem().isEmpty(), qPrintable(book.saveProblem()));
        const QByteArray before = readBytes(book.fileOf(list()));
        QVERIFY(!before.isEmpty());

        if (realDisk)
            QVERIFY(disk.fill());
        else
            faulty.freeBytes = 0;
        book.record(list(), false, QStringLiteral("dog"));
        QVERIFY(!book.saveProblem().isEmpty());
        QCOMPARE(readBytes(book.fileOf(list())), before);
        // A save that failed halfway must not leave a partial file beside the old one.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QFileInfo(book.fileOf(list())).fileName()});
        // Reads through the plain file system in both rows, so the win is found on disk and not in
        // the first book's memory.
        ScoreBook nextRun(folder, files);
        nextRun.useList(list());
        QCOMPARE(nextRun.kept().wins, 1);
    }
};

QTEST_GUILESS_MAIN(TestScoreFileFaults)
#include "tst_score_file_faults.moc"
