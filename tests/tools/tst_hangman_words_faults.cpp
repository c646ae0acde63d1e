/*
 * Gives the word list tool broken or extreme input and checks that it refuses with a clear
 * message, leaving files as they were. The tests write the input into the folder of the test, run
 * the tool and look at its status, its messages and what the folder holds afterwards. Some cases
 * must succeed instead, such as unusual line ends or a forced compact. Where the ordinary way to
 * start the tool is not enough, a test goes through a shell, sets a memory limit or runs a copy of
 * the program.
 */
#include "ToolRun.h"
#include "support/ListFixture.h"

#include <QDir>
#include <QtTest>

// The word list tool handed what a hostile user would: broken texts, files that are no lists, a
// gigabyte, names that are not UTF-8, and percent signs where messages put outside text.
class TestHangmanWordsFaults : public ToolTest
{
    Q_OBJECT
private slots:
    void init() { makeFolder(); }
    void cleanup() { removeFolder(); }

    // Three sequences, each lacking its last byte, meet three ways for a line to end, which makes
    // nine rows. The row at the end of the file matters most: no further byte arrives there to
    // show that the sequence is broken.
    void importRefusesASequenceCutOffAtTheLineEnd_data()
    {
        QTest::addColumn<QByteArray>("cutOff");
        QTest::addColumn<QByteArray>("lineEnd");
        const QList<QPair<const char *, QByteArray>> sequences{
            {"C3", "\xC3"}, {"E2 82", "\xE2\x82"}, {"F0 9F 98", "\xF0\x9F\x98"}};
        const QList<QPair<const char *, QByteArray>> ends{{"LF", "\n"}, {"CRLF", "\r\n"}, {"end of file", ""}};
        for (const auto &[sequenceName, sequence] : sequences)
            for (const auto &[endName, end] : ends)
                QTest::addRow("%s before %s", sequenceName, endName) << sequence << end;
    }
    void importRefusesASequenceCutOffAtTheLineEnd()
    {
        QFETCH(QByteArray, cutOff);
        QFETCH(QByteArray, lineEnd);
        const QByteArray list = record("keep", "Kept");
        writeBytes(listPath(), list);
        // The cut-off sequence is the last thing in the text, in its second line. The good first
        // line must not reach the list.
        const ToolRun r = importText("good\tFine\nbad\tcut " + cutOff + lineEnd, listPath());
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(isOneLine(r.err) && r.err.contains("line 2: not valid UTF-8; nothing was imported"), r.err);
        QCOMPARE(readBytes(listPath()), list);
    }

    // All rows say the same two lines in different ways, so the table has no column for the
    // expected result.
    void importTakesEveryLineEnd_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("CR (old Mac)") << QByteArray("cat\tA pet\rdog\tAnother\r");
        QTest::newRow("CR, no last line end") << QByteArray("cat\tA pet\rdog\tAnother");
        QTest::newRow("mixed") << QByteArray("cat\tA pet\r\ndog\tAnother\n");
    }
    void importTakesEveryLineEnd()
    {
        QFETCH(QByteArray, text);
        const ToolRun r = importText(text, listPath());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(readBytes(listPath()), record("cat", "A pet") + record("dog", "Another"));
    }

    void exportWarnsOfWhatImportCannotReadBack()
    {
        // Records 2 and 7 have blank words and are left out with a warning. Record 3 is blank as
        // well but deleted, so it is passed over in silence. Records 4 and 5 are written with
        // spaces in place of the tab and the line break. The tab in the definition of record 6
        // does no harm, since import splits a line at its first tab.
        writeBytes(listPath(), record("pear", "A fruit") + record("   ", "Blank word") + deletedRecord("")
                                   + record("ta\tb", "Tab in the word") + record("note", "Two\r\nlines")
                                   + record("plum", "Tab\tinside") + record(QString(), QString()));
        const ToolRun exported = run({QStringLiteral("export"), listPath()});
        QCOMPARE(exported.exitCode, 0);
        QCOMPARE(exported.out, QByteArray("pear\tA fruit\nta b\tTab in the word\nnote\tTwo lines\nplum\tTab\tinside\n"));
        const QList<QByteArray> warnings = exported.err.trimmed().split('\n');
        // The count makes sure that records 1, 3 and 6 bring no warning; the loop below only shows
        // that the expected ones are there.
        QCOMPARE(warnings.size(), 4);
        const QByteArrayList expected{"record 2: the word is blank", "record 4: a line break or tab",
                                      "record 5: a line break or tab", "record 7: the word is blank"};
        for (const QByteArray &warning : expected)
            QVERIFY2(exported.err.contains(warning), exported.err);

        // Every line written reads back; those without a warning as they were.
        const ToolRun again = importText(exported.out, path(QStringLiteral("AGAIN.DAT")));
        QCOMPARE(again.exitCode, 0);
        const ToolRun reexported = run({QStringLiteral("export"), path(QStringLiteral("AGAIN.DAT"))});
        // Going round once more must change nothing and warn of nothing: what export had to alter
        // was altered the first time.
        QCOMPARE(reexported.out, exported.out);
        QVERIFY2(reexported.err.isEmpty(), reexported.err);
    }

    // QString::arg() replaces markers such as %1 in the text it is called on. If a message is
    // filled in by several calls in a row, a %1 that came in with a file name is taken for a
    // marker by the next call. Names and words containing %1 and %2 bring that to light.
    void messagesKeepPercentSignsInNamesAndWords_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        const QString list = QStringLiteral("L%1%2.DAT");
        QTest::newRow("a refused line") << QStringList{"import", "t%1%2.txt", list} << QByteArray("no tab here\n")
                                        << QByteArray("t%1%2.txt line 1: no tab");
        // The percent signs count as ordinary characters: 4 for "%2%1" and 10 letters make the 14
        // in the message.
        QTest::newRow("a word too long") << QStringList{"import", "t.txt", list} << QByteArray("%2%1abcdefghij\tx\n")
                                         << QByteArray("the word \"%2%1abcdefghij\" has 14 characters; at most 11 fit");
        QTest::newRow("an import") << QStringList{"import", "t.txt", list} << QByteArray("a\tb\n")
                                   << QByteArray("L%1%2.DAT: added 1 word as record 1");
        QTest::newRow("a missing list") << QStringList{"list", "N%1%2.DAT"} << QByteArray()
                                        << QByteArray("cannot read N%1%2.DAT: File not found (N%1%2.DAT)");
        // Three texts from outside meet in one message here: the file name, the id of the entry
        // and the word, which has 2 + 11 = 13 characters.
        QTest::newRow("an entry id in a kvtml document")
            << QStringList{"import-kvtml", "k%1.kvtml", list}
            << QByteArray("<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"/></identifiers><entries>"
                          "<entry id=\"%2\"><translation id=\"0\"><text>%1abcdefghijk</text></translation></entry>"
                          "</entries></kvtml>")
            << QByteArray("k%1.kvtml entry %2 (line 1): the word \"%1abcdefghijk\" has 13 characters");
        QTest::newRow("a missing list to compact") << QStringList{"compact", "N%1%2.DAT"} << QByteArray()
                                                   << QByteArray("cannot compact N%1%2.DAT: File not found");
    }
    void messagesKeepPercentSignsInNamesAndWords()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        // This covers import and import-kvtml, whose second argument is the text to read. For the
        // other commands that file has to be missing, so nothing is written.
        if (args.first().startsWith(QLatin1String("import")))
            writeBytes(path(args.at(1)), text);
        const ToolRun r = run(args);
        // The two streams are joined because the row for a successful import has its message on
        // stdout and the refusals have theirs on stderr.
        QVERIFY2((r.out + r.err).contains(expected), r.out + r.err);
    }

    void aFileFarTooLongIsRefusedByItsLength_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("secondFile"); // empty when the command takes one
        QTest::addColumn<QByteArray>("message");
        // A gigabyte is 1073741824 bytes, which makes 8073246 whole records of 133 bytes and 106
        // bytes over. That is more than half a record, so it counts as one more.
        const QByteArray tooMany = "8073247 records";
        QTest::newRow("check") << "check" << QString() << tooMany;
        QTest::newRow("compact") << "compact" << QString() << tooMany;
        QTest::newRow("list") << "list" << QString() << tooMany;
        QTest::newRow("export") << "export" << QString() << tooMany;
        QTest::newRow("export-kvtml") << "export-kvtml" << "out.kvtml" << tooMany;
        // A text has no record count to be judged by, so this row relies on the memory limit: the
        // tool must report the failed allocation rather than crash.
        QTest::newRow("import of a text that size") << "import" << "LIST.DAT" << QByteArray("out of memory");
        QTest::newRow("import of a kvtml document that size")
            << "import-kvtml" << "LIST.DAT" << QByteArray("a kvtml document of more than 64 MB is not read");
    }
    void aFileFarTooLongIsRefusedByItsLength()
    {
        QFETCH(QString, command);
        QFETCH(QString, secondFile);
        QFETCH(QByteArray, message);
#ifdef HANGMAN_SANITIZED
        // Only the plain import depends on the memory limit. The kvtml import goes by the size of
        // its document and the other commands by the number of records, so they run in this build
        // too.
        if (command == QLatin1String("import"))
            QSKIP("without the memory limit the text would be read whole");
#endif
        const QString big = path(QStringLiteral("BIG.DAT"));
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(1) << 30)); // sparse: a gigabyte that takes no room
        file.close();
        QStringList args{command, big};
        if (!secondFile.isEmpty())
            args << path(secondFile);
        // The last argument turns on the limit of 256 MB, a quarter of the file's size. A command
        // that read the whole file into memory first could not get as far as the expected message.
        const ToolRun r = run(args, QString(), true);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2((r.out + r.err).contains(message), r.out + r.err);
        QCOMPARE(QFileInfo(big).size(), qint64(1) << 30);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"BIG.DAT"}); // no backup, list or document
    }

    void compactLeavesWhatIsNotAListUnlessForced_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("finding");
        // Both lines have 16 bytes, 32 in all, so the file does not hold even one record.
        // Compacting it would throw the text away.
        QTest::newRow("a text") << QByteArray("cat\tA small pet\ndog\tAnother pet\n")
                                << QByteArray("trailing fragment of 32 bytes");
        // The 100 bytes at the end are enough to count as a record, but compact still refuses,
        // because the file does not end on a record boundary.
        QTest::newRow("a cut-off list") << record("a") + deletedRecord("b") + record("c").left(100)
                                        << QByteArray("trailing fragment of 100 bytes");
        // 0x6261 is 25185 in decimal, the value two letters of text give when they stand where the
        // flag should be.
        QTest::newRow("odd flags") << record("a", QString(), 0x6261) + deletedRecord("b")
                                   << QByteArray("record 1: flag 25185 is neither");
    }
    void compactLeavesWhatIsNotAListUnlessForced()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, finding);
        writeBytes(listPath(), bytes);
        // The refusal has two parts: the findings go to stdout and the hint at --force goes to
        // stderr. Neither the list nor a backup may be written.
        const ToolRun refused = run({QStringLiteral("compact"), listPath()});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.out.contains(finding), refused.out);
        QVERIFY2(refused.err.contains("--force"), refused.err);
        QCOMPARE(readBytes(listPath()), bytes);
        QVERIFY(!QFile::exists(path(QStringLiteral("DATABASE.BAK"))));

        const ToolRun forced = run({QStringLiteral("compact"), QStringLiteral("--force"), listPath()});
        QCOMPARE(forced.exitCode, 0);
        // With --force the command goes ahead, and the backup must hold the old file byte for
        // byte, its fragment or odd flags included. It is the only way back.
        QCOMPARE(readBytes(path(QStringLiteral("DATABASE.BAK"))), bytes);
    }

    void optionsAreKnownPerCommand()
    {
        // --force belongs to compact alone. For list it must be a usage error with status 2, not
        // an option that is silently ignored.
        const ToolRun unknown = run({QStringLiteral("list"), QStringLiteral("--force"), listPath()});
        QCOMPARE(unknown.exitCode, 2);
        QVERIFY2(unknown.err.contains("unknown option \"--force\"; usage: hangman-words list FILE"), unknown.err);
        const ToolRun usage = run({QStringLiteral("compact")});
        QVERIFY2(usage.err.contains("usage: hangman-words compact [--force] FILE"), usage.err);
        // After "--" a name that starts like an option is a file.
        const ToolRun named = run({QStringLiteral("check"), QStringLiteral("--"), QStringLiteral("--force")});
        // Status 1 shows that --force was taken for a file name and looked for, since no such file
        // exists. As an unknown option it would have given 2.
        QCOMPARE(named.exitCode, 1);
        QVERIFY2(named.err.contains("cannot read --force"), named.err);
    }

    void aNameThatIsNotUtf8IsNotTurnedIntoAnother()
    {
        writeBytes(textPath(), "cat\tA pet\n");
        // Only a shell can hand the tool such bytes: QProcess takes its arguments as text.
        const ToolRun r = runTool(QStringLiteral("/bin/sh"),
                              {QStringLiteral("-c"), QStringLiteral("exec \"$0\" import \"$1\" \"$(printf 'L\\377.DAT')\""),
                               QStringLiteral(HANGMAN_WORDS), textPath()},
                              dir->path());
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("is not valid UTF-8"), r.err);
        // The text must still be the only file. A tool that replaced the bad byte would have
        // created a list under a name nobody asked for.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"words.txt"});
    }

    // A tool copied away from the program or module that one command needs says so, and writes nothing.
    void aCommandWithoutItsPartFails_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("reason");
        QTest::addColumn<QString>("unwritten");
        QTest::newRow("worksheet") << QStringList{"worksheet", "LIST.DAT", "out.pdf"}
                                   << QByteArray("hangman-words: cannot start ") << "out.pdf";
        QTest::newRow("import-kvtml") << QStringList{"import-kvtml", "list.kvtml", "NEW.DAT"}
                                      << QByteArray("hangman-words: list.kvtml: cannot load the kvtml reader: ") << "NEW.DAT";
    }

    void aCommandWithoutItsPartFails()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, reason);
        QFETCH(QString, unwritten);
        // The tool in its usual place makes a good list and a good kvtml document first. The copy
        // can then fail only for want of the part it needs, not because of its input.
        QVERIFY(importText("cat\tA pet\n", listPath()).exitCode == 0);
        QVERIFY(run({QStringLiteral("export-kvtml"), listPath(), path(QStringLiteral("list.kvtml"))}).exitCode == 0);
        const QString tool = path(QStringLiteral("hangman-words"));
        QVERIFY(QFile::copy(QStringLiteral(HANGMAN_WORDS), tool));
        // The copy has nothing from its own folder beside it. The arguments are bare names, found
        // because the tool runs in the folder of the test.
        const ToolRun r = runTool(tool, args, dir->path());
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.startsWith(reason) && isOneLine(r.err), r.err);
        QVERIFY(!QFile::exists(path(unwritten)));
    }
};

// As no window is involved, the tests run under a QCoreApplication. Q_OBJECT in a source file also
// calls for the include of the moc output that follows.
QTEST_GUILESS_MAIN(TestHangmanWordsFaults)
#include "tst_hangman_words_faults.moc"
