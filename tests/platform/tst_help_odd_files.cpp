#include "platform/qt/HelpFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

// A help file that is no file is not read: a FIFO would hold the program until something wrote to it;
// nor is one far larger than any help, which would not fit in memory.
class TestHelpOddFiles : public QObject
{
    Q_OBJECT
private slots:
    void aHelpFileThatIsNoFileIsNotRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("character device") << "device";
        QTest::newRow("sparse file of 64 GB") << "huge";
    }
    void aHelpFileThatIsNoFileIsNotRead()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = QStringLiteral("/dev/zero"); // reads without end
        if (kind == QLatin1String("fifo")) {
            path = dir.filePath(QStringLiteral("HANGMAN.HLP"));
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else if (kind == QLatin1String("huge")) {
            path = dir.filePath(QStringLiteral("HANGMAN.HLP"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(64) << 30)); // takes no room
        }
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!HelpFile::read(path));
        QVERIFY(timer.elapsed() < 10000);
    }
};

QTEST_GUILESS_MAIN(TestHelpOddFiles)
#include "tst_help_odd_files.moc"
