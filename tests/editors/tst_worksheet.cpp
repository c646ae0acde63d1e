/*
 * Tests the worksheet rules as plain calculations, without printing anything. Blanks and clues are
 * built from a word and the alphabet of its list's language, and the word order from raw list
 * bytes and a locale. PageFlow keeps a running position, so its entries have to be placed in
 * printing order, while KeyGrid works out a cell from the index alone. Pages, lines, rows and
 * columns count from 0.
 */
#include "editors/Worksheet.h"
#include "game/Alphabet.h"
#include "support/ListFixture.h"

#include <QTest>

// The rules of a worksheet: what the blanks and clues say, the word order, and where entries fall on pages.
class WorksheetTest : public QObject
{
    Q_OBJECT
private slots:
    void tileCells_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("cells");
        QTest::newRow("letters") << "cat" << "___";
        // The space stays a cell of its own, so the length of each word can be seen.
        QTest::newRow("two words, a gap") << "ice cream" << "___ _____";
        QTest::newRow("apostrophe and hyphen shown") << "o'clock" << "_'_____";
        QTest::newRow("digits shown") << "4x4" << "4_4";
        // The game asks only for A to Z: an accented letter is shown, in upper case as on its tile.
        QTest::newRow("accented letter shown in upper case") << "café" << "___É";
        // The upper case of the micro sign is a Greek capital letter that looks like M, so it is
        // shown unchanged, unlike é above.
        QTest::newRow("micro sign stays") << "µm" << "µ_";
        // Thirteen letters give 11 blanks, the number of letters a classic list holds.
        QTest::newRow("cut at the tiles") << "abcdefghijklm" << "___________";
        QTest::newRow("empty") << "" << "";
    }
    void tileCells()
    {
        QFETCH(QString, word);
        QFETCH(QString, cells);
        // An empty language selects the classic alphabet. The cells come as a list and are joined
        // here only to compare them with one string.
        QCOMPARE(Worksheet::tileCells(word, Alphabet::ofLanguage(QString())).join(QString()), cells);
    }
    // A Unicode list's blanks hide its language's letters, as its board does; other scripts are shown.
    void tileCellsInALanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("cells");
        QTest::newRow("Russian") << "ru" << "ёжик" << "____";
        // The Russian alphabet hides the three Cyrillic letters; o and k are outside it and are
        // shown in upper case.
        QTest::newRow("Latin letters on a Russian sheet") << "ru" << "кот ok" << "___ OK";
        // The same é that a classic list shows is hidden here, because in French it is found by
        // guessing its letter.
        QTest::newRow("French accent found by its letter") << "fr" << "école" << "_____";
        // The limit of 11 belongs to classic lists: all twenty letters get a blank here.
        QTest::newRow("twenty letters, none cut") << "de" << "Eichhörnchenschwanzx" << "____________________";
    }
    void tileCellsInALanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, word);
        QFETCH(QString, cells);
        QCOMPARE(Worksheet::tileCells(word, Alphabet::ofLanguage(language)).join(QString()), cells);
    }

    void clue_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("clue");
        QTest::addColumn<QString>("language"); // a Unicode list's; empty for a classic list
        QTest::newRow("word in the definition") << "cat" << "A cat is a small animal." << "A ___ is a small animal." << "";
        // The match ignores case and word boundaries, so the start of catalogue is blanked too;
        // leaving it would give the answer away.
        QTest::newRow("any case, every time") << "Cat" << "CAT, cat and catalogue" << "___, ___ and ___alogue" << "";
        QTest::newRow("absent") << "dog" << "A loyal pet." << "A loyal pet." << "";
        // In a clue the whole word is blanked, é included, even for a classic list, where the
        // tiles would show it.
        QTest::newRow("accent and apostrophe") << "café" << "Un café, l'école." << "Un ____, l'école." << "";
        // In French, E and É count as the same letter, so CAFE is blanked as well as café.
        QTest::newRow("French, as its board finds É") << "café" << "Un CAFE, un café." << "Un ____, un ____." << "fr";
    }
    void clue()
    {
        QFETCH(QString, word);
        QFETCH(QString, definition);
        QFETCH(QString, clue);
        QFETCH(QString, language);
        QCOMPARE(Worksheet::clue(word, definition, Alphabet::ofLanguage(language)), clue);
    }

    // Live words only, case-insensitive order, equal words in file order: the editor's list.
    void liveWordsInEditorOrder()
    {
        // The definitions tell equal words apart. Apple and apple, and the two pears, have to stay
        // in file order, which needs a sort that keeps equal entries in place.
        const QByteArray list = record("pear", "second pear") + record("Apple", "a") + deletedRecord("banana", "gone")
                                + record("pear", "first? no, third") + record("apple", "b") + record("Zebra", "z");
        QStringList shown;
        for (const WorksheetWord &w : Worksheet::liveWordsInOrder(list, QLocale::c()))
            shown << w.word + "=" + w.definition;
        QCOMPARE(shown, QStringList({"Apple=a", "apple=b", "pear=second pear", "pear=first? no, third", "Zebra=z"}));
    }

    void liveWordsInTheListsLanguage()
    {
        // By character code é comes after z, which would put école last; the French locale sorts
        // it with e.
        const QByteArray list = record("zoo", "z") + record("école", "e") + record("abeille", "a");
        QStringList shown;
        for (const WorksheetWord &w : Worksheet::liveWordsInOrder(list, QLocale(QLocale::French)))
            shown << w.word;
        QCOMPARE(shown, QStringList({"abeille", "école", "zoo"}));
    }

    // linesPerPage 5; each row: the entry's height, and the page and line it gets.
    void pageFlow_data()
    {
        QTest::addColumn<QList<int>>("heights");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<int>("pages");
        QTest::newRow("fills a page exactly") << QList<int>{2, 3} << QStringList{"0:0", "0:2"} << 1;
        QTest::newRow("does not fit: next page") << QList<int>{3, 3} << QStringList{"0:0", "1:0"} << 2;
        // The 9-line entry does not fit below the first one, so it starts page 1 and is given 5
        // lines. That page is then full, and the last entry moves to page 2.
        QTest::newRow("taller than a page: a page of its own, cut")
            << QList<int>{1, 9, 1} << QStringList{"0:0", "1:0/5", "2:0"} << 3;
        QTest::newRow("nothing below one line") << QList<int>{0, -4} << QStringList{"0:0", "0:1"} << 1;
        QTest::newRow("none") << QList<int>{} << QStringList{} << 0;
    }
    void pageFlow()
    {
        QFETCH(QList<int>, heights);
        QFETCH(QStringList, places);
        QFETCH(int, pages);
        PageFlow flow(5);
        QStringList got;
        for (int h : heights) {
            const PageFlow::Place p = flow.place(h);
            // The part after the slash appears only when the entry got fewer lines than it asked
            // for: 9 lines on a page of 5 give 1:0/5.
            got << QStringLiteral("%1:%2").arg(p.page).arg(p.line) + (p.lines < h ? QStringLiteral("/%1").arg(p.lines) : QString());
        }
        QCOMPARE(got, places);
        QCOMPARE(flow.pageCount(), pages);
    }

    // A long list: every page full but the last, nothing lost at the breaks.
    void longListPaginates()
    {
        PageFlow flow(40);
        // Starting at -1 makes the first entry count as a new page, and the check lastPage + 1
        // then expects page 0.
        int lastPage = -1, onPage = 0;
        for (int i = 0; i < 32767; ++i) {
            const PageFlow::Place p = flow.place(3);
            if (p.page != lastPage) {
                // On the first entry there is no finished page to check yet.
                if (lastPage >= 0)
                    QCOMPARE(onPage, 13); // 13 entries of 3 lines in 40
                QCOMPARE(p.page, lastPage + 1);
                lastPage = p.page;
                onPage = 0;
            }
            ++onPage;
        }
        // Adding 12 rounds the division up: 32779 / 13 gives 2521 pages, of which 2520 hold 13
        // entries and the last holds 7.
        QCOMPARE(flow.pageCount(), (32767 + 12) / 13);
        // A break begins the next page; a break on an empty page adds none.
        const int bodyPages = flow.pageCount();
        flow.breakPage();
        flow.breakPage();
        const PageFlow::Place next = flow.place(1);
        // The pages so far are 0 to bodyPages - 1, so their count is also the index of the next
        // one. Had the second break added an empty page, this would be one higher.
        QCOMPARE(next.page, bodyPages);
        QCOMPARE(next.line, 0);
    }

    void keyGrid()
    {
        // Ten rows in three columns make 30 cells to a page.
        const KeyGrid key{10, 3};
        QCOMPARE(key.pageCount(0), 0);
        QCOMPARE(key.pageCount(30), 1);
        QCOMPARE(key.pageCount(31), 2);
        const KeyGrid::Cell c = key.cellOf(14);
        // Columns are filled from top to bottom: 14 = 1 * 10 + 4 is column 1, row 4. The outer
        // parentheses keep the macro from splitting the braces at their commas.
        QCOMPARE((QList<int>{c.page, c.column, c.row}), (QList<int>{0, 1, 4}));
        // Index 30 is the 31st entry, the first that no longer fits on page 0.
        const KeyGrid::Cell d = key.cellOf(30);
        QCOMPARE((QList<int>{d.page, d.column, d.row}), (QList<int>{1, 0, 0}));
    }

    void paperOfLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("letter");
        QTest::newRow("en_US") << "en_US" << true;
        QTest::newRow("fr_CA") << "fr_CA" << true;
        QTest::newRow("en_GB") << "en_GB" << false;
        QTest::newRow("de_DE") << "de_DE" << false;
        // A locale without a country does not get Letter.
        QTest::newRow("C") << "C" << false;
    }
    void paperOfLocale()
    {
        QFETCH(QString, locale);
        QFETCH(bool, letter);
        QCOMPARE(Worksheet::paperFor(QLocale(locale)) == Worksheet::Paper::Letter, letter);
    }

    void namesAndTitle()
    {
        // Starts as another kind, so Puzzle below can only have been set by the call.
        Worksheet::Kind kind = Worksheet::Kind::Vocabulary;
        QVERIFY(Worksheet::kindFromName("puzzle", &kind));
        QCOMPARE(kind, Worksheet::Kind::Puzzle);
        // Names are matched with their case, so the capital P is refused.
        QVERIFY(!Worksheet::kindFromName("Puzzle", &kind));
        QCOMPARE(Worksheet::defaultTitle("/home/t/Lists/SPELLING.DAT"), QStringLiteral("SPELLING"));
        // Only the last extension is removed; earlier dots belong to the title.
        QCOMPARE(Worksheet::defaultTitle("/home/t/Week 3.animals.dat"), QStringLiteral("Week 3.animals"));
        QCOMPARE(Worksheet::defaultTitle("/home/t/WORDS"), QStringLiteral("WORDS"));
        // The number is printed as passed, so a page index that counts from 0 needs one added
        // first.
        QCOMPARE(Worksheet::pageFooter(2, 7), QStringLiteral("Page 2 of 7"));
    }
};

QTEST_GUILESS_MAIN(WorksheetTest)
#include "tst_worksheet.moc"
