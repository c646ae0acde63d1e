/*
 * Checks how a list of interface languages is turned into the name of a file: first the naming
 * rule alone, then the search through the languages, then the same search over the built-in
 * catalogues. Each test is a table of rows and a slot of the same name that runs once for each
 * row. The file search gets its knowledge of what exists from a callback, so the test needs no
 * files on disk, while the catalogue search is checked against the resources linked in.
 */
#include "platform/InterfaceLanguage.h"
#include "platform/LanguageFile.h"

#include <QSet>
#include <QtTest>

// Which of the program's files of other languages the interface languages choose.
class TestLanguageFile : public QObject
{
    Q_OBJECT
private slots:
    // The language goes before the last dot of the file name, or at the end when the name has
    // none. A dot in a folder's name doesn't count: "/opt/a.b/HELP" becomes "/opt/a.b/HELP-de",
    // not "/opt/a-de.b/HELP".
    void languageFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("list") << "words.dat" << "words-de.dat";
        QTest::newRow("help") << "HANGMAN.HLP" << "HANGMAN-de.HLP";
        QTest::newRow("no extension") << "README" << "README-de";
        QTest::newRow("dot in a folder") << "/opt/a.b/HELP" << "/opt/a.b/HELP-de";
        QTest::newRow("path and extension") << "/opt/a.b/words.dat" << "/opt/a.b/words-de.dat";
    }
    void languageFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        // The leading :: is needed, since the slot has the same name as the function under test
        // and would hide it.
        QCOMPARE(::languageFileName(name, QStringLiteral("de")), expected);
    }

    void fileForLanguages_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("expected");
        // The files present: words.dat and those of de, fr, es and pt_BR.
        QTest::newRow("German, as Qt gives it") << QStringList{"de-DE", "de"} << "words-de.dat";
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << "words-de.dat";
        // The encoding after the dot is dropped and the underscore is read like a hyphen; with no
        // file for fr_CA the search falls back to fr.
        QTest::newRow("a locale name") << QStringList{"fr_CA.UTF-8"} << "words-fr.dat";
        QTest::newRow("language alone, upper case") << QStringList{"ES"} << "words-es.dat";
        QTest::newRow("language and country first") << QStringList{"pt-BR"} << "words-pt_BR.dat";
        // A file of another country is no substitute: pt-PT doesn't get words-pt_BR.dat, and as
        // there is no words-pt.dat the plain file is left.
        QTest::newRow("no file of that country") << QStringList{"pt-PT"} << "words.dat";
        QTest::newRow("English") << QStringList{"en-US", "en"} << "words.dat";
        // English ends the search, because the plain file is already the English one; the German
        // file further down the list is not taken although it exists.
        QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "words.dat";
        QTest::newRow("no file: the next language") << QStringList{"it-IT", "it", "fr-FR"} << "words-fr.dat";
        QTest::newRow("no language has one") << QStringList{"it-IT", "nl"} << "words.dat";
        QTest::newRow("C locale") << QStringList{"C"} << "words.dat";
        QTest::newRow("none") << QStringList() << "words.dat";
    }
    void fileForLanguages()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, expected);
        const QSet<QString> present{"words.dat", "words-de.dat", "words-fr.dat", "words-es.dat", "words-pt_BR.dat"};
        QStringList asked;
        // The callback answers from the set and also records each name it is asked for, so the
        // test can check the search itself as well as its result.
        const QString chosen = ::fileForLanguages(QStringLiteral("words.dat"), languages, [&](const QString &name) {
            asked << name;
            return present.contains(name);
        });
        QCOMPARE(chosen, expected);
        QVERIFY2(!asked.contains(QStringLiteral("words-en.dat")), qPrintable(asked.join(' '))); // English is the plain file
    }

    // The interface's catalogue follows the same rule, over the catalogues built into the program.
    void interfaceCatalogue_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German desktop") << QStringList{"de-DE", "de"} << "hangman-de.qm";
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << "hangman-de.qm";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt"} << "hangman-pt_BR.qm";
        // An empty result means that no catalogue is to be loaded and the texts stay English.
        QTest::newRow("Portuguese of Portugal: none") << QStringList{"pt-PT", "pt"} << "";
        QTest::newRow("Swedish") << QStringList{"sv_SE.UTF-8"} << "hangman-sv.qm";
        QTest::newRow("English first") << QStringList{"en-GB", "de"} << "";
        QTest::newRow("no catalogue, then French") << QStringList{"ja-JP", "fr-CA"} << "hangman-fr.qm";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void interfaceCatalogue()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, expected);
        QCOMPARE(::interfaceCatalogue(languages), expected);
        // The function returns a bare name, so a catalogue missing from the resources would
        // otherwise go unnoticed.
        if (!expected.isEmpty())
            QVERIFY(QFile::exists(QStringLiteral(":/translations/") + expected));
    }
};

QTEST_GUILESS_MAIN(TestLanguageFile)
#include "tst_language_file.moc"
