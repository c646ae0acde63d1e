/*
 * Runs the word list tool as a separate process and checks its exit status, its two output streams
 * and the bytes it leaves on disk. A typical test writes a list or a text into its own folder,
 * runs one command there and compares the outcome with records built by the list fixture. Exit
 * status 0 means done, 1 means refused, failed or, from check, something found, and 2 means a
 * wrong command line. Offsets and sizes rest on a record of 133 bytes: 11 for the word, 120 for
 * the definition and 2 for the flag.
 */
#include "ToolRun.h"
#include "support/ListFixture.h"

#include <QDir>
#include <QtTest>

namespace {
// The flag may be any 16-bit value, so check can be given flags that are neither 0 nor -1. The
// definition is made from the word, which keeps the records of one list distinct.
QByteArray withFlag(const QString &word, qint16 flag)
{
    return record(word, QStringLiteral("About ") + word, flag);
}
} // namespace

// Qt Test runs the private slots as tests, and a slot named after a test with _data added fills
// the table of rows for it first. A failed QVERIFY or QCOMPARE returns from the test function at
// once, so work that must happen in any case belongs in cleanup().
class TestHangmanWords : public ToolTest
{
    Q_OBJECT
private slots:
    // This runs before each data row too, not just once for each function, so a LIST.DAT written
    // by one row is gone when the next row starts.
    void init() { makeFolder(); }
    void cleanup() { removeFolder(); }

    void badUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        // Values for this column need an explicit QByteArray: Qt Test stores a bare string literal
        // as a QString, and a value whose type differs from its column stops the test.
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("oneLine");
        // With no arguments the tool prints its whole usage, which takes several lines. The other
        // rows expect a single line about the command at hand.
        QTest::newRow("nothing") << QStringList() << 2 << QByteArray("usage: hangman-words COMMAND") << false;
        QTest::newRow("unknown command") << QStringList{"frob", "x"} << 2 << QByteArray("unknown command \"frob\"") << true;
        QTest::newRow("file missing") << QStringList{"list"} << 2 << QByteArray("usage: hangman-words list FILE") << true;
        QTest::newRow("list file missing") << QStringList{"import", "words.txt"} << 2
                                           << QByteArray("usage: hangman-words import [--language=L] [--unicode] TEXT FILE") << true;
        // The message is matched only from the command name on. Two files where check takes one
        // must count as a usage error, not as a request to check the first.
        QTest::newRow("one too many") << QStringList{"check", "a", "b"} << 2 << QByteArray("check FILE") << true;
    }
    void badUsage()
    {
        QFETCH(QStringList, args);
        const ToolRun r = run(args);
        // QTEST compares with the column of that name in the current row, so the names here must
        // stay the same as those given to addColumn().
        QTEST(r.exitCode, "exitCode");
        QVERIFY(r.out.isEmpty());
        QFETCH(QByteArray, message);
        QVERIFY2(r.err.contains(message), r.err);
        QTEST(isOneLine(r.err), "oneLine");
    }

    // Asked for, the usage and the version are the answer: on stdout, nothing on stderr.
    void answers_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("contains");
        QTest::newRow("help") << QStringList{"--help"} << QByteArray("usage: hangman-words COMMAND") << QByteArray("\n  import [--language=L | --unicode] TEXT FILE\n");
        QTest::newRow("-h") << QStringList{"-h"} << QByteArray("usage: hangman-words COMMAND") << QByteArray("Exit status");
        // Only the major version is fixed here, so a change of the minor version leaves this row
        // valid. The line end shows that the output finishes its line.
        QTest::newRow("version") << QStringList{"--version"} << QByteArray("hangman-words (Wendle Hangman) 2.") << QByteArray("\n");
    }
    void answers()
    {
        QFETCH(QStringList, args);
        const ToolRun r = run(args);
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.isEmpty(), r.err);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, contains);
        QVERIFY2(r.out.startsWith(start) && r.out.contains(contains), r.out);
    }

    void unreadableList_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("directory");
        // Each of the four commands gets two rows: a path where nothing exists and a path that is
        // a folder. These commands need a list that is already there, so neither case may succeed.
        for (const char *command : {"list", "export", "check", "compact"}) {
            QTest::addRow("%s missing", command) << QString::fromLatin1(command) << false;
            QTest::addRow("%s directory", command) << QString::fromLatin1(command) << true;
        }
    }
    void unreadableList()
    {
        QFETCH(QString, command);
        QFETCH(bool, directory);
        const QString target = path(QStringLiteral("NOPE.DAT"));
        if (directory)
            QVERIFY(QDir().mkdir(target));
        const ToolRun r = run({command, target});
        // The command line itself is well formed, hence 1 and not the 2 of a usage error.
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.out.isEmpty());
        // Only a folder gets as far as the save, which reports in its own words.
        QVERIFY2(isOneLine(r.err) || (directory && command == QLatin1String("compact")), r.err);
        QVERIFY2(r.err.contains(target.toUtf8()), r.err);
        QCOMPARE(QFileInfo(target).isDir(), directory); // nothing was created in its place
        // compact writes its backup to the working directory, which is this folder. A list that
        // could not be read must not leave an empty or partial backup there.
        QVERIFY(!QFile::exists(path(QStringLiteral("DATABASE.BAK"))));
    }

    // Import can fail on either side: the text cannot be read, or the list cannot be opened for
    // writing. Both give status 1 and a one-line message.
    void unreadableImport()
    {
        const ToolRun missingText = run({QStringLiteral("import"), path(QStringLiteral("none.txt")), listPath()});
        QCOMPARE(missingText.exitCode, 1);
        QVERIFY2(isOneLine(missingText.err) && missingText.err.contains("none.txt"), missingText.err);
        // The list must not come into being before the text has been read, or a mistyped text name
        // would leave an empty list behind.
        QVERIFY(!QFile::exists(listPath()));

        // The text is a good one, so the folders missing from the list's path are all that can
        // stop this import. The tool is expected not to create them.
        const ToolRun listInMissingFolder = importText("cat\tA pet\n", path(QStringLiteral("no/such/LIST.DAT")));
        QCOMPARE(listInMissingFolder.exitCode, 1);
        QVERIFY2(isOneLine(listInMissingFolder.err) && listInMissingFolder.err.contains("cannot open"),
                 listInMissingFolder.err);
    }

    void importCreatesTheList_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("stored");
        const QString word11 = QStringLiteral("abcdefghijk");
        const QString definition120(120, QLatin1Char('d'));
        // Each row pairs a text with the exact bytes the new list must hold. A word may contain
        // spaces, since a tab is what ends it.
        QTest::newRow("two lines") << QByteArray("cat\tA small pet\nice cream\tCold\n")
                                   << record("cat", "A small pet") + record("ice cream", "Cold");
        // The last line has no line end and must still become a record. The CR of each CRLF
        // belongs to the line end, so it must not show up in the definition.
        QTest::newRow("crlf, no last line end") << QByteArray("cat\tA pet\r\ndog\tAnother\r\nowl\tBird")
                                                << record("cat", "A pet") + record("dog", "Another") + record("owl", "Bird");
        // A CR ends a line by itself, but CR and LF together end just one. Taken as two, the pair
        // after "Another" would produce an empty line, and import refuses those.
        QTest::newRow("lone cr, mixed ends") << QByteArray("cat\tA pet\rdog\tAnother\r\nowl\tBird\r")
                                             << record("cat", "A pet") + record("dog", "Another") + record("owl", "Bird");
        // The mark must not become part of the first word. The literal is split because "c" and
        // "a" are hexadecimal digits, and the escape \xBF would otherwise take them in.
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF" "cat\tA pet\n") << record("cat", "A pet");
        // Word and definition fill their fields to the last byte, 11 and 120, so both limits are
        // shown to be inclusive.
        QTest::newRow("full widths") << (word11 + QLatin1Char('\t') + definition120 + QLatin1Char('\n')).toUtf8()
                                     << record(word11, definition120);
        const QString accented = QStringLiteral("étééétééété"); // 11 characters, 19 bytes of UTF-8
        // The width limit counts characters, not bytes of UTF-8: these 19 bytes must pass as 11
        // characters, and each character takes one byte in the list. The definition is empty,
        // which is allowed as long as the tab is there.
        QTest::newRow("accents count as one") << (accented + QStringLiteral("\t\n")).toUtf8() << record(accented, QString());
        // Only the first tab separates word from definition; the second one stays in the
        // definition. Leading spaces are stored as they are.
        QTest::newRow("as typed") << QByteArray("  lead\t  spaced\tand tabbed  \n")
                                  << record("  lead", "  spaced\tand tabbed  ");
        QTest::newRow("empty text") << QByteArray() << QByteArray();
        QByteArray many;
        QByteArray manyStored;
        // The 5000 records come to 665,000 bytes. Every seventh word, starting with 0, ends in an
        // accented letter, so text offsets and list offsets drift apart, and a slip where one
        // write ends and the next begins would show in the comparison.
        for (int i = 0; i < 5000; ++i) {
            const QString word = QString::number(i) + (i % 7 ? QString() : QStringLiteral("\u00e9"));
            many += (word + QStringLiteral("\tnumber ") + QString::number(i) + QLatin1Char('\n')).toUtf8();
            manyStored += record(word, QStringLiteral("number ") + QString::number(i));
        }
        QTest::newRow("more lines than one write takes") << many << manyStored;
    }
    void importCreatesTheList()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, stored);
        const ToolRun r = importText(text, listPath());
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.isEmpty(), r.err);
        QCOMPARE(readBytes(listPath()), stored);
        // The row with the empty text expects no bytes at all, so the existence of the file is
        // checked separately.
        QVERIFY(QFile::exists(listPath()));
    }

    // New records go to the next whole position, with the size of the list rounded to the nearest
    // record. Half of 133 is 66.5, so a 66-byte fragment is dropped and a 67-byte one is kept. In
    // the last row the list has 200 bytes, and the new record starts at 266.
    void importAppendsAtThePosition_data()
    {
        QTest::addColumn<int>("fragment");
        QTest::addColumn<int>("appendedAt");
        QTest::newRow("no fragment") << 0 << 133;
        QTest::newRow("1-byte fragment is overwritten") << 1 << 133;
        QTest::newRow("66-byte fragment is overwritten") << 66 << 133;
        QTest::newRow("67-byte fragment is a record") << 67 << 266;
    }
    void importAppendsAtThePosition()
    {
        QFETCH(int, fragment);
        QFETCH(int, appendedAt);
        const QByteArray before = record("first") + QByteArray(fragment, 'x');
        writeBytes(listPath(), before);
        const ToolRun r = importText("second\tNext\n", listPath());
        QCOMPARE(r.exitCode, 0);
        const QByteArray after = readBytes(listPath());
        QCOMPARE(after.size(), appendedAt + WordEntry::RecordSize);
        QCOMPARE(after.mid(appendedAt), record("second", "Next"));
        // Whatever lay before the append position must be unchanged. With a 67-byte fragment that
        // is all 200 old bytes, since qMin() stops short of the gap up to 266; with a 66-byte
        // fragment it is the first 133.
        QCOMPARE(after.left(qMin(appendedAt, before.size())), before.left(appendedAt));
        // Record numbers start at 1, so offset 133 is record 2 and offset 266 is record 3. The
        // kept fragment therefore uses up a number.
        const QByteArray number = QByteArray::number(appendedAt / WordEntry::RecordSize + 1);
        QVERIFY2(r.out.endsWith(": added 1 word as record " + number + "\n"), r.out);
    }

    // The summary counts in the words of the desktop's language, with its plural.
    void importSummary_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("words");
        QTest::addColumn<QString>("summary");
        QTest::newRow("none") << "en" << 0 << ": no words to add";
        QTest::newRow("one") << "en" << 1 << ": added 1 word as record 1";
        QTest::newRow("two") << "en" << 2 << ": added 2 words as records 1 to 2";
        QTest::newRow("German, one") << "de" << 1 << ": 1 Wort als Eintrag 1 hinzugefügt";
        QTest::newRow("German, three") << "de" << 3 << ": 3 Wörter als Einträge 1 bis 3 hinzugefügt";
        QTest::newRow("Swedish, three") << "sv" << 3 << ": lade till 3 ord som poster 1 till 3";
    }
    // The new list starts out empty, so the numbers in the summary run from 1 to the number of
    // words.
    void importSummary()
    {
        QFETCH(QString, language);
        QFETCH(int, words);
        QByteArray text;
        for (int i = 0; i < words; ++i)
            text += "word" + QByteArray::number(i) + "\tA word.\n";
        const QByteArray before = qgetenv("LANGUAGE");
        // The tool inherits the environment of this process, as runTool() sets none of its own.
        // That is how the language reaches it.
        qputenv("LANGUAGE", language.toUtf8());
        const ToolRun r = importText(text, listPath());
        // This comes before the first check on purpose: a failed check returns at once, and the
        // changed language would then carry over into the tests that follow.
        qputenv("LANGUAGE", before);
        QCOMPARE(r.exitCode, 0);
        QFETCH(QString, summary);
        // The whole output is compared, so the summary must be the only line and must begin with
        // the path just as it was given.
        QCOMPARE(QString::fromUtf8(r.out), listPath() + summary + QLatin1Char('\n'));
    }

    void accentedTextRoundTrips()
    {
        // Some literals are split where the next character is a hexadecimal digit, such as the "e"
        // after \xA9 and the "5" after \xAC. Joined, they would be read as part of the escape.
        const QByteArray text = "caf\xC3\xA9\tcr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e \xE2\x80\x94 \xE2\x80\x9Csweet\xE2\x80\x9D \xE2\x82\xAC" "5\n";
        QCOMPARE(importText(text, listPath()).exitCode, 0);
        const QByteArray bytes = readBytes(listPath());
        QCOMPARE(bytes.left(11), QByteArray("caf\xE9       "));
        // The list holds one byte per character in Windows-1252: the dash is 97, the curly quotes
        // are 93 and 94, and the euro sign is 80. Latin-1 has none of these characters, so a
        // Latin-1 conversion would fail here. Spaces fill the field up to 120.
        QCOMPARE(bytes.mid(11, 120), QByteArray("cr\xE8me br\xFBl\xE9" "e \x97 \x93sweet\x94 \x80" "5").leftJustified(120, ' '));
        const ToolRun exported = run({QStringLiteral("export"), listPath()});
        QCOMPARE(exported.exitCode, 0);
        QCOMPARE(exported.out, text);
    }

    void importRefusals_data()
    {
        QTest::addColumn<QByteArray>("badLine");
        QTest::addColumn<QByteArray>("message");
        // Each row holds just the bad line; the test puts it between two good ones. The first two
        // are one character over the limits of 11 and 120.
        QTest::newRow("word too long") << QByteArray("abcdefghijkl\tTwelve") << QByteArray("12 characters; at most 11");
        QTest::newRow("definition too long") << "word\t" + QByteArray(121, 'd') << QByteArray("121 characters; at most 120");
        QTest::newRow("emoji") << QByteArray("smile\t\xF0\x9F\x98\x80") << QByteArray("(U+1F600) cannot be stored");
        // This one is a single character and well within the width. It is refused because the
        // list's one-byte encoding has no place for it.
        QTest::newRow("ideograph in the word") << QByteArray("\xE4\xB8\xAD\tMiddle") << QByteArray("(U+4E2D) cannot be stored");
        QTest::newRow("no tab") << QByteArray("word definition") << QByteArray("no tab");
        // The bad line is empty, so the text has two line ends in a row. Empty lines are not
        // skipped.
        QTest::newRow("empty line") << QByteArray() << QByteArray("no tab");
        QTest::newRow("empty word") << QByteArray("\tA definition") << QByteArray("the word is empty");
        QTest::newRow("word of spaces") << QByteArray("   \tA definition") << QByteArray("the word is empty");
        // Here E9 is followed by a tab, while in UTF-8 it must be followed by two continuation
        // bytes. The tool must refuse such a line rather than guess its encoding.
        QTest::newRow("Latin-1 bytes") << QByteArray("caf\xE9\tCoffee") << QByteArray("not valid UTF-8");
    }
    void importRefusals()
    {
        QFETCH(QByteArray, badLine);
        QFETCH(QByteArray, message);
        const QByteArray text = "good\tFine\n" + badLine + "\nafter\tFine too\n";
        const QByteArray list = record("keep", "Kept");
        writeBytes(listPath(), list);
        // The refusal must be the same for a list that exists and one that does not. Afterwards
        // the first must be unchanged and the second must not exist.
        for (const QString &target : {listPath(), path(QStringLiteral("NEW.DAT"))}) {
            const ToolRun r = importText(text, target);
            QCOMPARE(r.exitCode, 1);
            QVERIFY(r.out.isEmpty());
            QVERIFY2(isOneLine(r.err), r.err);
            QVERIFY2(r.err.contains("line 2: ") && r.err.contains(message) && r.err.contains("nothing was imported"),
                     r.err);
        }
        QCOMPARE(readBytes(listPath()), list);
        QVERIFY(!QFile::exists(path(QStringLiteral("NEW.DAT"))));
    }

    // The limit applies to the total after the import, not to the list or the text alone: 32766 +
    // 2 = 32768 is refused, and 32766 + 1 = 32767 still fits.
    void importKeepsWithinTheRecordLimit()
    {
        const QByteArray full = record("w").repeated(32766);
        writeBytes(listPath(), full);
        const ToolRun tooMany = importText("one\tFirst\ntwo\tSecond\n", listPath());
        QCOMPARE(tooMany.exitCode, 1);
        QVERIFY2(isOneLine(tooMany.err) && tooMany.err.contains("32768") && tooMany.err.contains("at most 32767"),
                 tooMany.err);
        // The size is enough at this point, because the comparison at the end covers every old
        // byte and would show a change made by the refused import as well.
        QCOMPARE(readBytes(listPath()).size(), full.size());

        const ToolRun last = importText("one\tFirst\n", listPath());
        QCOMPARE(last.exitCode, 0);
        QCOMPARE(readBytes(listPath()), full + record("one", "First"));
    }

    void listShowsEveryRecord()
    {
        // Record 3 has the odd flag 1, which reads as live, and its outer spaces are not shown.
        // Record 4 is blank but still gets a line, so the numbers match the positions in the file.
        // In record 5 a CRLF becomes one space, and so does a lone CR.
        writeBytes(listPath(), record("pear", "A fruit") + deletedRecord("fig", "Sweet") + record(" plum ", " Purple ", 1)
                                   + record(QString(), QString()) + record("note", "Line one\r\nline two\rthree"));
        const ToolRun r = run({QStringLiteral("list"), listPath()});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.isEmpty(), r.err);
        QCOMPARE(r.out, QByteArray("1\tlive\tpear\tA fruit\n"
                                   "2\tdeleted\tfig\tSweet\n"
                                   "3\tlive\tplum\tPurple\n"
                                   "4\tlive\t\t\n"
                                   "5\tlive\tnote\tLine one line two three\n"));
    }

    void listDecodesEveryByteOfALongList()
    {
        // Every high byte, the undefined ones too, a tab in the word, and more lines than one block of output.
        QByteArray word("\t\x80\x81\xe9");
        word.append(11 - word.size(), ' ');
        // The length is given because the text contains a zero byte; without it the array would
        // end there and lose "end".
        QByteArray definition("\x9f\xa0\xff\t\r\r\n\0end", 11);
        definition.append(120 - definition.size(), ' ');
        const QByteArray one = word + definition + QByteArray(2, '\0');
        const int count = 1000;
        // The last 70 bytes are more than half a record, so they count as record 1001. They hold
        // the word and the first 59 bytes of the definition, which include all that is not
        // padding, and the missing flag reads as live.
        writeBytes(listPath(), one.repeated(count) + one.left(70));
        QByteArray expected;
        // The tab in the word becomes a space, because a tab separates the columns, while the one
        // in the definition stays. CR followed by CRLF gives two spaces, one for each line break.
        // The zero byte passes through.
        for (int n = 1; n <= count + 1; ++n)
            expected += QByteArray::number(n) + "\tlive\t" + QString::fromUtf8("\u0020\u20ac\u0081\u00e9").toUtf8() + '\t'
                        + QString::fromUtf8("\u0178\u00a0\u00ff\t  ").toUtf8() + QByteArray(1, '\0') + "end\n";
        const ToolRun r = run({QStringLiteral("list"), listPath()});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, expected);
    }

    void exportWritesTheLiveRecords()
    {
        // The deleted record is left out of the export but keeps its number, so the warning speaks
        // of record 3 although that is the second line written.
        writeBytes(listPath(), record("pear", "A fruit") + deletedRecord("fig", "Sweet") + record("note", "Two\r\nlines"));
        const ToolRun r = run({QStringLiteral("export"), listPath()});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QByteArray("pear\tA fruit\nnote\tTwo lines\n"));
        QVERIFY2(isOneLine(r.err) && r.err.contains("record 3"), r.err); // the line break that became a space
    }

    void check_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("lines");
        // The counts are printed only when there is nothing to report. In the rows with status 1
        // the findings take their place.
        QTest::newRow("sound") << record("a") + deletedRecord("b") + record("c") << 0
                               << QStringList{"3 records, 2 live, 1 deleted"};
        QTest::newRow("empty") << QByteArray() << 0 << QStringList{"0 records, 0 live, 0 deleted"};
        QTest::newRow("at the limit") << record("w").repeated(32767) << 0
                                      << QStringList{"32767 records, 32767 live, 0 deleted"};
        // One byte decides between this row and the next: 66 bytes are less than half a record and
        // 67 are more. The same rounding decides where import appends.
        QTest::newRow("short fragment") << record("a") + QByteArray(66, ' ') << 1
                                        << QStringList{"trailing fragment of 66 bytes: not a record; the next word "
                                                       "added is written over it"};
        QTest::newRow("long fragment") << record("a") + record("b").left(67) << 1
                                       << QStringList{"trailing fragment of 67 bytes: it counts as record 2"};
        // The flags 1 and 256 each set a different byte of the two, so looking at one byte alone
        // would miss one of them. Records 1 and 3 have the valid values and must not be mentioned.
        QTest::newRow("odd flags") << withFlag("a", 0) + withFlag("b", 1) + withFlag("c", -1) + withFlag("d", 256) << 1
                                   << QStringList{"record 2: flag 1 is neither 0 (live) nor -1 (deleted); it reads as live",
                                                  "record 4: flag 256 is neither 0 (live) nor -1 (deleted); it reads as live"};
        QTest::newRow("over the limit") << record("w").repeated(32768) << 1
                                        << QStringList{"32768 records: a word list holds at most 32767, so the game "
                                                       "will not open it"};
    }
    void check()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        writeBytes(listPath(), bytes);
        const ToolRun r = run({QStringLiteral("check"), listPath()});
        QTEST(r.exitCode, "exitCode");
        QStringList expected;
        // Each line starts with the path of the list, which is known only while the test runs, so
        // the table leaves it out.
        for (const QString &line : lines)
            expected << listPath() + QStringLiteral(": ") + line;
        QCOMPARE(QString::fromUtf8(r.out), expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        // Findings are the answer that was asked for, so they go to stdout even when the status is
        // 1.
        QVERIFY2(r.err.isEmpty(), r.err);
        // check may only read. This holds for faulty lists too, which it must not repair.
        QCOMPARE(readBytes(listPath()), bytes);
    }

    // The list lies in lists and the tool runs in lists/work, so the test can tell the two
    // possible places for the backup apart. It belongs in the working directory, not beside the
    // list.
    void compactDropsDeletedRecordsAndBacksUp()
    {
        QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("lists/work")));
        const QString list = path(QStringLiteral("lists/LIST.DAT"));
        const QString work = path(QStringLiteral("lists/work"));
        // Deleted records stand both in the middle and at the end, so the live ones have to move
        // up and the file has to get shorter.
        const QByteArray before = record("a", "First") + deletedRecord("b") + record("c", "Third") + deletedRecord("d");
        writeBytes(list, before);
        const ToolRun r = run({QStringLiteral("compact"), list}, work);
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.isEmpty(), r.err);
        QVERIFY2(r.out.contains("4 records before, 2 after"), r.out);
        QCOMPARE(readBytes(list), record("a", "First") + record("c", "Third"));
        QCOMPARE(readBytes(work + QStringLiteral("/DATABASE.BAK")), before);
        QVERIFY(!QFile::exists(path(QStringLiteral("lists/DATABASE.BAK"))));
    }

    // When the backup cannot be made, the list must stay as it was, deleted records included,
    // since replacing it would leave no copy of the old one.
    void failedCompactionExitsNonZero()
    {
        const QByteArray before = record("a") + deletedRecord("b");
        writeBytes(listPath(), before);
        // A folder in the backup's place can be neither replaced nor written.
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("DATABASE.BAK")));
        const ToolRun r = run({QStringLiteral("compact"), listPath()});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains("ERROR\n\nModule: Hangman1 - SaveDatabase\nError Number: "), r.err); // and the save stops
        QVERIFY2(r.err.contains("DATABASE.BAK"), r.err);
        QVERIFY(QFileInfo(path(QStringLiteral("DATABASE.BAK"))).isDir());
        // A failed save must not leave its half-way file behind either.
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("DATABASE.BAK.new"))));
        QVERIFY2(!r.err.contains('\r'), r.err);
        QCOMPARE(readBytes(listPath()), before);
    }
};

// The tests show no windows, so a QCoreApplication is enough and no display is needed. The moc
// output has to be included below because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestHangmanWords)
#include "tst_hangman_words.moc"
