// The help names menus, buttons and messages as the program shows them in the help's language.

#include "HelpQuotes.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// A file that cannot be opened gives an empty string, so callers must check for it before they
// trust a result without faults.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Two contexts with different words let a menu path fail by crossing windows. The entries cover an
// access key inside a word, a blank at the end of a source, a doubled ampersand, plural forms and
// a placeholder.
const QString FixtureCatalogue = QStringLiteral(R"(<TS version="2.1" language="de">
<context><name>Hangman</name>
<message><source>&amp;Game</source><translation>&amp;Spiel</translation></message>
<message><source>&amp;Hints</source><translation>&amp;Tipps</translation></message>
<message><source>Sc&amp;ores…</source><translation>Spiel&amp;stand…</translation></message>
<message><source>&amp;Transfer Words </source><translation>Wörter &amp;übertragen</translation></message>
<message><source>Rock &amp;&amp; Roll</source><translation>Rock &amp;&amp; Roll</translation></message>
<message numerus="yes"><source>%n guesses left</source><translation><numerusform>%n Versuch übrig</numerusform><numerusform>%n Versuche übrig</numerusform></translation></message>
</context>
<context><name>DatabaseEditor</name>
<message><source>&amp;File</source><translation>&amp;Datei</translation></message>
<message><source>%1 already exists.</source><translation>%1 gibt es schon.</translation></message>
<message><source>Name:</source><translation>Name :</translation></message>
</context>
</TS>)");
}

// The tests with made-up input pin down what the checking functions report; the others run the
// same functions over the real help files and catalogues.
class TestHelpQuotes : public QObject
{
    Q_OBJECT

private slots:
    void findsWhatTheCatalogueDoesNotHold_data();
    void findsWhatTheCatalogueDoesNotHold();
    void helpQuotesItsLanguage_data();
    void helpQuotesItsLanguage();
    void findsFrenchSpacingFaults_data();
    void findsFrenchSpacingFaults();
    void frenchHelpSpacesItsPunctuation();
};

void TestHelpQuotes::findsWhatTheCatalogueDoesNotHold_data()
{
    QTest::addColumn<QString>("help");
    QTest::addColumn<QStringList>("unknown");

    QTest::newRow("as shown") << "**Spiel > Tipps**, **Spielstand…** and **Wörter übertragen**" << QStringList{};
    // The span is on the second line, hence "2:". "Tipps" is held and adds nothing, while the path
    // is reported once and whole, not level by level.
    QTest::newRow("English in German help") << "A\nChoose **Game > Hints** or **Tipps**." << QStringList{"2: **Game > Hints**"};
    QTest::newRow("a path across windows") << "**Datei > Tipps**" << QStringList{"1: **Datei > Tipps**"};
    // Access keys are removed from the catalogue's texts only, so a quote that writes one stays
    // different from "Spiel".
    QTest::newRow("the access key written") << "**&Spiel**" << QStringList{"1: **&Spiel**"};
    QTest::newRow("a doubled ampersand shows one") << "**Rock & Roll**" << QStringList{};
    QTest::newRow("a value in a message") << "**WORT.DAT gibt es schon.**" << QStringList{};
    // The pattern from "%1 gibt es schon." must reach the end of the quote, and here " schon." is
    // missing.
    QTest::newRow("a message cut short") << "**WORT.DAT gibt es**" << QStringList{"1: **WORT.DAT gibt es**"};
    // "%n Versuche übrig" is a text of its own, and its "%n" takes the 7.
    QTest::newRow("a plural form") << "**7 Versuche übrig**" << QStringList{};
    QTest::newRow("a no-break space for a space") << QString::fromUtf8("**Name\u00a0:** and **Name\u202f:**") << QStringList{};
    // A single "**" has no partner on its line, so it opens no span.
    QTest::newRow("a typed key is no quote") << "Press `F2` or ** alone" << QStringList{};
}

void TestHelpQuotes::findsWhatTheCatalogueDoesNotHold()
{
    QFETCH(QString, help);
    QFETCH(QStringList, unknown);
    QCOMPARE(unknownHelpQuotes(help, catalogueTexts(FixtureCatalogue, false)), unknown);
}

void TestHelpQuotes::helpQuotesItsLanguage_data()
{
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<bool>("sources");

    const QDir resources(QStringLiteral(HANGMAN_SOURCE_DIR "/resources"));
    const QDir translations(QStringLiteral(HANGMAN_SOURCE_DIR "/translations"));
    const QStringList helps = resources.entryList({QStringLiteral("HANGMAN*.HLP")}, QDir::Files);
    // Without this, a wrong folder would give an empty listing and no help file would be checked
    // at all.
    QVERIFY(helps.contains(QStringLiteral("HANGMAN.HLP")));
    for (const QString &help : helps) {
        // "HANGMAN-pt_BR.HLP" speaks the language of "hangman-pt_BR.ts"; English, that of the sources.
        const bool english = help == QLatin1String("HANGMAN.HLP");
        // mid(8) drops "HANGMAN-" and chopped(4) drops ".HLP", so "HANGMAN-pt_BR.HLP" leaves
        // "pt_BR". English has no such part; it borrows the German catalogue, of which only the
        // sources are read.
        const QString catalogue = english ? QStringLiteral("hangman-de.ts")
                                          : QStringLiteral("hangman-%1.ts").arg(help.mid(8).chopped(4));
        QTest::newRow(qPrintable(help)) << resources.filePath(help) << translations.filePath(catalogue) << english;
    }
}

void TestHelpQuotes::helpQuotesItsLanguage()
{
    QFETCH(QString, help);
    QFETCH(QString, catalogue);
    QFETCH(bool, sources);

    const QString helpText = readText(help);
    const QString catalogueText = readText(catalogue);
    // An empty help text has no quotes and would pass unnoticed.
    QVERIFY2(!helpText.isEmpty(), qPrintable(help));
    QVERIFY2(!catalogueText.isEmpty(), qPrintable(catalogue + QStringLiteral(": no catalogue for this help")));
    const QStringList unknown = unknownHelpQuotes(helpText, catalogueTexts(catalogueText, sources));
    // The file name is put before the first entry and, through the separator, before each further
    // one, so that every line of the message reads as file, line number and quote.
    QVERIFY2(unknown.isEmpty(), qPrintable(QFileInfo(help).fileName() + QLatin1Char(':')
                                           + unknown.join(QStringLiteral("\n") + QFileInfo(help).fileName() + QLatin1Char(':'))
                                           + QStringLiteral("\nnot as the program shows them")));
}

void TestHelpQuotes::findsFrenchSpacingFaults_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("faults");

    QTest::newRow("no-break spaces") << QString::fromUtf8("Attention\u00a0: lis\u202f; vraiment\u202f? Oui\u202f! «\u00a0mot\u00a0»") << 0;
    // Each of the four marks ends a word and follows an ordinary space.
    QTest::newRow("ordinary spaces") << "Attention : lis ; vraiment ? Oui !" << 4;
    // The colon is followed by a space and the question mark by the end of the line, so both end a
    // word, and both follow a letter directly.
    QTest::newRow("no space") << "Attention: vraiment?" << 2;
    QTest::newRow("guillemets with spaces") << QString::fromUtf8("« mot »") << 2;
    // The colons are followed by "/" or a digit. In "?!" the first mark is followed by another
    // mark, and the second is excused by the one before it.
    QTest::newRow("no word's end") << "https://example.org, 10:30, ~/.config, Quoi\u202f?!" << 0;
    // The colon in the typed title follows an ordinary space, but the backquotes around the
    // command exempt it.
    QTest::newRow("typed") << "Tape `hangman-words --title \"Animaux : 1\"` puis" << 0;
    // The closing asterisks do not hide the ordinary space before the colon.
    QTest::newRow("after bold") << "**Jeu** : la suite" << 1;
}

void TestHelpQuotes::findsFrenchSpacingFaults()
{
    QFETCH(QString, line);
    QFETCH(int, faults);
    QCOMPARE(frenchSpacingFaults(line).size(), faults);
}

void TestHelpQuotes::frenchHelpSpacesItsPunctuation()
{
    const QString path = QStringLiteral(HANGMAN_SOURCE_DIR "/resources/HANGMAN-fr.HLP");
    // Splitting at LF alone may leave a CR at the end of a line; it counts as a space, so a mark
    // before it still ends a word.
    const QStringList lines = readText(path).split(QLatin1Char('\n'));
    // Splitting an empty string gives one empty line, so this also catches a file that could not
    // be read.
    QVERIFY(lines.size() > 1);
    QStringList faults;
    for (qsizetype number = 0; number < lines.size(); ++number) {
        if (lines[number].startsWith(QLatin1Char('@'))) // "@keywords a; b" separates with ";"
            continue;
        for (const QString &fault : frenchSpacingFaults(lines[number]))
            faults << QStringLiteral("HANGMAN-fr.HLP:%1: %2").arg(number + 1).arg(fault);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestHelpQuotes)
#include "tst_help_quotes.moc"
