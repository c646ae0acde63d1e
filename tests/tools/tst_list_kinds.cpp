/*
 * Runs the command-line tool on lists built byte for byte, then checks its exit code, its output
 * and the bytes left on disk. The import and convert tests are tables: a _data function fills the
 * rows, and the function of the same name runs once for each. In the rows here, exit code 1 goes
 * with a list or word that is refused and 2 with options that are wrong. The last test takes one
 * damaged Unicode list through list, export, check and compact in turn.
 */
#include "ToolRun.h"

#include <QtTest>

// Which kind of list the commands make and write, and convert between the kinds.
class TestListKinds : public ToolTest
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row, not once for each function, so no row finds a list
    // left by the one before.
    void init() { makeFolder(); }
    void cleanup() { removeFolder(); }

    void importChoosesTheKind_data()
    {
        QTest::addColumn<QByteArray>("before"); // the list's bytes; empty: no list yet
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        // Empty means that no file may exist at the list's path, so a refused import must not
        // leave an empty list behind.
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QByteArray>("told"); // in stderr
        // Exactly 20 letters: the language row below imports it as it is, and adding one "t" makes
        // the 21 that are refused.
        const QString twenty = QStringLiteral("Donaudampfschifffahr");
        QTest::newRow("a new list is classic") << QByteArray() << "Hund\tTier\n" << QStringList() << 0 << record("Hund", "Tier")
                                               << QByteArray();
        QTest::newRow("a classic list refuses a long word, saying how")
            << QByteArray() << "Schmetterling\tTier\n" << QStringList() << 1 << QByteArray() << QByteArray("--language L");
        // The tag given as de_DE is stored as de-DE. The Cyrillic word shows that the language
        // does not limit which letters a list takes.
        QTest::newRow("a language makes a Unicode list")
            << QByteArray() << twenty + "\tlang\n\u0436\u0443\u043A\tK\u00E4fer\n" << QStringList{"--language", "de_DE"} << 0
            << unicodeHeader("de-DE") + unicodeRecord(twenty, "lang") + unicodeRecord(QStringLiteral("жук"), QStringLiteral("Käfer"))
            << QByteArray();
        QTest::newRow("unicode without a language") << QByteArray() << "Hund\tTier\n" << QStringList{"--unicode"} << 0
                                                    << unicodeHeader("und") + unicodeRecord("Hund", "Tier") << QByteArray();
        // No option is given: the kind comes from the list already there, whose header stays as it
        // was while the new record goes to the end.
        QTest::newRow("a Unicode list takes more of its kind")
            << unicodeHeader("ru") + unicodeRecord(QStringLiteral("кот")) << QStringLiteral("жук\tK\n") << QStringList() << 0
            << unicodeHeader("ru") + unicodeRecord(QStringLiteral("кот")) + unicodeRecord(QStringLiteral("жук"), "K") << QByteArray();
        QTest::newRow("a Unicode list refuses 21 letters")
            << unicodeHeader("de") << twenty + "t\tlang\n" << QStringList() << 1 << unicodeHeader("de") << QByteArray("21 letters");
        // Katze is not what is refused: --language asks for a Unicode list, and the one on disk is
        // classic. It must keep its bytes, and stderr must name the command that changes the kind.
        QTest::newRow("a classic list is not made Unicode unasked")
            << record("Hund") << "Katze\tTier\n" << QStringList{"--language", "de"} << 1 << record("Hund")
            << QByteArray("hangman-words convert");
        QTest::newRow("nor a list of another language")
            << unicodeHeader("ru") << "Katze\tTier\n" << QStringList{"--language", "de"} << 1 << unicodeHeader("ru")
            << QByteArray("(ru)");
        QTest::newRow("a language that is no tag") << QByteArray() << "Hund\tTier\n" << QStringList{"--language", "d e"} << 2
                                                   << QByteArray() << QByteArray("not a language tag");
    }
    void importChoosesTheKind()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, text);
        QFETCH(QStringList, options);
        if (!before.isEmpty())
            writeBytes(listPath(), before);
        writeBytes(textPath(), text.toUtf8());
        const ToolRun r = run(QStringList{QStringLiteral("import")} + options + QStringList{textPath(), listPath()});
        QTEST(r.exitCode, "exitCode");
        QFETCH(QByteArray, after);
        // Checked apart from the bytes, because a missing file and an empty one both read back as
        // no bytes.
        QCOMPARE(QFile::exists(listPath()), !after.isEmpty());
        QCOMPARE(readBytes(listPath()), after);
        QFETCH(QByteArray, told);
        // A row that expects no message needs a silent stderr. Testing contains() alone would pass
        // whatever was printed, since an empty text is found in any other.
        QVERIFY2(told.isEmpty() ? r.err.isEmpty() : r.err.contains(told), r.err);
    }

    void convertBothWays_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("converted"); // empty: no new list
        QTest::addColumn<QByteArrayList>("named");  // in stderr
        // The deleted record is left out, and the two spaces before Hund must survive.
        QTest::newRow("classic to Unicode, the live words")
            << record(QStringLiteral("Bär"), "Tier") + deletedRecord("weg") + record("  Hund") << QStringList{"--language", "de"} << 0
            << unicodeHeader("de") + unicodeRecord(QStringLiteral("Bär"), "Tier") + unicodeRecord("  Hund") << QByteArrayList();
        QTest::newRow("classic to Unicode of no language") << record("Hund") << QStringList() << 0
                                                           << unicodeHeader("und") + unicodeRecord("Hund") << QByteArrayList();
        QTest::newRow("Unicode to classic")
            << unicodeHeader("es") + unicodeRecord(QStringLiteral("Ñandú"), "ave") << QStringList() << 0
            << record(QStringLiteral("Ñandú"), "ave") << QByteArrayList();
        // Success with no bytes: a classic list has no header, so one without words is a file of
        // length 0.
        QTest::newRow("an empty list stays a list")
            << unicodeHeader("es") << QStringList() << 0 << QByteArray() << QByteArrayList();
        // Length is counted in letters, not bytes: the ö takes two bytes in UTF-8, yet the message
        // says 12. The third word is short, so its letters are what does not fit. Hund fits and
        // goes unnamed but still counts, which makes the last one record 3.
        QTest::newRow("what does not fit is named, and nothing written")
            << unicodeHeader("de") + unicodeRecord(QStringLiteral("Eichhörnchen")) + unicodeRecord("Hund")
                   + unicodeRecord(QStringLiteral("жук"))
            << QStringList() << 1 << QByteArray()
            << QByteArrayList{"record 1: \"Eichh\xC3\xB6rnchen\" has 12 letters", "record 3: \"\xD0\xB6\xD1\x83\xD0\xBA\"",
                              "2 words do not fit a classic list; nothing was written"};
        QTest::newRow("a classic list has no language")
            << unicodeHeader("de") + unicodeRecord("Hund") << QStringList{"--language", "de"} << 2 << QByteArray()
            << QByteArrayList{"leave out --language"};
    }
    void convertBothWays()
    {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, converted);
        QFETCH(QByteArrayList, named);
        writeBytes(listPath(), list);
        const QString newPath = path(QStringLiteral("NEW.DAT"));
        const ToolRun r = run(QStringList{QStringLiteral("convert")} + options + QStringList{listPath(), newPath});
        QTEST(r.exitCode, "exitCode");
        QCOMPARE(readBytes(listPath()), list);
        QFETCH(int, exitCode);
        // The exit code decides whether the file must exist, as the converted bytes are empty both
        // for a refusal and for an empty list.
        QCOMPARE(QFile::exists(newPath), exitCode == 0);
        QCOMPARE(readBytes(newPath), converted);
        for (const QByteArray &text : named)
            QVERIFY2(r.err.contains(text), r.err);
        if (named.isEmpty())
            QVERIFY2(r.err.isEmpty(), r.err);
    }

    // Hund would convert without trouble, so the file already at the new path is the only reason
    // to refuse.
    void convertWritesNoListThatExists()
    {
        writeBytes(listPath(), record("Hund"));
        writeBytes(path(QStringLiteral("NEW.DAT")), record("Katze"));
        const ToolRun r = run({QStringLiteral("convert"), listPath(), path(QStringLiteral("NEW.DAT"))});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(readBytes(path(QStringLiteral("NEW.DAT"))), record("Katze"));
    }

    // Every command reads a Unicode list as it reads a classic one.
    void commandsReadUnicodeLists()
    {
        // left(300) cuts only the last record, so the list ends in a fragment.
        writeBytes(listPath(), unicodeHeader("el") + unicodeRecord(QStringLiteral("γάτα"), QStringLiteral("ζώο"))
                                   + unicodeRecord("x", QString(), WordEntry::DeletedMark) + unicodeRecord("y").left(300));
        // The commands that only read come first, since compact rewrites the list. The fragment is
        // listed as live record 3, and export skips the deleted one.
        QCOMPARE(run({QStringLiteral("list"), listPath()}).out,
                 QStringLiteral("1\tlive\tγάτα\tζώο\n2\tdeleted\tx\t\n3\tlive\ty\t\n").toUtf8());
        QCOMPARE(run({QStringLiteral("export"), listPath()}).out, QStringLiteral("γάτα\tζώο\ny\t\n").toUtf8());
        const ToolRun check = run({QStringLiteral("check"), listPath()});
        QCOMPARE(check.exitCode, 1);
        QVERIFY2(check.out.contains("trailing fragment of 300 bytes: it counts as record 3"), check.out);
        const ToolRun compact = run({QStringLiteral("compact"), QStringLiteral("--force"), listPath()});
        QCOMPARE(compact.exitCode, 0);
        // Compact drops the deleted record and writes the fragment out as a whole one. The
        // expected bytes come from reading the same fragment as the first record of a list of its
        // own.
        QCOMPARE(readBytes(listPath()), unicodeHeader("el") + unicodeRecord(QStringLiteral("γάτα"), QStringLiteral("ζώο"))
                                            + WordEntry::fromListBytes(unicodeHeader("el") + unicodeRecord("y").left(300), 1).toRecord());
        const ToolRun summary = run({QStringLiteral("check"), listPath()});
        // The whole output is compared, so a fragment still reported after compact would fail
        // here.
        QCOMPARE(summary.out, listPath().toUtf8() + ": 2 records, 2 live, 0 deleted; Unicode list: \xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC (el)\n");
    }
};

QTEST_GUILESS_MAIN(TestListKinds)
#include "tst_list_kinds.moc"
