#include "wordlist/WordIndex.h"
#include "wordlist/WordOrder.h"

#include <QtTest>
#include <algorithm>
#include <random>

// Each language's order, as its readers look words up, and the index's search agreeing with it.
class TestWordOrder : public QObject
{
    Q_OBJECT
private:
    static void addLanguages()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("fr: accents with their letter") << "fr" << QStringList{"abeille", "écharpe", "école", "île", "œil", "zèbre", "zoo"};
        QTest::newRow("de: umlauts with their vowel") << "de" << QStringList{"Apfel", "Äpfel", "Muster", "Mutter", "Mütter", "Ofen", "Öl", "Ozean", "Strasse", "Straße", "Strauß"};
        QTest::newRow("sv: å ä ö after z") << "sv" << QStringList{"bok", "zon", "ål", "äpple", "öga"};
        // A ring written as a combining mark makes the same letter.
        QTest::newRow("sv: combining ring") << "sv" << QStringList{"ax", "bok", "zon", "a\u030Angest"};
        QTest::newRow("es: ñ after n") << "es" << QStringList{"chico", "cima", "lima", "llama", "nube", "ñu", "oso"};
        QTest::newRow("pl: letters of their own") << "pl" << QStringList{"cukier", "ćma", "lody", "łódź", "mama", "zebra", "źrebię", "żaba"};
        QTest::newRow("cs: ch after h, háček letters apart") << "cs" << QStringList{"cukr", "čaj", "hrad", "chata", "ikona", "rak", "řeka", "sova", "šum", "zima", "žába"};
        QTest::newRow("ru: ё with е, Cyrillic first") << "ru" << QStringList{"арбуз", "ёж", "ель", "жук", "яблоко", "zoo"};
        QTest::newRow("el: tonos ignored, Greek first") << "el" << QStringList{"αλεπού", "άλογο", "βάτραχος", "γάτα", "ωμέγα", "zoo"};
        QTest::newRow("en: root order") << "en" << QStringList{"ice cream", "iceberg", "zebra", "zèbre", "zoo"};
        QTest::newRow("C: as English") << "C" << QStringList{"écharpe", "zoo"};
        // Case only breaks ties: upper case first, as before.
        QTest::newRow("de: ties broken by case") << "de" << QStringList{"Esel", "Essen", "essen", "Esser"};
    }

    static std::vector<WordIndex::Item> shuffled(const QStringList &words)
    {
        std::vector<WordIndex::Item> items;
        for (const QString &w : words)
            items.push_back({w, qint16(items.size() + 1)});
        std::shuffle(items.begin(), items.end(), std::mt19937(26));
        std::reverse(items.begin(), items.end());
        return items;
    }

private slots:
    void sortsAsTheLanguageDoes_data() { addLanguages(); }
    void sortsAsTheLanguageDoes()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, sorted);
        WordIndex index;
        index.assign(shuffled(sorted), QLocale(language));
        QStringList order;
        for (const WordIndex::Item &item : index.items())
            order << item.text;
        QCOMPARE(order, sorted);
        // Words added later go where the same order puts them.
        WordIndex grown;
        grown.assign({}, QLocale(language));
        for (const WordIndex::Item &item : shuffled(sorted))
            grown.insert(item.text, item.recordNumber);
        for (int row = 0; row < grown.count(); ++row)
            QCOMPARE(grown.at(row).text, sorted.at(row));
    }

    // Whatever the list sorts, its search finds, in any case; and what it lacks it does not.
    void searchAgreesWithTheOrder_data() { addLanguages(); }
    void searchAgreesWithTheOrder()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, sorted);
        WordIndex index;
        index.assign(shuffled(sorted), QLocale(language));
        for (int row = 0; row < sorted.size(); ++row) {
            const QString &word = sorted.at(row);
            const int found = index.FindWordInList(word);
            QCOMPARE(index.at(found).text.compare(word, Qt::CaseInsensitive), 0);
            QCOMPARE(index.FindWordInList(word.toLower()), found);
            QCOMPARE(index.FindWordInList(word + QLatin1Char('x')), -1);
        }
    }

    // Words of the letters A to Z alone skip the collator; they must still come out in its order,
    // in languages that join or move those letters and in English, which is taken to keep them in turn.
    void plainWordsInTheCollatorsOrder_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"C", "en", "en_US", "en_GB", "en_AU", "de", "cs", "da", "lt", "tr"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void plainWordsInTheCollatorsOrder()
    {
        QFETCH(QString, language);
        const QLocale locale(language);
        QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        QStringList words;
        for (char first = 'a'; first <= 'z'; ++first) {
            words << QString(QLatin1Char(first)) << QString(QLatin1Char(first - 'a' + 'A'));
            for (char second = 'a'; second <= 'z'; ++second)
                words << QString(QLatin1Char(first)) + QLatin1Char(second) << QString(QLatin1Char(first - 'a' + 'A')) + QLatin1Char(second);
        }
        const WordOrder order(locale);
        std::stable_sort(words.begin(), words.end(), [&](const QString &a, const QString &b) { return order.compare(a, b) < 0; });
        for (qsizetype i = 1; i < words.size(); ++i) {
            if (collator.compare(words[i - 1], words[i]) > 0)
                QFAIL(qPrintable(words[i - 1] + QLatin1String(" before ") + words[i]));
        }
    }

    // Apart from words that differ only in case, no two words are equal, and the order holds together.
    void orderIsTotalAndConsistent()
    {
        const WordOrder order(QLocale(QStringLiteral("fr")));
        const QStringList words{"Essen", "essen", "e\u00ADssen", "école", "ecole", "Ecole", "zoo", "z", ""};
        for (const QString &a : words) {
            for (const QString &b : words) {
                QCOMPARE(order.compare(a, b) == 0, a == b);
                QCOMPARE(order.compare(a, b) < 0, order.compare(b, a) > 0);
                if (order.compare(a, b) == 0)
                    QCOMPARE(order.compareIgnoringCase(a, b), 0);
                if (order.compareIgnoringCase(a, b) != 0)
                    QCOMPARE(order.compare(a, b) < 0, order.compareIgnoringCase(a, b) < 0);
            }
        }
        QCOMPARE(order.compareIgnoringCase(QStringLiteral("ÉCOLE"), QStringLiteral("école")), 0);
        QVERIFY(order.compareIgnoringCase(QStringLiteral("ecole"), QStringLiteral("école")) != 0);
    }
};

QTEST_GUILESS_MAIN(TestWordOrder)
#include "tst_word_order.moc"
