#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

// hangman-words worksheet: the PDF read back as text with pdftotext.
class WorksheetToolTest : public ToolTest
{
    Q_OBJECT

    static QString pdfText(const QString &pdf, bool layout = false)
    {
        QProcess p;
        QStringList args;
        if (layout)
            args << "-layout";
        p.start("pdftotext", args << "-enc" << "UTF-8" << pdf << "-");
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return QStringLiteral("(pdftotext failed: %1)").arg(QString::fromUtf8(p.readAllStandardError()));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    static QString pdfInfo(const QString &pdf, const char *program = "pdfinfo")
    {
        QProcess p;
        p.start(QLatin1String(program), {pdf});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // Lines of text with the runs of spaces squeezed, so the checks do not depend on the layout.
    static QStringList lines(const QString &text)
    {
        QStringList out;
        for (QString line : text.split('\n')) {
            line = line.simplified();
            if (!line.isEmpty())
                out << line;
        }
        return out;
    }

private slots:
    void init() { makeFolder(); }
    void cleanup() { removeFolder(); }

    void initTestCase()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("skipped: pdftotext is missing (tools/setup.sh installs poppler-utils)");
    }

    // The table of live words in the editor's order, under the file name, with page numbers; the
    // text is selectable (pdftotext reads it) and the fonts are in the file.
    void vocabulary()
    {
        writeBytes(listPath(), record("zoo", "Where animals are kept.") + deletedRecord("gone", "Not shown.")
                                   + record("café", "Un café, s'il vous plaît.") + record("o'clock", "Said of the hour: it's one o'clock."));
        const ToolRun r = run({"worksheet", listPath(), path("out.pdf")});
        QCOMPARE(r.exitCode, 0);
        const QStringList text = lines(pdfText(path("out.pdf"), true));
        QCOMPARE(text.value(0), QStringLiteral("LIST.DAT"));
        QCOMPARE(text.value(1), QStringLiteral("Word Definition"));
        QCOMPARE(text.mid(2, 3), QStringList({"café Un café, s'il vous plaît.", "o'clock Said of the hour: it's one o'clock.",
                                              "zoo Where animals are kept."}));
        QCOMPARE(text.last(), QStringLiteral("Page 1 of 1"));
        QVERIFY(!text.join('\n').contains("gone"));
        const QString fonts = pdfInfo(path("out.pdf"), "pdffonts");
        QVERIFY2(!fonts.contains(QRegularExpression(R"(\bno\s+\S+\s+\S+\s+\d+\s+\d+\s*$)", QRegularExpression::MultilineOption))
                     && fonts.contains("yes"), qPrintable(fonts));
    }

    // Blanks as the game shows them, the clue with the word blanked, numbered; the answer key last.
    void puzzle()
    {
        writeBytes(listPath(), record("o'clock", "Said of the hour: one o'clock.") + record("café", "A CAFÉ sells coffee.")
                                   + record("ice cream", "") + record("4x4", "A car."));
        const ToolRun r = run({"worksheet", "--kind", "puzzle", "--title=Week 3 words", listPath(), path("p.pdf")});
        QCOMPARE(r.exitCode, 0);
        const QStringList text = lines(pdfText(path("p.pdf")));
        const QStringList expected{"Week 3 words",
                                   "1.", "4 _ 4", "A car.",
                                   "2.", "_ _ _ É", "A ____ sells coffee.",
                                   "3.", "_ _ _", "_ _ _ _ _", "(no clue)", // the gap between the words parts them
                                   "4.", "_ ' _ _ _ _ _", "Said of the hour: one _______.",
                                   "Page 1 of 2",
                                   "Week 3 words: answer key",
                                   "1. 4x4", "2. café", "3. ice cream", "4. o'clock",
                                   "Page 2 of 2"};
        QCOMPARE(text, expected);
        QVERIFY(pdfInfo(path("p.pdf")).contains(QRegularExpression("Pages:\\s+2\\n")));
    }

    // The sheet is written under another name and renamed: whatever fails leaves no PDF behind.
    void faults_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing list") << "NONE.DAT" << "out.pdf" << 1 << "cannot read";
        QTest::newRow("a folder as the list") << "." << "out.pdf" << 1 << "cannot read";
        QTest::newRow("no such folder for the PDF") << "LIST.DAT" << "nowhere/out.pdf" << 1 << "Cannot write";
        QTest::newRow("unknown kind") << "LIST.DAT" << "out.pdf" << 2 << "unknown kind";
    }
    void faults()
    {
        QFETCH(QString, list);
        QFETCH(QString, pdf);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        writeBytes(listPath(), records({"cat", "dog"}));
        QStringList args{"worksheet", path(list), path(pdf)};
        if (message == "unknown kind")
            args << "--kind=crossword";
        const ToolRun r = run(args);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(message.toUtf8()), r.err.constData());
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"LIST.DAT"});
    }

    // An old PDF of that name stays as it was when the new one cannot be made.
    void oldPdfKeptOnFailure()
    {
        writeBytes(path("out.pdf"), "old");
        const ToolRun r = run({"worksheet", path("NONE.DAT"), path("out.pdf")});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(readBytes(path("out.pdf")), QByteArray("old"));
    }
};

QTEST_GUILESS_MAIN(WorksheetToolTest)
#include "tst_worksheet_tool.moc"
