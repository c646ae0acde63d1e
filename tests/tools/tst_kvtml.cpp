/*
 * Runs the hangman-words tool on real files and checks its exit code, its output, its messages and
 * the exact bytes it leaves behind. Import tests build a kvtml document from small helpers, hand
 * it to importKvtml() and compare the resulting list with records put together by the list
 * fixture. Export tests go the other way, and several import the exported file again to show what
 * survives the trip. State passes between steps only through files in one folder, made before each
 * test function or data row and removed after it. A refused import must leave an existing list as
 * it was and create no new one.
 */
#include "support/ListFixture.h"

#include "ToolRun.h"

#include <QDir>
#include <QtTest>

namespace {

// Its id 0 is the one entry() gives every translation, so documents made with the default
// identifiers need no option to choose a language.
const QByteArray EnglishIdentifier = "<identifier id=\"0\"><name>English</name><locale>en</locale></identifier>";

// A kvtml 2.0 document as KDE's DTD lays it out; its entries start on line 12.
QByteArray kvtml(const QByteArray &entries, const QByteArray &identifiers = EnglishIdentifier)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
           "<kvtml version=\"2.0\">\n"
           " <information>\n"
           "  <generator>tst_kvtml</generator>\n"
           "  <title>Pets</title>\n"
           " </information>\n"
           " <identifiers>\n"
           "  " + identifiers + "\n"
           " </identifiers>\n"
           " <entries>\n"
           + entries +
           " </entries>\n"
           "</kvtml>\n";
}

// One entry on one line (more when the text or comment holds line breaks).
QByteArray entry(const QByteArray &id, const QByteArray &text, const QByteArray &comment = QByteArray())
{
    // Text and comment go in as raw XML, so a caller can pass references, CDATA or broken markup,
    // and must escape anything meant literally. A null comment leaves the element out, while an
    // empty but non-null one such as "" writes an empty <comment> element.
    return "  <entry id=\"" + id + "\"><translation id=\"0\"><text>" + text + "</text>"
           + (comment.isNull() ? QByteArray() : "<comment>" + comment + "</comment>") + "</translation></entry>\n";
}

const QByteArray GoodEntry = entry("1", "cat", "A small pet");

} // namespace

// The path helpers, run() and the folder functions come from ToolTest. The test functions do not
// depend on each other, since none finds a file that another has written.
class TestKvtml : public ToolTest
{
    Q_OBJECT
private:
    // One fixed name serves both as the import's input and, in exportFailures(), as an output that
    // must not appear.
    QString kvtmlPath() const { return path(QStringLiteral("pets.kvtml")); }

    // Writes the document, then runs import-kvtml on it with the options last on the command line.
    // The list is not touched first: an import adds to whatever listPath() holds, so a test that
    // wants a new list must not have written one, and a second call after a successful one would
    // append.
    ToolRun importKvtml(const QByteArray &document, const QStringList &options = {}) const
    {
        writeBytes(kvtmlPath(), document);
        return run(QStringList{QStringLiteral("import-kvtml"), kvtmlPath(), listPath()} + options);
    }

private slots:
    // Qt Test calls init() and cleanup() around each data row as well as each plain test function,
    // so every row starts without a list or document.
    void init() { makeFolder(); }
    void cleanup() { removeFolder(); }

    void entries_data()
    {
        QTest::addColumn<QByteArray>("entryXml");
        QTest::addColumn<QByteArray>("stored"); // the record it adds; empty when it adds none
        QTest::addColumn<QByteArray>("problem"); // why it does not fit; empty when it fits or is inactive
        const QByteArray definition120(120, 'd');
        QTest::newRow("word and comment") << entry("7", "dog", "A loyal pet") << record("dog", "A loyal pet") << QByteArray();
        QTest::newRow("no comment") << entry("7", "dog") << record("dog", QString()) << QByteArray();
        // White space is trimmed at the ends and each run inside becomes one space, line breaks
        // included: "Barks,\n\n    wags\r\n its tail" is stored as "Barks, wags its tail".
        QTest::newRow("comment with a line break") << entry("7", "\n   dog\t", "  Barks,\n\n    wags\r\n its tail  ")
                                                   << record("dog", "Barks, wags its tail") << QByteArray();
        // Both fields are exactly at their limit, 11 letters and 120 characters. The "long word"
        // and "long definition" rows go one over, to 12 and 121, so together they pin the boundary
        // from both sides.
        QTest::newRow("full widths") << entry("7", "abcdefghijk", definition120) << record("abcdefghijk", definition120)
                                     << QByteArray();
        // The limits and the character set apply to the decoded text: &#233; counts as the single
        // letter é, which Windows-1252 can hold.
        QTest::newRow("references") << entry("7", "caf&#233;", "Coffee &amp; cake &lt;here&gt;")
                                    << record(QStringLiteral("café"), "Coffee & cake <here>") << QByteArray();
        QTest::newRow("inactive") << QByteArray("  <entry id=\"7\"><inactive>true</inactive><translation id=\"0\">"
                                                "<text>dog</text></translation></entry>\n")
                                  << QByteArray() << QByteArray();
        // The content of <inactive> decides, not its presence: "false" imports the entry like any
        // other.
        QTest::newRow("inactive false") << QByteArray("  <entry id=\"7\"><inactive>false</inactive><translation id=\"0\">"
                                                      "<text>dog</text></translation></entry>\n")
                                        << record("dog", QString()) << QByteArray();
        // The advice about --language and --unicode belongs to problems such a list would solve,
        // here the word's length and below the characters. The long definition's message has no
        // such advice.
        QTest::newRow("long word") << entry("7", "abcdefghijkl", "Twelve") << QByteArray()
                                   << QByteArray("the word \"abcdefghijkl\" has 12 characters; at most 11 fit (a list made with --language L or --unicode holds any alphabet and words of up to 20 letters)");
        QTest::newRow("long definition") << entry("7", "dog", definition120 + "d") << QByteArray()
                                         << QByteArray("the definition of \"dog\" has 121 characters; at most 120 fit");
        QTest::newRow("empty word") << entry("7", "", "Nothing") << QByteArray() << QByteArray("the word is empty");
        QTest::newRow("word of white space") << entry("7", " \n\t ", "Nothing") << QByteArray()
                                             << QByteArray("the word is empty");
        // A translation without <text> is reported like an empty word. An entry with no
        // translation of the chosen id, as in the last row, gets a message of its own.
        QTest::newRow("no text") << QByteArray("  <entry id=\"7\"><translation id=\"0\"><comment>Lost</comment>"
                                               "</translation></entry>\n")
                                 << QByteArray() << QByteArray("the word is empty");
        // Four Greek letters, none of them in Windows-1252; the message names just the first,
        // U+03B3. The bytes are escaped UTF-8, so the row does not depend on how the compiler
        // reads the source.
        QTest::newRow("Greek word") << entry("7", "\xCE\xB3\xCE\xAC\xCF\x84\xCE\xB1", "Cat") << QByteArray()
                                    << QByteArray("\"\xCE\xB3\" (U+03B3) cannot be stored in a word list (Windows-1252) (a list made with --language L or --unicode holds any alphabet and words of up to 20 letters)");
        // The character lies outside the basic plane, so a QString holds it as two surrogates. The
        // message must still show it whole, with the one code point U+1F600.
        QTest::newRow("emoji in the comment") << entry("7", "smile", "\xF0\x9F\x98\x80") << QByteArray()
                                              << QByteArray("\"\xF0\x9F\x98\x80\" (U+1F600) cannot be stored in a word list (Windows-1252) (a list made with --language L or --unicode holds any alphabet and words of up to 20 letters)");
        // Read in pieces, the comment keeps each mark that is not the first thing in it.
        QTest::newRow("byte order marks inside a comment") << entry("7", "dog", "A<![CDATA[\xEF\xBB\xBF]]>\xEF\xBB\xBFpet") << QByteArray()
                                                  << QByteArray("\"\xEF\xBB\xBF\" (U+FEFF) cannot be stored in a word list (Windows-1252) (a list made with --language L or --unicode holds any alphabet and words of up to 20 letters)");
        // The entry is well formed and has a word, but for translation 1, while the default
        // identifier chooses 0.
        QTest::newRow("other translation only")
            << QByteArray("  <entry id=\"7\"><translation id=\"1\"><text>chien</text></translation></entry>\n")
            << QByteArray() << QByteArray("it has no translation with id \"0\"");
    }
    // Imports GoodEntry together with the row's entry. A row without a problem must succeed at
    // once. A row with one is run twice, first plainly, where nothing may be written, then with
    // --skip-unfit, where GoodEntry alone is added.
    void entries()
    {
        QFETCH(QByteArray, entryXml);
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, problem);
        const QByteArray document = kvtml(GoodEntry + entryXml);
        // An inactive entry is no problem and adds no record. It is still counted in the summary
        // as skipped, which is why it needs its own expected text.
        const bool inactive = stored.isEmpty() && problem.isEmpty();

        const ToolRun plain = importKvtml(document);
        if (problem.isEmpty()) {
            QCOMPARE(plain.exitCode, 0);
            QVERIFY2(plain.err.isEmpty(), plain.err);
            // The good record comes first because records keep the order of the entries. For an
            // inactive entry stored is empty and GoodEntry's record stands alone.
            QCOMPARE(readBytes(listPath()), record("cat", "A small pet") + stored);
            const QByteArray summary = inactive ? "added 1 word as record 1; skipped 1: 1 inactive, 0 that do not fit\n"
                                                : "added 2 words as records 1 to 2; skipped 0\n";
            QCOMPARE(plain.out, listPath().toUtf8() + ": " + summary);
            return;
        }
        QCOMPARE(plain.exitCode, 1);
        QVERIFY(plain.out.isEmpty());
        const QList<QByteArray> lines = plain.err.trimmed().split('\n');
        // One line names the entry and a second gives the total, so the messages can be compared
        // by position.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), "hangman-words: " + kvtmlPath().toUtf8() + " entry 7 (line 13): " + problem);
        QVERIFY2(lines.at(1).contains("1 of 2 entries does not fit; nothing was imported (--skip-unfit adds the others)"),
                 lines.at(1));
        // Comes before the second run on purpose: that run creates the list, and its "record 1" is
        // right only because the refused import left no file.
        QVERIFY(!QFile::exists(listPath()));

        const ToolRun skipping = importKvtml(document, {QStringLiteral("--skip-unfit")});
        QCOMPARE(skipping.exitCode, 0);
        // With --skip-unfit the entry is still named, in the same words, but the closing line that
        // nothing was imported is gone. A skipped entry is not a failure, so the exit code is 0.
        QCOMPARE(skipping.err, lines.at(0) + '\n');
        QVERIFY2(skipping.out.endsWith("added 1 word as record 1; skipped 1: 0 inactive, 1 that does not fit\n"),
                 skipping.out);
        QCOMPARE(readBytes(listPath()), record("cat", "A small pet"));
    }

    void everyUnfitEntryIsNamed()
    {
        const QByteArray document =
            kvtml(entry("a", "first", "Fits") + entry("b", "far too long a word") + entry("c", "second", "Fits too")
                  + QByteArray("  <entry><translation id=\"0\"><text></text></translation></entry>\n")
                  + QByteArray("  <entry id=\"e\"><inactive>true</inactive><translation id=\"0\"><text>gone</text>"
                               "</translation></entry>\n"));
        // With a record already in the list, the test can see that a refused import changes no
        // byte and that an accepted one appends.
        const QByteArray before = record("keep", "Kept");
        writeBytes(listPath(), before);

        const ToolRun refused = importKvtml(document);
        QCOMPARE(refused.exitCode, 1);
        const QList<QByteArray> lines = refused.err.trimmed().split('\n');
        // Two lines for the unfit entries and one for the total; the inactive entry gets no line.
        QCOMPARE(lines.size(), 3);
        // "far too long a word" counts its spaces: 3 + 1 + 3 + 1 + 4 + 1 + 1 + 1 + 4 = 19
        // characters.
        QVERIFY2(lines.at(0).contains("entry b (line 13): the word \"far too long a word\" has 19 characters"), lines.at(0));
        // Without an id attribute the line number alone identifies the entry: three entries come
        // before it, so 12 + 3 = 15.
        QVERIFY2(lines.at(1).contains("the entry without an id at line 15: the word is empty"), lines.at(1));
        // The total of 5 includes the inactive entry, although that one is not counted among the 2
        // that do not fit.
        QVERIFY2(lines.at(2).contains("2 of 5 entries do not fit; nothing was imported"), lines.at(2));
        QCOMPARE(readBytes(listPath()), before);

        const ToolRun skipping = importKvtml(document, {QStringLiteral("--skip-unfit")});
        QCOMPARE(skipping.exitCode, 0);
        QCOMPARE(skipping.err.count('\n'), 2);
        // The list held one record, so the two added are numbers 2 and 3. Skipped is the sum of
        // both kinds, 1 + 2 = 3.
        QCOMPARE(skipping.out, listPath().toUtf8() + ": added 2 words as records 2 to 3; skipped 3: 1 inactive, 2 that do not fit\n");
        QCOMPARE(readBytes(listPath()), before + record("first", "Fits") + record("second", "Fits too"));
    }

    // Without an option the first identifier in the document wins, whatever its id: here that is
    // id 1, the French one. Both spellings of the option must mean the same.
    void translationIsChosen_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("the first identifier") << QStringList() << record("chat", "Miaule") + record("chien", QString());
        QTest::newRow("--translation N") << QStringList{"--translation", "0"} << record("cat", "Purrs");
        QTest::newRow("--translation=N") << QStringList{"--translation=0"} << record("cat", "Purrs");
    }
    void translationIsChosen()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, stored);
        // The first identifier is not the one with id 0, and one entry lacks the English.
        const QByteArray identifiers = "<identifier id=\"1\"><locale>fr</locale></identifier>\n  " + EnglishIdentifier;
        const QByteArray entries =
            "  <entry id=\"0\"><translation id=\"0\"><text>cat</text><comment>Purrs</comment></translation>"
            "<translation id=\"1\"><text>chat</text><comment>Miaule</comment></translation></entry>\n"
            "  <entry id=\"1\"><translation id=\"1\"><text>chien</text></translation></entry>\n";
        // --skip-unfit is needed for the rows that choose translation 0: the entry "chien" has no
        // such translation and would otherwise refuse the whole import. For the default row it
        // changes nothing.
        const ToolRun r = importKvtml(kvtml(entries, identifiers), options + QStringList{"--skip-unfit"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(readBytes(listPath()), stored);
        // Ties the message to the choice: French has both entries and says nothing, while English
        // skips one and must say so.
        QCOMPARE(r.err.isEmpty(), options.isEmpty()); // entry 1 has no English
    }

    // The document offers en, de_AT, de and pt_BR in that order. An exact match wins over an
    // earlier identifier of the same language, so "de" gives Katze and not Katz; only without an
    // exact match does "pt" settle for pt_BR.
    void localeIsChosen_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("stored");
        // A locale makes a new list one of its language.
        QTest::newRow("exactly, before the same language of a country")
            << QStringList{"--locale", "de"} << unicodeHeader("de") + unicodeRecord("Katze", "Schnurrt");
        QTest::newRow("letter case and =") << QStringList{"--locale=DE"} << unicodeHeader("de") + unicodeRecord("Katze", "Schnurrt");
        // The header holds the locale asked for in a tidied form: "de-at" becomes "de-AT". In the
        // row below it stays "pt", though the words come from pt_BR.
        QTest::newRow("a country, with - for _")
            << QStringList{"--locale", "de-at"} << unicodeHeader("de-AT") + unicodeRecord("Katz", "Schnurrt");
        QTest::newRow("the language of a country")
            << QStringList{"--locale", "pt"} << unicodeHeader("pt") + unicodeRecord("gato", "Ronrona");
        // Choosing the same Austrian words by number gives a classic list: it is --locale, not the
        // language of the identifier, that makes a new list a Unicode one.
        QTest::newRow("by number still") << QStringList{"--translation", "1"} << record("Katz", "Schnurrt");
    }
    void localeIsChosen()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, stored);
        // The spaces around "de", the missing names and the two orders of <locale> and <name> are
        // part of the test, since the lookup has to cope with each.
        const QByteArray identifiers = EnglishIdentifier
                                       + "\n  <identifier id=\"1\"><name>Österreichisch</name><locale>de_AT</locale></identifier>"
                                         "\n  <identifier id=\"2\"><locale> de </locale><name>Deutsch</name></identifier>"
                                         "\n  <identifier id=\"3\"><locale>pt_BR</locale></identifier>";
        QByteArray translations;
        // The position in this table is the translation id, so it must stay in step with the
        // identifiers above and with the bound of the loop. Each word differs, so the stored
        // record shows which identifier was chosen.
        const char *texts[][2] = {{"cat", "Purrs"}, {"Katz", "Schnurrt"}, {"Katze", "Schnurrt"}, {"gato", "Ronrona"}};
        for (int id = 0; id < 4; ++id)
            translations += "<translation id=\"" + QByteArray::number(id) + "\"><text>" + texts[id][0]
                            + "</text><comment>" + texts[id][1] + "</comment></translation>";
        const ToolRun r = importKvtml(kvtml("  <entry id=\"0\">" + translations + "</entry>\n", identifiers), options);
        QVERIFY2(r.exitCode == 0, r.err);
        QCOMPARE(readBytes(listPath()), stored);
    }

    // kvtml 1.0, as Norwegian Bokmål's collections are kept: <e> entries of an original <o> and translations <t>.
    void version1IsRead_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("stored");
        // No language is named in this document, so --locale nb takes the originals and only sets
        // the language of the list. Where languages are named, as in the next document, an unknown
        // locale is refused; badInput() covers that. The empty <t> adds nothing.
        const QByteArray bokmaal = "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml SYSTEM \"kvoctrain.dtd\">\n<kvtml encoding=\"UTF-8\">\n"
                                   "<e>\n\t<o>bj\xC3\xB8rn</o>\n\t<t></t>\n</e>\n<e>\n\t<o>\xC3\xB8rn</o>\n</e>\n</kvtml>\n";
        const QByteArray languages = "<kvtml version=\"1.0\"><e><o l=\"en\">cat</o><t l=\"fr\">chat</t></e></kvtml>";
        QTest::newRow("no language named: the original, as a list of the locale")
            << bokmaal << QStringList{"--locale", "nb"}
            << unicodeHeader("nb") + unicodeRecord(QStringLiteral("bjørn")) + unicodeRecord(QStringLiteral("ørn"));
        QTest::newRow("the original by default, in a classic list") << languages << QStringList() << record("cat");
        // Version 1.0 has no ids: number 0 stands for the original and 1 for the first
        // translation, so --translation works as it does for version 2.0.
        QTest::newRow("a translation by number") << languages << QStringList{"--translation", "1"} << record("chat");
        QTest::newRow("a translation by its language") << languages << QStringList{"--locale", "fr"}
                                                       << unicodeHeader("fr") + unicodeRecord("chat");
    }
    void version1IsRead()
    {
        QFETCH(QByteArray, document);
        QFETCH(QStringList, options);
        const ToolRun r = importKvtml(document, options);
        QVERIFY2(r.exitCode == 0, r.err);
        // QTEST fetches the expected value from the "stored" column itself, so there is no QFETCH
        // for it.
        QTEST(readBytes(listPath()), "stored");
    }

    // Exports a list and imports the result into a new one. The records cover a plain one,
    // characters that need escaping in XML, fields at full width, an empty definition and a word
    // with a space.
    void roundTrip()
    {
        const QString word11 = QStringLiteral("abcdefghijk");
        const QString definition120(120, QLatin1Char('d'));
        const QByteArray live = record("cat", "A small pet") + record(QStringLiteral("café"), QStringLiteral("“Strong” & <black>"))
                                + record(word11, definition120) + record("owl", QString()) + record("ice cream", "Cold", 1);
        // Deleted records stand first and in the middle; neither may reach the document, hence 5
        // entries below. Byte 266 has to be a boundary between two of the live records, so a
        // change of WordEntry::RecordSize means a change of this number too.
        writeBytes(listPath(), deletedRecord("first", "Deleted") + live.left(266) + deletedRecord("gone", "Deleted too") + live.mid(266));
        const QString exported = path(QStringLiteral("out.kvtml"));
        writeBytes(exported, QByteArray(100000, 'x')); // an older, longer file is replaced whole
        const ToolRun out = run({QStringLiteral("export-kvtml"), listPath(), exported});
        QCOMPARE(out.exitCode, 0);
        QVERIFY2(out.err.isEmpty(), out.err);
        QCOMPARE(out.out, exported.toUtf8() + ": wrote 5 entries from " + listPath().toUtf8() + "\n");

        const QString back = path(QStringLiteral("BACK.DAT"));
        const ToolRun in = run({QStringLiteral("import-kvtml"), exported, back});
        QCOMPARE(in.exitCode, 0);
        QVERIFY2(in.err.isEmpty(), in.err);
        // The live flag 1 reads as live and comes back as 0.
        QCOMPARE(readBytes(back), live.left(4 * WordEntry::RecordSize) + record("ice cream", "Cold"));
    }

    // Without options the title is the list's file name without its folder, and a classic list is
    // labelled English. A title given by the user has to be escaped, as the ampersand shows.
    void exportDocument_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<QByteArray>("locale");
        QTest::newRow("defaults") << QStringList() << QByteArray("<title>LIST.DAT</title>") << QByteArray("<locale>en</locale>");
        QTest::newRow("given") << QStringList{"--locale", "de", "--title", "Tiere & Pflanzen"}
                               << QByteArray("<title>Tiere &amp; Pflanzen</title>") << QByteArray("<locale>de</locale>");
    }
    void exportDocument()
    {
        QFETCH(QStringList, options);
        writeBytes(listPath(), record("cat", "Two\r\nlines") + record("dog", "Barks"));
        const QString exported = path(QStringLiteral("out.kvtml"));
        const ToolRun r = run(QStringList{QStringLiteral("export-kvtml"), listPath(), exported} + options);
        QCOMPARE(r.exitCode, 0);
        // The export succeeds and still warns, because a later import folds the line break into a
        // space. The other record, having nothing to fold, must not add a second line.
        QVERIFY2(isOneLine(r.err) && r.err.contains("record 1: its line breaks"), r.err); // read back as one space
        const QByteArray document = readBytes(exported);
        QVERIFY(document.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml"));
        QVERIFY(document.contains("<kvtml version=\"2.0\">"));
        QFETCH(QByteArray, title);
        QFETCH(QByteArray, locale);
        QVERIFY2(document.contains(title) && document.contains("<identifier id=\"0\">") && document.contains(locale), document);
        // Entry ids count from 0 while messages count records from 1, so the second record, dog,
        // has id 1. The indentation is compared as well.
        QVERIFY(document.contains("<entry id=\"1\">\n   <translation id=\"0\">\n    <text>dog</text>\n    <comment>Barks</comment>"));
    }

    // Two records cannot be carried over faithfully: one holds a control character, which XML 1.0
    // forbids even as a reference, and one has no word. Both are written all the same, each with a
    // warning, in the order of the records.
    void exportKeepsTheDocumentWellFormed()
    {
        writeBytes(listPath(), record("bell", QStringLiteral("Ring\x01it")) + record(QString(), "No word") + record("cat"));
        const QString exported = path(QStringLiteral("out.kvtml"));
        const ToolRun out = run({QStringLiteral("export-kvtml"), listPath(), exported});
        QCOMPARE(out.exitCode, 0);
        QCOMPARE(out.err, QByteArray("hangman-words: record 1: a control character in it is written as a space\n"
                                     "hangman-words: record 2: the word is empty; importing the document skips it\n"));

        const QString back = path(QStringLiteral("BACK.DAT"));
        // The empty word is in the document, so without --skip-unfit this import would refuse
        // everything. Record 2 of the list is entry 1 here.
        const ToolRun in = run({QStringLiteral("import-kvtml"), exported, back, QStringLiteral("--skip-unfit")});
        QCOMPARE(in.exitCode, 0);
        QVERIFY2(isOneLine(in.err) && in.err.contains("entry 1 (line 20): the word is empty"), in.err);
        QCOMPARE(readBytes(back), record("bell", "Ring it") + record("cat"));
    }

    // A Unicode list's bytes need not be valid UTF-8: they are written as reading the list decodes them.
    void exportUnicodeText_data()
    {
        const QByteArray Control = "hangman-words: record 1: a control character in it is written as a space\n";
        const QByteArray Unfolded = "hangman-words: record 1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces\n";
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("told");
        QTest::newRow("markup and letters") << QByteArray("Caf\xc3\xa9 <b> & \"\xf0\x9f\x98\x80\"")
                                            << QByteArray("Caf\xc3\xa9 &lt;b&gt; &amp; &quot;\xf0\x9f\x98\x80&quot;") << QByteArray();
        // The literal is split because a hex escape takes in every hex digit that follows:
        // "\xffcd" would be read as one escape. The rows with "\xbd" and "\x01" before a letter
        // are split for the same reason.
        QTest::newRow("a byte of no sequence") << QByteArray("ab\xff" "cd") << QByteArray("ab\xef\xbf\xbd" "cd") << QByteArray();
        // The three bytes would encode U+D800, which UTF-8 does not allow. Each byte is replaced
        // on its own, so three marks are written.
        QTest::newRow("a surrogate") << QByteArray("a\xed\xa0\x80") << QByteArray("a\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd") << QByteArray();
        // The padding that follows in the word's field does not complete the sequence, so the lone
        // lead byte becomes one mark and the spaces after it are trimmed as usual.
        QTest::newRow("a sequence cut off") << QByteArray("ab\xc3") << QByteArray("ab\xef\xbf\xbd") << QByteArray();
        QTest::newRow("a byte order mark first") << QByteArray("\xef\xbb\xbf" "cat") << QByteArray("cat") << QByteArray();
        QTest::newRow("a control character") << QByteArray("a\x01" "b") << QByteArray("a b") << QByteArray(Control);
        // The replacement space lands beside a real one, so the text now has a run of two that an
        // import would fold. That earns the second warning, in this order, which shows that the
        // check looks at the text after the replacement.
        QTest::newRow("a control character by a space") << QByteArray("a\x01 b") << QByteArray("a  b") << QByteArray(Control + Unfolded);
        QTest::newRow("a tab") << QByteArray("a\tb") << QByteArray("a\tb") << QByteArray(Unfolded);
    }
    void exportUnicodeText()
    {
        QFETCH(QByteArray, stored);
        const QByteArray definition = QByteArray("Pets").leftJustified(ListFormat::UnicodeLayout.definitionBytes, ' ');
        // The record is put together from bytes because a QString could not carry the invalid
        // sequences. Each field is padded with spaces to its width in bytes and two zero bytes end
        // the record. leftJustified() does not cut, so a longer word in a row would shift
        // everything after it.
        writeBytes(listPath(), unicodeHeader(QStringLiteral("en")) + stored.leftJustified(ListFormat::UnicodeLayout.wordBytes, ' ')
                                   + definition + QByteArray(2, '\0'));
        const QString exported = path(QStringLiteral("out.kvtml"));
        const ToolRun r = run({QStringLiteral("export-kvtml"), listPath(), exported});
        QCOMPARE(r.exitCode, 0);
        QFETCH(QByteArray, told);
        QCOMPARE(r.err, told);
        QFETCH(QByteArray, written);
        const QByteArray document = readBytes(exported);
        // The definition right after the word shows that bad bytes at the end of one field do not
        // disturb the next.
        QVERIFY2(document.contains("<text>" + written + "</text>\n    <comment>Pets</comment>"), document);
    }

    // A collection far longer than the block it is written in comes back whole.
    void aLongExportReadsBack()
    {
        QByteArray live;
        // The number makes every record different, so a lost, repeated or swapped piece shows. The
        // & and <> grow when escaped, which keeps the records from lining up with any round block
        // size.
        for (int n = 0; n < 5000; ++n)
            live += record("w" + QString::number(n), QStringLiteral("A definition & <more> of word %1 ").arg(n).leftJustified(WordEntry::DefinitionWidth, QLatin1Char('x')));
        writeBytes(listPath(), live);
        const QString exported = path(QStringLiteral("out.kvtml"));
        const ToolRun out = run({QStringLiteral("export-kvtml"), listPath(), exported});
        QCOMPARE(out.exitCode, 0);
        // Guards the test itself: if the document became small, the comparison below would no
        // longer prove anything about writing in several blocks.
        QVERIFY(QFileInfo(exported).size() > 1'000'000);
        const QString back = path(QStringLiteral("BACK.DAT"));
        const ToolRun in = run({QStringLiteral("import-kvtml"), exported, back});
        QCOMPARE(in.exitCode, 0);
        QVERIFY2(in.err.isEmpty(), in.err);
        QVERIFY(readBytes(back) == live);
    }

    // A list that cannot be read must not leave an empty document behind, and a document that
    // cannot be written must not be reported as written.
    void exportFailures()
    {
        const ToolRun missingList = run({QStringLiteral("export-kvtml"), path(QStringLiteral("NONE.DAT")), kvtmlPath()});
        QCOMPARE(missingList.exitCode, 1);
        QVERIFY2(isOneLine(missingList.err) && missingList.err.contains("cannot read"), missingList.err);
        QVERIFY(!QFile::exists(kvtmlPath()));

        writeBytes(listPath(), record("cat"));
        // The folder is missing, and the export is expected to fail rather than create it.
        const QString inMissingFolder = path(QStringLiteral("no/such/out.kvtml"));
        const ToolRun unwritable = run({QStringLiteral("export-kvtml"), listPath(), inMissingFolder});
        QCOMPARE(unwritable.exitCode, 1);
        QVERIFY2(isOneLine(unwritable.err) && unwritable.err.contains("cannot write"), unwritable.err);
        QVERIFY(unwritable.out.isEmpty());
    }

    void badInput_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("stray ampersand") << kvtml(GoodEntry + entry("2", "R&D", "Research")) << QStringList()
                                         << QByteArray("line 13, column ");
        QTest::newRow("stray less-than") << kvtml(GoodEntry + entry("2", "a<b")) << QStringList() << QByteArray("line 13, column ");
        // The first 400 bytes end inside the first entry, so the document stops with elements
        // still open.
        QTest::newRow("cut short") << kvtml(GoodEntry).left(400) << QStringList() << QByteArray("Premature end of document");
        QTest::newRow("junk after the root") << kvtml(GoodEntry) + "<kvtml/>" << QStringList() << QByteArray("line 15, column ");
        QTest::newRow("empty file") << QByteArray() << QStringList() << QByteArray("line 1, column 0: Premature end");
        QTest::newRow("not kvtml") << QByteArray("<html><body>cat</body></html>") << QStringList()
                                   << QByteArray("not a kvtml document: its root element is <html>");
        QTest::newRow("a later version") << QByteArray("<kvtml version=\"3.0\"><entries/></kvtml>") << QStringList()
                                         << QByteArray("kvtml version 3.0 is not read; only versions 1.0 and 2.0 are");
        // A missing version is accepted: the complaint is about the entries, not the version.
        QTest::newRow("no version, no entries") << QByteArray("<kvtml><entries/></kvtml>") << QStringList()
                                                << QByteArray("the document has no entries");
        QTest::newRow("version 1.0, unknown language")
            << QByteArray("<kvtml><e><o l=\"en\">cat</o><t l=\"fr\">chat</t></e></kvtml>") << QStringList{"--locale", "de"}
            << QByteArray("no identifier has the locale \"de\" (the locales: en, fr)");
        QTest::newRow("no entries") << kvtml(QByteArray()) << QStringList() << QByteArray("the document has no entries");
        // Nothing is wrong with the document, yet an import that adds no word counts as a failure.
        QTest::newRow("only inactive entries")
            << kvtml("  <entry id=\"1\"><inactive>true</inactive><translation id=\"0\"><text>dog</text></translation></entry>\n")
            << QStringList() << QByteArray("no words to add: skipped 1: 1 inactive, 0 that do not fit");
        QTest::newRow("unknown translation") << kvtml(GoodEntry) << QStringList{"--translation", "3"}
                                             << QByteArray("no entry has a translation with id \"3\" (the identifiers: \"0\")");
        QTest::newRow("unknown locale") << kvtml(GoodEntry) << QStringList{"--locale", "de"}
                                        << QByteArray("no identifier has the locale \"de\" (the locales: en)");
        // The fallback works in one direction. Asking for "pt" accepts pt_BR, as localeIsChosen()
        // shows, but asking for pt_BR does not accept plain pt.
        QTest::newRow("no language of that country")
            << kvtml(GoodEntry, "<identifier id=\"0\"><locale>pt</locale></identifier>") << QStringList{"--locale", "pt_BR"}
            << QByteArray("no identifier has the locale \"pt_BR\" (the locales: pt)");
        QTest::newRow("no identifier") << kvtml(GoodEntry, QByteArray()) << QStringList()
                                       << QByteArray("no identifier comes before the entries");
        // Each entity repeats the one before ten times, and a0 has 10 characters, so a9 would
        // expand to 10 to the power of 10 characters. The import has to stop at the limit instead
        // of building that text.
        QByteArray bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [\n <!ENTITY a0 \"hahahahaha\">\n";
        for (int i = 1; i < 10; ++i)
            bomb += " <!ENTITY a" + QByteArray::number(i) + " \"" + ("&a" + QByteArray::number(i - 1) + ";").repeated(10) + "\">\n";
        // Replaces the usual prolog by the one with the entities. The offset of "<kvtml " comes
        // from a document without entries; it is the same for both, since the entries come after
        // it.
        bomb += "]>\n" + kvtml(entry("1", "bomb", "&a9;")).mid(kvtml(QByteArray()).indexOf("<kvtml "));
        QTest::newRow("entity bomb") << bomb << QStringList() << QByteArray("entity expansion limit");
        QTest::newRow("external entity")
            << "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [ <!ENTITY secret SYSTEM \"secret.txt\"> ]>\n"
                   + kvtml(entry("1", "cat", "&secret;")).mid(kvtml(QByteArray()).indexOf("<kvtml "))
            << QStringList() << QByteArray("line 2, column 57: the entity \"secret\" is declared to be read from \"secret.txt\"");
        // The external DTD is not read, so the entity it would declare is simply unknown.
        QTest::newRow("external DTD's entity")
            << "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml SYSTEM \"secret.dtd\">\n"
                   + kvtml(entry("1", "cat", "&secret;")).mid(kvtml(QByteArray()).indexOf("<kvtml "))
            << QStringList() << QByteArray("the entity \"&secret;\" is not defined in the document");
        // Column 53 is the end of the reference: 2 spaces, 14 for <entry>, 20 for <translation>, 6
        // for <text>, 3 for "caf" and 8 for "&eacute;".
        QTest::newRow("HTML entity") << kvtml(entry("1", "caf&eacute;")) << QStringList()
                                     << QByteArray("line 12, column 53: the entity \"&eacute;\" is not defined");
    }
    void badInput()
    {
        QFETCH(QByteArray, document);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, message);
        // What the entities name is there to be read, were anything read from outside the document.
        writeBytes(path(QStringLiteral("secret.txt")), "SECRET");
        writeBytes(path(QStringLiteral("secret.dtd")), "<!ENTITY secret \"SECRET\">");
        const QByteArray before = record("keep", "Kept");
        // The same document is tried on a list that exists and on one that does not, because the
        // two can go wrong differently: the first by being changed, the second by being created.
        for (const QString &list : {listPath(), path(QStringLiteral("NEW.DAT"))}) {
            if (list == listPath())
                writeBytes(list, before);
            writeBytes(kvtmlPath(), document);
            const ToolRun r = run(QStringList{QStringLiteral("import-kvtml"), kvtmlPath(), list} + options);
            QCOMPARE(r.exitCode, 1);
            QVERIFY(r.out.isEmpty());
            QVERIFY2(isOneLine(r.err), r.err);
            QVERIFY2(r.err.contains(kvtmlPath().toUtf8() + ": ") && r.err.contains(message)
                         && r.err.contains("nothing was imported"),
                     r.err);
        }
        QCOMPARE(readBytes(listPath()), before);
        QVERIFY(!QFile::exists(path(QStringLiteral("NEW.DAT"))));
    }

    // Mistakes on the command line give exit code 2, unlike the 1 of work that failed. None of the
    // files named exists, so the rows also show that the arguments are checked before any file is
    // opened.
    void badUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("import, one file") << QStringList{"import-kvtml", "a.kvtml"}
                                          << QByteArray("usage: hangman-words import-kvtml [--translation=N] [--locale=L] [--skip-unfit] "
                                                        "FILE.kvtml LIST.DAT");
        QTest::newRow("import, unknown option") << QStringList{"import-kvtml", "a.kvtml", "L.DAT", "--title", "T"}
                                                << QByteArray("unknown option \"--title\"; usage: hangman-words import-kvtml");
        QTest::newRow("translation without a value") << QStringList{"import-kvtml", "a.kvtml", "L.DAT", "--translation"}
                                                     << QByteArray("\"--translation\" needs a value");
        // Options may stand before, between or after the file names; the two that exclude each
        // other are found wherever they are.
        QTest::newRow("translation and locale")
            << QStringList{"import-kvtml", "--locale", "de", "a.kvtml", "L.DAT", "--translation", "1"}
            << QByteArray("give --translation or --locale, not both");
        QTest::newRow("export, three files") << QStringList{"export-kvtml", "L.DAT", "a.kvtml", "b.kvtml"}
                                             << QByteArray("usage: hangman-words export-kvtml [--title=T] [--locale=L] "
                                                           "LIST.DAT FILE.kvtml");
        QTest::newRow("empty locale") << QStringList{"export-kvtml", "L.DAT", "a.kvtml", "--locale", ""}
                                      << QByteArray("\"--locale\" needs a value");
        QTest::newRow("empty title") << QStringList{"export-kvtml", "--title=", "L.DAT", "a.kvtml"}
                                     << QByteArray("\"--title\" needs a value");
    }
    void badUsage()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        const ToolRun r = run(args);
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(isOneLine(r.err) && r.err.contains(message), r.err);
        // No file may have been made in the test folder, not even an empty one.
        QVERIFY(QDir(dir->path()).entryList(QDir::Files).isEmpty());
    }

    // A full collection is far longer than a list file of the same words: no list limit applies to it.
    void aCollectionOfTheMostWordsAListHoldsImports()
    {
        QByteArray entries;
        const QByteArray comment(WordEntry::DefinitionWidth, 'd');
        // Every word differs and every definition has the full width, which gives the largest
        // records a classic list can hold.
        for (qint64 n = 1; n <= MaxRecordCount; ++n)
            entries += entry(QByteArray::number(n), "w" + QByteArray::number(n), comment);
        const QByteArray document = kvtml(entries);
        QVERIFY(document.size() > 7'000'000);
        const ToolRun r = importKvtml(document);
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.isEmpty(), r.err);
        // A classic list has no header, so its size is exactly the number of records times their
        // size; this shows that none was dropped.
        QCOMPARE(QFileInfo(listPath()).size(), MaxRecordCount * WordEntry::RecordSize);
    }

    // The document is deliberately not written, so run() is called directly instead of
    // importKvtml(). A failed read must not leave an empty list.
    void missingDocument()
    {
        const ToolRun r = run({QStringLiteral("import-kvtml"), kvtmlPath(), listPath()});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(isOneLine(r.err) && r.err.contains("cannot read " + kvtmlPath().toUtf8()), r.err);
        QVERIFY(!QFile::exists(listPath()));
    }
};

// Provides main() with a QCoreApplication, so the tests run without a display. The class is
// declared in a source file with Q_OBJECT, so the moc output has to be included below it.
QTEST_GUILESS_MAIN(TestKvtml)
#include "tst_kvtml.moc"
