/*
 * Tests how help text is parsed into topics, how topics are looked up and rendered as HTML, and
 * how the help file for a language is found. A topic is known by its index in topics(): the
 * lookups return that index, or -1 for no match, and rendering and links take it. Most tests parse
 * strings in memory; those on the program's own help files first locate them by name, then read
 * them. Those files must therefore be where locateHelpFile() finds them, which for a name not in
 * the current directory is the folder of the test program.
 */
#include "platform/HelpViewer.h"
#include "platform/qt/HelpFile.h"
#include "platform/qt/HelpTopicHtml.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Four topics, with indexes 0 to 3, mix LF and CR LF line ends. Context 22 and the contents mark
// each occur twice, so the tests can tell which one wins, and the keywords hold repeats, blanks
// and empty entries. Changing a line here affects the three tests that parse this text.
const QString Sample = QStringLiteral(
    "A comment before the first topic.\n"
    "@title Sample Help\n"
    "@topic Welcome\n"
    "@keywords start; Playing\n"
    "Hello.\n"
    "@topic How to play\r\n"
    "@contents\r\n"
    "@context 1\r\n"
    "@keywords playing; letters\r\n"
    "@keywords letters\r\n"
    "Guess letters.\r\n"
    "@topic Technical Support\n"
    "@context 22\n"
    "@context none\n"
    "@keywords settings;; ; backups \n"
    "@future directive\n"
    "Settings live in a file.\n"
    "@topic Copy\n"
    "@context 22\n"
    "@contents\n");

QStringList titles(const HelpFile &file)
{
    QStringList result;
    for (const HelpTopic &topic : file.topics())
        result << topic.title;
    return result;
}
}

class TestHelpFile : public QObject
{
    Q_OBJECT

private slots:
    void readsTopics();
    void findsTopics();
    void indexesKeywords();
    void contentsTopicDefaultsToTheFirst();
    void malformedInputStillParses_data();
    void malformedInputStillParses();
    void rendersMarkup_data();
    void rendersMarkup();
    void linksNameTopics();
    void unreadableFileGivesNothing();
    void locatesRelativeNamesBesideTheProgram();
    void programHelpFileHasItsTopics_data();
    void programHelpFileHasItsTopics();
    void theInterfaceLanguageChoosesItsHelpFile_data();
    void theInterfaceLanguageChoosesItsHelpFile();
};

void TestHelpFile::readsTopics()
{
    const HelpFile file = HelpFile::parse(Sample);

    QCOMPARE(file.title(), QStringLiteral("Sample Help"));
    // Neither the comment nor the title line before the first "@topic" makes a topic.
    QCOMPARE(titles(file), (QStringList{"Welcome", "How to play", "Technical Support", "Copy"}));
    const HelpTopic &support = file.topics()[2];
    // "@context none" follows "@context 22" in this topic; a value that is no number leaves the
    // earlier one in place.
    QCOMPARE(support.contextNumber, 22);
    // The line "settings;; ; backups " has two empty entries and stray blanks: empty ones are
    // dropped and the rest trimmed.
    QCOMPARE(support.keywords, (QStringList{"settings", "backups"}));
    // Directives, known or not, are no body text; CR LF line ends leave no CR behind.
    QCOMPARE(support.body, (QStringList{"Settings live in a file."}));
    QCOMPARE(file.topics()[1].body, (QStringList{"Guess letters."}));
    // A topic without "@context" has the number 0.
    QCOMPARE(file.topics()[0].contextNumber, 0);
}

void TestHelpFile::findsTopics()
{
    const HelpFile file = HelpFile::parse(Sample);

    QCOMPARE(file.contentsTopic(), 1); // the first marked one
    QCOMPARE(file.topicForContext(1), 1);
    QCOMPARE(file.topicForContext(22), 2); // the first of two with the number
    QCOMPARE(file.topicForContext(5), -1);
    QCOMPARE(file.topicForContext(0), -1); // 0 is "no number", not a topic
    // Blanks around the title and the case of its letters do not matter.
    QCOMPARE(file.topicForTitle(QStringLiteral(" technical SUPPORT ")), 2);
    // The whole title must match, not just its beginning.
    QCOMPARE(file.topicForTitle(QStringLiteral("Technical")), -1);
}

void TestHelpFile::indexesKeywords()
{
    const HelpFile file = HelpFile::parse(Sample);

    // Each entry is flattened to "keyword>topic index", so one comparison covers the order, the
    // spelling and the topic. "Playing" and "playing" are equal without regard to case, and the
    // expected order puts the lower topic index first.
    QStringList entries;
    for (const HelpKeyword &k : file.keywordIndex())
        entries << QStringLiteral("%1>%2").arg(k.keyword).arg(k.topic);
    // Sorted without regard to case; "letters" twice in one topic counts once; "playing" of two topics twice.
    QCOMPARE(entries, (QStringList{"backups>2", "letters>1", "Playing>0", "playing>1", "settings>2", "start>0"}));
}

void TestHelpFile::contentsTopicDefaultsToTheFirst()
{
    // Without an "@contents" mark the first topic serves as contents; a text without topics has no
    // contents, which is -1.
    QCOMPARE(HelpFile::parse(QStringLiteral("@topic One\n@topic Two\n")).contentsTopic(), 0);
    QCOMPARE(HelpFile::parse(QString()).contentsTopic(), -1);
}

// Rows that give a topic must leave it without a context number or keywords, because the test
// checks both for each topic of each row.
void TestHelpFile::malformedInputStillParses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("topicCount");

    QTest::newRow("empty") << "" << 0;
    // These directives have no topic to belong to, and they must not create one.
    QTest::newRow("only a preamble") << "Some words\n@keywords stray\n@context 4\n@contents\n" << 0;
    // The topic is kept although it has no name of its own; the test demands that the parser gives
    // it a title that is not empty.
    QTest::newRow("topic without title") << "@topic\nBody" << 1;
    // A word, nothing, a negative number and one too large for a 32-bit int (at most 2147483647)
    // must all leave the context number at 0.
    QTest::newRow("context not a number") << "@topic A\n@context four\n@context\n@context -3\n@context 99999999999" << 1;
    QTest::newRow("empty keywords") << "@topic A\n@keywords\n@keywords ;;\n" << 1;
    // The parser takes this as body text; the point is that rendering copes with links and bold
    // that never close, an empty link, and list and heading marks with nothing after them.
    QTest::newRow("open markup") << "@topic A\n[[B\n**bold\n[[]]\n- \n## \n##" << 1;
    // The mark stands before "@topic" on the first line, so unless it is skipped the line is no
    // directive and the topic is lost.
    QTest::newRow("byte order mark") << QString(QChar(0xFEFF)) + "@topic A\n" << 1;
    QTest::newRow("old Mac line ends") << "@topic A\r@topic B\r" << 2;
    // The length is given because the bytes begin with a zero, where a plain C string would end.
    // "@topic" is not at the start of its line, so no topic results.
    QTest::newRow("binary") << QString::fromUtf8(QByteArray("\x00\xff\xfe@topic\x01\n\x80\x81@@@\n", 16)) << 0;
}

void TestHelpFile::malformedInputStillParses()
{
    QFETCH(QString, text);
    QFETCH(int, topicCount);

    const HelpFile file = HelpFile::parse(text);

    QCOMPARE(static_cast<int>(file.topics().size()), topicCount);
    // No row has a valid contents mark inside a topic, so the first topic serves, or -1 when there
    // is none.
    QCOMPARE(file.contentsTopic(), topicCount > 0 ? 0 : -1);
    for (int topic = 0; topic < topicCount; ++topic) {
        QVERIFY(!file.topics()[topic].title.isEmpty());
        QCOMPARE(file.topics()[topic].contextNumber, 0);
        QVERIFY(file.topics()[topic].keywords.isEmpty());
        QVERIFY(helpTopicHtml(file, topic).startsWith(QStringLiteral("<h2>")));
    }
    // An index past the end and the -1 of a failed lookup both render as nothing, so a caller may
    // pass on a lookup's result unchecked.
    QVERIFY(helpTopicHtml(file, topicCount).isEmpty());
    QVERIFY(helpTopicHtml(file, -1).isEmpty());
}

void TestHelpFile::rendersMarkup_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("html");

    // A single line end joins lines with a space; several blank lines in a row still make only one
    // break, with no empty paragraph.
    QTest::newRow("paragraphs") << "One\ntwo\n\n\nThree" << "<p>One two</p>\n<p>Three</p>\n";
    // A heading ends the paragraph before it and starts a new one after it, without blank lines.
    QTest::newRow("heading") << "Intro\n## Keys\nText" << "<p>Intro</p>\n<h3>Keys</h3>\n<p>Text</p>\n";
    // Both the indented "more" and the unindented "After" carry on the list item before them; only
    // the blank line closes the list.
    QTest::newRow("list") << "Before\n- one\n  more\n- two\nAfter\n\nEnd"
                          << "<p>Before</p>\n<ul>\n<li>one more</li>\n<li>two After</li>\n</ul>\n<p>End</p>\n";
    QTest::newRow("bold") << "Click **OK** now" << "<p>Click <b>OK</b> now</p>\n";
    QTest::newRow("escaped") << "a < b & \"c\"" << "<p>a &lt; b &amp; &quot;c&quot;</p>\n";
    // A link to a topic that does not exist loses its brackets and stays as plain text.
    QTest::newRow("unknown link") << "See [[Nowhere]]." << "<p>See Nowhere.</p>\n";
    // Asterisks without a partner are kept as written.
    QTest::newRow("open bold") << "2 ** 3" << "<p>2 ** 3</p>\n";
    // Text between backquotes is escaped like any other, so the "<" typed there cannot open a tag.
    QTest::newRow("typed") << "Press `F2` or type `a < b`, then **OK**"
                           << "<p>Press <code>F2</code> or type <code>a &lt; b</code>, then <b>OK</b></p>\n";
    QTest::newRow("open backquote") << "it`s" << "<p>it`s</p>\n";
}

void TestHelpFile::rendersMarkup()
{
    QFETCH(QString, body);
    QFETCH(QString, html);

    // The title holds angle brackets, so each row also checks that titles are escaped.
    const HelpFile file = HelpFile::parse(QStringLiteral("@topic Title <1>\n") + body);
    QCOMPARE(helpTopicHtml(file, 0), QStringLiteral("<h2>Title &lt;1&gt;</h2>\n") + html);
}

void TestHelpFile::linksNameTopics()
{
    // "[[hints]]" points to a later topic and differs from its title in case, so links must be
    // resolved against the complete list of topics. "[[Start]]" links a topic to itself.
    const HelpFile file = HelpFile::parse(QStringLiteral("@topic Start\nSee [[hints]] and [[Start]].\n@topic Hints\n"));

    const QString html = helpTopicHtml(file, 0);
    // The addresses come from helpTopicLink(), so the test does not depend on their form; the link
    // text keeps the spelling of the body.
    QCOMPARE(html, QStringLiteral("<h2>Start</h2>\n<p>See <a href=\"%1\">hints</a> and <a href=\"%2\">Start</a>.</p>\n")
                       .arg(helpTopicLink(1).toString(), helpTopicLink(0).toString()));
    // linkedHelpTopic() undoes helpTopicLink(). A web address gives -1 even though its path ends
    // in a number, and so does a topic address without one.
    QCOMPARE(linkedHelpTopic(helpTopicLink(1)), 1);
    QCOMPARE(linkedHelpTopic(QUrl(QStringLiteral("https://example.org/1"))), -1);
    QCOMPARE(linkedHelpTopic(QUrl(QStringLiteral("topic:x"))), -1);
}

// A missing file, a folder and an empty name each give an empty optional rather than a help file
// without topics.
void TestHelpFile::unreadableFileGivesNothing()
{
    QTemporaryDir dir;
    QVERIFY(!HelpFile::read(dir.filePath(QStringLiteral("missing.hlp"))));
    QVERIFY(!HelpFile::read(dir.path())); // a folder
    QVERIFY(!HelpFile::read(QString()));
}

void TestHelpFile::locatesRelativeNamesBesideTheProgram()
{
    QTemporaryDir dir;
    // Opening the file for writing creates it; an empty one is enough, as only its being there
    // matters to the lookup.
    QFile local(dir.filePath(QStringLiteral("LOCAL.HLP")));
    QVERIFY(local.open(QIODevice::WriteOnly));
    local.close();
    // The current directory belongs to the whole process, so it is noted here and put back at the
    // end for the tests that follow.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));

    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(HelpFileName);
    // A name found in the current directory comes back unchanged. One found only beside the
    // program gets that folder's path, and one found in neither place is returned as given.
    QCOMPARE(locateHelpFile(QStringLiteral("LOCAL.HLP")), QStringLiteral("LOCAL.HLP"));
    QCOMPARE(locateHelpFile(HelpFileName), beside);
    QCOMPARE(locateHelpFile(QStringLiteral("NONE.HLP")), QStringLiteral("NONE.HLP"));
    QCOMPARE(locateHelpFile(dir.filePath(HelpFileName)), dir.filePath(HelpFileName)); // absolute: as given

    QVERIFY(QDir::setCurrent(before));
}

void TestHelpFile::programHelpFileHasItsTopics_data()
{
    // The order of the titles matters: the first four are compared by role, and those after them
    // need only exist. A renamed topic in a help file must be renamed here too.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("titles"); // contents, context 4, 5, 22, then others it must hold
    QTest::newRow("English") << HelpFileName
                             << QStringList{"How to play", "Word List Editor", "Word Transfer", "Technical Support",
                                            "Create a New Word List", "Select Word List", "Hints"};
    QTest::newRow("German") << QStringLiteral("HANGMAN-de.HLP")
                            << QStringList{"So wird gespielt", "Wortlisten-Editor", "Wörter übertragen",
                                           "Technische Hilfe", "Neue Wortliste anlegen", "Wortliste auswählen",
                                           "Tipps"};
    QTest::newRow("French") << QStringLiteral("HANGMAN-fr.HLP")
                            << QStringList{"Comment jouer", "Éditeur de liste de mots", "Transfert de mots",
                                           "Assistance technique", "Créer une nouvelle liste de mots",
                                           "Choisir une liste de mots", "Indices"};
    QTest::newRow("Spanish") << QStringLiteral("HANGMAN-es.HLP")
                             << QStringList{"Cómo se juega", "Editor de listas de palabras", "Transferir palabras",
                                            "Soporte técnico", "Crear una lista de palabras nueva",
                                            "Elegir una lista de palabras", "Pistas"};
    QTest::newRow("Italian") << QStringLiteral("HANGMAN-it.HLP")
                             << QStringList{"Come si gioca", "Editor delle liste di parole", "Trasferimento parole",
                                            "Assistenza tecnica", "Creare una nuova lista di parole",
                                            "Scegliere una lista di parole", "Suggerimenti"};
    QTest::newRow("Dutch") << QStringLiteral("HANGMAN-nl.HLP")
                           << QStringList{"Hoe speel je", "Woordenlijsteditor", "Woorden overzetten",
                                          "Technische ondersteuning", "Een nieuwe woordenlijst maken",
                                          "Een woordenlijst kiezen", "Hints"};
    QTest::newRow("Brazilian Portuguese") << QStringLiteral("HANGMAN-pt_BR.HLP")
                                          << QStringList{"Como jogar", "Editor de listas de palavras", "Transferir palavras",
                                                         "Suporte técnico", "Criar uma nova lista de palavras",
                                                         "Escolher uma lista de palavras", "Dicas"};
    QTest::newRow("Swedish") << QStringLiteral("HANGMAN-sv.HLP")
                             << QStringList{"Så spelar du", "Redigera ordlista", "Kopiera ord", "Teknisk support",
                                            "Skapa en ny ordlista", "Välja ordlista", "Ledtrådar"};
}

void TestHelpFile::programHelpFileHasItsTopics()
{
    QFETCH(QString, name);
    QFETCH(QStringList, titles);
    const std::optional<HelpFile> file = HelpFile::read(locateHelpFile(name));
    QVERIFY(file);
    const std::optional<HelpFile> english = HelpFile::read(locateHelpFile(HelpFileName));
    QVERIFY(english);
    // English is the measure for each language, so a topic added to the English file must be added
    // to the others as well.
    QCOMPARE(file->topics().size(), english->topics().size()); // every topic translated

    QCOMPARE(file->topics()[file->contentsTopic()].title, titles.at(0));
    QCOMPARE(file->topics()[file->topicForContext(4)].title, titles.at(1));
    QCOMPARE(file->topics()[file->topicForContext(5)].title, titles.at(2));
    QCOMPARE(file->topics()[file->topicForContext(22)].title, titles.at(3));
    // mid(4) skips the four titles already compared by role.
    for (const QString &title : titles.mid(4))
        QVERIFY2(file->topicForTitle(title) >= 0, qPrintable(title));

    // The shortest match keeps two links on one line apart. As "." does not match a line end, a
    // link is found only when it lies within one line.
    static const QRegularExpression link(QStringLiteral("\\[\\[(.+?)\\]\\]"));
    for (const HelpTopic &topic : file->topics()) {
        // A topic without keywords would be missing from the index.
        QVERIFY2(!topic.keywords.isEmpty(), qPrintable(topic.title));
        for (auto it = link.globalMatch(topic.body.join(QLatin1Char('\n'))); it.hasNext();) {
            const QString target = it.next().captured(1);
            // A link with a wrong target renders as plain text without an error, so a mistyped or
            // untranslated title would show up only here.
            QVERIFY2(file->topicForTitle(target) >= 0, qPrintable(topic.title + QStringLiteral(" links to ") + target));
        }
    }
}

// The languages stand in order of preference, and the first one with a help file wins.
void TestHelpFile::theInterfaceLanguageChoosesItsHelpFile_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("name");
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "HANGMAN-de.HLP";
    // There is no file for the region, so the one for the language alone is taken.
    QTest::newRow("French of Canada") << QStringList{"fr-CA"} << "HANGMAN-fr.HLP";
    // Polish has no help file; the search goes on to the next language before it falls back to
    // English.
    QTest::newRow("Spanish after Polish") << QStringList{"pl-PL", "es-ES"} << "HANGMAN-es.HLP";
    QTest::newRow("Polish alone: English") << QStringList{"pl-PL", "pl"} << "HANGMAN.HLP";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "HANGMAN-pt_BR.HLP";
    // The only Portuguese file is for Brazil, and it must not be used for Portugal.
    QTest::newRow("Portuguese of Portugal: English") << QStringList{"pt-PT"} << "HANGMAN.HLP";
    QTest::newRow("Swedish") << QStringList{"sv-SE"} << "HANGMAN-sv.HLP";
    QTest::newRow("English") << QStringList{"en-US"} << "HANGMAN.HLP";
}

void TestHelpFile::theInterfaceLanguageChoosesItsHelpFile()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, name);
    // With languages given, the result is expected as a full path in the program's folder, for the
    // English fallback too.
    QCOMPARE(locateHelpFile(HelpFileName, languages),
             QDir(QCoreApplication::applicationDirPath()).filePath(name));
}

// No test here needs a window, but applicationDirPath() needs an application object, which this
// macro creates without a GUI.
QTEST_GUILESS_MAIN(TestHelpFile)
#include "tst_helpfile.moc"
