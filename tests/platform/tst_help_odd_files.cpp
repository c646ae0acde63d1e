#include "platform/qt/HelpFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

// A help file that is no file is not read: a FIFO would hold the program until something wrote to it.
class TestHelpOddFiles : public QObject
{
    Q_OBJECT
private slots:
    void aHelpFileThatIsNoFileIsNotRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("character device") << "device";
    }
    void aHelpFileThatIsNoFileIsNotRead()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = QStringLiteral("/dev/zero"); // reads without end
        if (kind == QLatin1String("fifo")) {
            path = dir.filePath(QStringLiteral("HANGMAN.HLP"));
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        }
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!HelpFile::read(path));
        QVERIFY(timer.elapsed() < 10000);
    }
};

QTEST_GUILESS_MAIN(TestHelpOddFiles)
#include "tst_help_odd_files.moc"
