#include "ToolRun.h"
#include "support/FullDisk.h"
#include "support/ListFixture.h"

#include <QtTest>
#include <sys/stat.h>
#include <sys/sysmacros.h>

// What the commands that write a file of their own (a worksheet, a kvtml collection) do with an
// output that is no file, and on a disk with no room: they write nothing and say so.
class TestToolOutputs : public ToolTest
{
    Q_OBJECT
private slots:
    void init()
    {
        makeFolder();
        writeBytes(listPath(), records({"cat", "dog", "owl"}));
    }
    void cleanup() { removeFolder(); }

    void anOutputThatIsNoFileIsLeftAsItIs_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("kind");
        QTest::newRow("worksheet to a FIFO") << "worksheet" << "fifo";
        QTest::newRow("worksheet to a device") << "worksheet" << "device";
        QTest::newRow("export-kvtml to a FIFO") << "export-kvtml" << "fifo";
        QTest::newRow("export-kvtml to a device") << "export-kvtml" << "device";
    }
    void anOutputThatIsNoFileIsLeftAsItIs()
    {
        QFETCH(QString, command);
        QFETCH(QString, kind);
        const QString out = path(QStringLiteral("OUT"));
        const QByteArray name = QFile::encodeName(out);
        if (kind == QLatin1String("fifo"))
            QVERIFY(::mkfifo(name.constData(), 0600) == 0);
        else if (::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) // a copy of /dev/null
            QSKIP("device nodes cannot be made here");
        const ToolRun r = run({command, listPath(), out});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(name) && r.err.contains(kind == QLatin1String("fifo") ? "FIFO" : "device"), r.err);
        struct stat info {};
        QVERIFY(::lstat(name.constData(), &info) == 0);
        QVERIFY(kind == QLatin1String("fifo") ? S_ISFIFO(info.st_mode) : S_ISCHR(info.st_mode));
    }

    // A worksheet is small enough to sit whole in Qt's buffer until the file is put in place.
    void aFullDiskKeepsTheOldWorksheet()
    {
        FullDisk disk;
        if (!disk.ready())
            QSKIP(qPrintable(disk.why()));
        const QString pdf = disk.path(QStringLiteral("sheet.pdf"));
        const ToolRun first = run({QStringLiteral("worksheet"), listPath(), pdf});
        QVERIFY2(first.exitCode == 0, first.err);
        const QByteArray before = readBytes(pdf);
        QVERIFY(before.startsWith("%PDF"));
        QVERIFY(disk.fill());
        const ToolRun full = run({QStringLiteral("worksheet"), QStringLiteral("--kind=puzzle"), listPath(), pdf});
        QCOMPARE(full.exitCode, 1);
        QVERIFY2(full.err.contains(QFile::encodeName(pdf)), full.err);
        QCOMPARE(readBytes(pdf), before);
    }
};

QTEST_GUILESS_MAIN(TestToolOutputs)
#include "tst_tool_outputs.moc"
