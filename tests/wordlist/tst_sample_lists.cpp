// The sample lists the build makes, as Welcome finds them for each interface language, and each one
// sorted and searched in its language.
#include "wordlist/ListState.h"
#include "wordlist/StartingList.h"

#include <QFile>
#include <QTest>

// Needs the built sample lists in the folder that HANGMAN_SAMPLE_LISTS names when the test is
// compiled.
class SampleListsTest : public QObject
{
    Q_OBJECT
private slots:
    void eachLanguageFindsItsList_data()
    {
        QTest::addColumn<QStringList>("languages"); // the desktop's, as Qt gives them
        QTest::addColumn<QString>("file");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "words-de.dat";
        QTest::newRow("French") << QStringList{"fr-FR", "fr"} << "words-fr.dat";
        QTest::newRow("Spanish") << QStringList{"es-ES", "es"} << "words-es.dat";
        QTest::newRow("Italian") << QStringList{"it-IT", "it"} << "words-it.dat";
        QTest::newRow("Dutch") << QStringList{"nl-NL", "nl"} << "words-nl.dat";
        // The one row without a plain language tag: pt-BR alone has to lead to the file, whose
        // name has an underscore where the tag has a hyphen.
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "words-pt_BR.dat";
        QTest::newRow("Swedish") << QStringList{"sv-SE", "sv"} << "words-sv.dat";
        QTest::newRow("Polish") << QStringList{"pl-PL", "pl"} << "words-pl.dat";
        QTest::newRow("Russian") << QStringList{"ru-RU", "ru"} << "words-ru.dat";
        QTest::newRow("Greek") << QStringList{"el-GR", "el"} << "words-el.dat";
        QTest::newRow("English") << QStringList{"en-US", "en"} << "words.dat";
    }
    void eachLanguageFindsItsList()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, file);
        const QString folder = QStringLiteral(HANGMAN_SAMPLE_LISTS);
        QCOMPARE(sampleListFileName(folder, languages), file);

        QFile list(folder + QLatin1Char('/') + file);
        QVERIFY(list.open(QIODevice::ReadOnly));
        WordIndex index;
        // Sorting takes the locale of the first, most specific tag, such as de-DE, since the
        // search below depends on the order of the rows.
        ListState::fillIndex(list.readAll(), index, QLocale(languages.first()));
        QVERIFY2(index.count() >= 200, qPrintable(QString::number(index.count())));
        for (int row = 0; row < index.count(); ++row) {
            const QString &word = index.at(row).text;
            // Searching in lower case checks that case does not matter and that the search agrees
            // with the language's sort order. A wrong order could make a word that is present come
            // back as not found, a negative row.
            const int found = index.FindWordInList(word.toLower());
            QVERIFY2(found >= 0, qPrintable(word));
            // Compares the text and not the row, so a word listed twice passes, but two spellings
            // that the search takes for the same word do not.
            QCOMPARE(index.at(found).text, word);
        }
    }
};

QTEST_GUILESS_MAIN(SampleListsTest)
#include "tst_sample_lists.moc"
