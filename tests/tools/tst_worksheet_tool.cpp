#include "ToolRun.h"
#include "game/ScoreBook.h"
#include "wordlist/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QMap>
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

    // The answer key's words by number, read from the lines after its heading ("1. cat 6. dog 11. eel").
    static QMap<int, QString> keyAnswers(const QStringList &text)
    {
        QMap<int, QString> answers;
        bool inKey = false;
        static const QRegularExpression entry(R"((\d+)\. (.+?)(?= \d+\. |$))");
        for (const QString &line : text) {
            if (line.endsWith(": answer key")) {
                inKey = true;
                continue;
            }
            if (!inKey || line.startsWith("Page "))
                continue;
            for (auto m = entry.globalMatch(line); m.hasNext();) {
                const auto found = m.next();
                answers.insert(found.captured(1).toInt(), found.captured(2));
            }
        }
        return answers;
    }
    // The table's words: the first word of each row under the heading.
    static QStringList tableWords(const QStringList &text)
    {
        QStringList words;
        for (qsizetype i = text.indexOf("Word Definition") + 1; i > 0 && i < text.size(); ++i)
            if (!text.at(i).startsWith("Page "))
                words << text.at(i).section(' ', 0, 0);
        return words;
    }
    // What the tool said last on stderr (Qt Gui may warn before it, of a session without a runtime folder).
    static QString lastLine(const QByteArray &err)
    {
        return QString::fromUtf8(err).trimmed().section('\n', -1);
    }
    static QString backwards(const QString &word)
    {
        QString text;
        for (auto c = word.crbegin(); c != word.crend(); ++c)
            text += *c;
        return text;
    }
    // A list of one-word entries whose definitions do not give the word away: each its word backwards.
    void writeWordList(const QStringList &words) const
    {
        QByteArray bytes;
        for (const QString &w : words)
            bytes += record(w, backwards(w));
        writeBytes(listPath(), bytes);
    }
    // The scores the game keeps for the list: each word lost as often as given.
    void loseGames(const QMap<QString, int> &losses) const
    {
        FileSystem files;
        ScoreBook scores(ScoreBook::defaultFolder(), files);
        for (auto it = losses.cbegin(); it != losses.cend(); ++it)
            for (int i = 0; i < it.value(); ++i)
                QVERIFY(!scores.record(listPath(), false, it.key()));
    }

private slots:
    void init() { makeFolder(); }
    void cleanup() { removeFolder(); }

    void initTestCase()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("skipped: pdftotext is missing (tools/setup.sh installs poppler-utils)");
    }

    // The table of live words in the editor's order, under the list's name, with a line for a name and
    // a date and page numbers; the text is selectable (pdftotext reads it) and the fonts are in the file.
    void vocabulary()
    {
        writeBytes(listPath(), record("zoo", "Where animals are kept.") + deletedRecord("gone", "Not shown.")
                                   + record("café", "Un café, s'il vous plaît.") + record("o'clock", "Said of the hour: it's one o'clock."));
        const ToolRun r = run({"worksheet", listPath(), path("out.pdf")});
        QCOMPARE(r.exitCode, 0);
        const QStringList text = lines(pdfText(path("out.pdf"), true));
        QCOMPARE(text.value(0), QStringLiteral("LIST"));
        QCOMPARE(text.value(1), QStringLiteral("Name: Date:"));
        QCOMPARE(text.value(2), QStringLiteral("Word Definition"));
        QCOMPARE(text.mid(3, 3), QStringList({"café Un café, s'il vous plaît.", "o'clock Said of the hour: it's one o'clock.",
                                              "zoo Where animals are kept."}));
        QCOMPARE(text.last(), QStringLiteral("Page 1 of 1"));
        QVERIFY(!text.join('\n').contains("gone"));
        const QString fonts = pdfInfo(path("out.pdf"), "pdffonts");
        QVERIFY2(!fonts.contains(QRegularExpression(R"(\bno\s+\S+\s+\S+\s+\d+\s+\d+\s*$)", QRegularExpression::MultilineOption))
                     && fonts.contains("yes"), qPrintable(fonts));
    }

    // The tiles the game shows (what is not guessed; the blanks are lines to write on), the clue with the
    // word blanked, numbered; the answer key below the words when it fits on their page.
    void puzzle()
    {
        writeBytes(listPath(), record("o'clock", "Said of the hour: one o'clock.") + record("café", "A CAFÉ sells coffee.")
                                   + record("ice cream", "") + record("4x4", "A car."));
        const ToolRun r = run({"worksheet", "--kind", "puzzle", "--title=Week 3 words", "--seed=5", listPath(), path("p.pdf")});
        QCOMPARE(r.exitCode, 0);
        const QStringList text = lines(pdfText(path("p.pdf"), true));
        QCOMPARE(text.mid(0, 2), QStringList({"Week 3 words", "Name: Date:"}));
        QCOMPARE(text.filter("answer key"), QStringList{"Week 3 words: answer key"});
        QCOMPARE(text.last(), QStringLiteral("Page 1 of 1 Sheet 5"));
        QCOMPARE(pdfInfo(path("p.pdf")).contains(QRegularExpression("Pages:\\s+1\\n")), true);
        // Each clue under its number, and the key's word of that number is the one it blanks.
        const QMap<QString, QStringList> entryOf{{"4x4", {"4 4", "A car."}},
                                                 {"café", {"É", "A ____ sells coffee."}},
                                                 {"ice cream", {"", "(no clue)"}},
                                                 {"o'clock", {"'", "Said of the hour: one _______."}}};
        const QMap<int, QString> answers = keyAnswers(text);
        QCOMPARE(answers.size(), 4);
        for (int n = 1; n <= 4; ++n) {
            const int at = text.indexOf(QRegularExpression(QStringLiteral("%1\\.( .*)?").arg(n)));
            QVERIFY2(at > 0, qPrintable(text.join('\n')));
            const QStringList entry = entryOf.value(answers.value(n));
            QCOMPARE(text.at(at), (QString::number(n) + ". " + entry.value(0)).trimmed());
            QCOMPARE(text.value(at + 1), entry.value(1));
        }
    }

    // The words each choice puts on each kind of sheet: on a table in the list's order, on a puzzle
    // shuffled, the key numbered as the clues are.
    void selections_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("expected"); // in the list's order
        const QStringList all{"ant", "bee", "cat", "dog", "eel", "fox", "gnu", "hen"};
        for (const char *kind : {"vocabulary", "puzzle"}) {
            QTest::addRow("%s, all", kind) << kind << QStringList() << all;
            QTest::addRow("%s, named", kind) << kind << QStringList{"--words=Hen, cat,ANT"} << QStringList{"ant", "cat", "hen"};
            QTest::addRow("%s, missed most", kind) << kind << QStringList{"--missed=2"} << QStringList{"dog", "fox"};
            QTest::addRow("%s, more missed than there are", kind) << kind << QStringList{"--missed", "9"}
                                                              << QStringList{"bee", "dog", "fox"};
            QTest::addRow("%s, random", kind) << kind << QStringList{"--random=3", "--seed=8"} << QStringList();
        }
    }
    void selections()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, options);
        QFETCH(QStringList, expected);
        writeWordList({"hen", "gnu", "fox", "eel", "dog", "cat", "bee", "ant"});
        loseGames({{"fox", 3}, {"dog", 5}, {"bee", 1}, {"yak", 9}}); // a word since deleted counts for nothing
        if (options.filter("--seed").isEmpty())
            options << "--seed=3";
        const ToolRun r = run(QStringList{"worksheet", "--kind=" + kind} + options + QStringList{listPath(), path("s.pdf")});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        const QStringList text = lines(pdfText(path("s.pdf"), true));
        QStringList words;
        if (kind == "vocabulary") {
            words = tableWords(text);
        } else {
            const QMap<int, QString> answers = keyAnswers(text);
            QCOMPARE(answers.firstKey(), 1);
            QCOMPARE(answers.lastKey(), int(answers.size()));
            for (int n = 1; n <= answers.size(); ++n) {
                // The clue under number n is the definition of the key's word n.
                const int at = text.indexOf(QString::number(n) + ".");
                QVERIFY2(at > 0, qPrintable(text.join('\n')));
                const QString word = answers.value(n);
                QCOMPARE(text.value(at + 1), backwards(word));
                words << word;
            }
            QStringList sorted = words;
            sorted.sort();
            if (words.size() > 5) // shuffled (by the number, so every run alike)
                QVERIFY2(words != sorted, qPrintable(words.join(' ')));
            words = sorted;
        }
        if (expected.isEmpty()) { // drawn at random: three different words of the list
            QCOMPARE(words.size(), 3);
            QCOMPARE(QSet<QString>(words.begin(), words.end()).size(), 3);
        } else {
            QCOMPARE(words, expected);
        }
    }

    // A Unicode list: the words missed as often in its language's order (Swedish ö after z, German ö
    // with o), and its length counted in its own records, so more bytes than the most classic records
    // hold is no list too long.
    void unicodeList_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("others"); // words besides zon and öl
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Swedish, missed most") << "sv" << 0 << "--missed=1" << QStringList{"zon"};
        QTest::newRow("German, missed most") << "de" << 0 << "--missed=1" << QStringList{"öl"};
        QTest::newRow("longer than classic records") << "de" << 7800 << "--words=zon" << QStringList{"zon"};
    }
    void unicodeList()
    {
        QFETCH(QString, language);
        QFETCH(int, others);
        QFETCH(QString, option);
        QFETCH(QStringList, expected);
        writeBytes(listPath(), unicodeHeader(language) + unicodeRecord("zon", "Ett område.") + unicodeRecord("öl", "Att dricka.")
                                   + unicodeRecord("wort", "Ein Wort.").repeated(others));
        loseGames({{"zon", 1}, {"öl", 1}});
        const ToolRun r = run({"worksheet", option, listPath(), path("u.pdf")});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(tableWords(lines(pdfText(path("u.pdf"), true))), expected);
    }

    // The same number makes the same sheet; without one, a sheet left to chance prints the number
    // drawn for it, and that number makes it again.
    void sameNumberSameSheet()
    {
        writeWordList({"hen", "gnu", "fox", "eel", "dog", "cat", "bee", "ant", "jay", "kiwi", "lynx", "mole"});
        const auto sheet = [&](const QStringList &options) {
            const ToolRun r = run(QStringList{"worksheet", "--kind=puzzle", "--random=6"} + options + QStringList{listPath(), path("n.pdf")});
            return r.exitCode == 0 ? lines(pdfText(path("n.pdf"), true)) : QStringList{QString::fromUtf8(r.err)};
        };
        const QStringList first = sheet({"--seed=77"});
        QCOMPARE(first.last(), QStringLiteral("Page 1 of 1 Sheet 77"));
        QCOMPARE(sheet({"--seed", "77"}), first);
        QVERIFY(keyAnswers(sheet({"--seed=78"})) != keyAnswers(first));
        const QStringList drawn = sheet({});
        const QString number = drawn.last().section(' ', -1);
        QVERIFY2(number.toUInt() > 0, qPrintable(drawn.last()));
        QCOMPARE(sheet({"--seed=" + number}), drawn);
    }

    // No word to put on the sheet, or a word the list lacks: refused with the reason, no PDF written.
    void nothingToPrintRefused_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");
        const QByteArray words = record("cat", "Meows.") + record("dog", "Barks.");
        QTest::newRow("an empty list") << QByteArray() << QStringList() << "The list has no words to put on a worksheet.";
        QTest::newRow("only deleted words") << deletedRecord("cat", "Gone.") << QStringList{"--kind=puzzle"}
                                            << "The list has no words to put on a worksheet.";
        QTest::newRow("no game lost yet") << words << QStringList{"--missed=5"} << "The class has missed no word of this list yet.";
        QTest::newRow("a word the list lacks") << words << QStringList{"--words=cat,yak"} << "Not in the list: yak.";
        QTest::newRow("only commas") << words << QStringList{"--words=,,"} << "No words were chosen for the worksheet.";
    }
    void nothingToPrintRefused()
    {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        writeBytes(listPath(), list);
        const ToolRun r = run(QStringList{"worksheet"} + options + QStringList{listPath(), path("out.pdf")});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(lastLine(r.err), "hangman-words: " + listPath() + ": " + message);
        QVERIFY(!QFile::exists(path("out.pdf")));
    }

    void badOptions_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");
        QTest::newRow("two choices") << QStringList{"--words=cat", "--random=2"} << "give one of --words, --random and --missed, not more";
        QTest::newRow("none drawn") << QStringList{"--random=0"} << "--random takes a whole number from 1 to 32767, not \"0\"";
        QTest::newRow("missed: no number") << QStringList{"--missed=most"} << "--missed takes a whole number from 1 to 32767, not \"most\"";
        QTest::newRow("seed below 0") << QStringList{"--seed=-1"} << "--seed takes a whole number from 0 to 4294967295, not \"-1\"";
    }
    void badOptions()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        writeBytes(listPath(), records({"cat", "dog"}));
        const ToolRun r = run(QStringList{"worksheet"} + options + QStringList{listPath(), path("out.pdf")});
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(lastLine(r.err), "hangman-words: " + message);
        QVERIFY(!QFile::exists(path("out.pdf")));
    }

    // The usage, which the manual page is made from, names the command and every option it takes.
    void usageDescribesTheCommand()
    {
        const ToolRun r = run({"--help"});
        QCOMPARE(r.exitCode, 0);
        const QString usage = QString::fromUtf8(r.out);
        QVERIFY(usage.contains("\n  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf\n"));
        const QString description = usage.section("  worksheet ", 1).section("\n\n", 0, 0);
        for (const char *word : {"vocabulary", "puzzle", "--words", "--random", "--missed", "--seed", "answer key", "name"})
            QVERIFY2(description.contains(QLatin1String(word)), word);
        const ToolRun wrong = run({"worksheet", "--colour=red", "A.DAT", "B.pdf"});
        QCOMPARE(wrong.exitCode, 2);
        QVERIFY2(wrong.err.contains("usage: hangman-words worksheet [--kind=KIND] [--title=T] [--words=W,W] [--random=N] "
                                    "[--missed=N] [--seed=N] LIST.DAT OUT.pdf"),
                 wrong.err.constData());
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
