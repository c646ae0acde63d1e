#include "editors/SheetPlan.h"

#include <QTest>

namespace {
// The entries on each page, runs of equal counts written once: "13x76 12" is 76 pages of 13, then 12.
QString pageCounts(const SheetPlan &plan)
{
    QList<int> counts(plan.bodyPages(), 0);
    for (const PageFlow::Place &p : plan.entries())
        ++counts[p.page];
    QStringList runs;
    for (qsizetype i = 0; i < counts.size();) {
        qsizetype j = i;
        while (j < counts.size() && counts[j] == counts[i])
            ++j;
        runs << (j - i > 1 ? QStringLiteral("%1x%2").arg(counts[i]).arg(j - i) : QString::number(counts[i]));
        i = j;
    }
    return runs.join(QLatin1Char(' '));
}

// Thirteen entries of 4 fill a page of 52; a key of 3 columns, its heading 2, a row 1, 50 rows alone.
const int EntryHeight = 4;
const int PageHeight = 52;
const SheetPlan::Key PuzzleKey{3, 2, 1, 50};
} // namespace

// Where a sheet's entries and its answer key fall on its pages.
class SheetPlanTest : public QObject
{
    Q_OBJECT
private slots:
    void pagesFilledEvenly_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<QString>("perPage");
        QTest::addColumn<bool>("keySharesPage");
        QTest::addColumn<int>("pages");
        QTest::newRow("1: the key below the word") << 1 << "1" << true << 1;
        QTest::newRow("13: a full page, the key after it") << 13 << "13" << false << 2;
        QTest::newRow("14: halves, the key below the second") << 14 << "7x2" << true << 2;
        QTest::newRow("15: no page of stragglers") << 15 << "8 7" << true << 2;
        // 334 rows of key: more than the last page has room for, so it begins its own pages (150 a page).
        QTest::newRow("1000: every page but the last as full") << 1000 << "13x76 12" << false << 77 + 7;
    }
    void pagesFilledEvenly()
    {
        QFETCH(int, words);
        QFETCH(QString, perPage);
        QFETCH(bool, keySharesPage);
        QFETCH(int, pages);
        const SheetPlan plan(std::vector<int>(size_t(words), EntryHeight), PageHeight, PuzzleKey);
        QCOMPARE(pageCounts(plan), perPage);
        QCOMPARE(plan.keySharesPage(), keySharesPage);
        QCOMPARE(plan.pageCount(), pages);
        // Each entry below the one before it on its page, none past the page's foot.
        for (size_t i = 0; i < plan.entries().size(); ++i) {
            const PageFlow::Place &p = plan.entries()[i];
            QVERIFY(p.line + p.lines <= PageHeight);
            if (i > 0 && plan.entries()[i - 1].page == p.page)
                QCOMPARE(p.line, plan.entries()[i - 1].line + plan.entries()[i - 1].lines);
        }
        // The key begins below the last word or on the page after it, and ends on the last page.
        const int lastBodyPage = plan.bodyPages() - 1;
        QCOMPARE(plan.keyCell(0).page, keySharesPage ? lastBodyPage : lastBodyPage + 1);
        QCOMPARE(plan.keyCell(words - 1).page, pages - 1);
        if (keySharesPage) {
            const PageFlow::Place &last = plan.entries().back();
            QCOMPARE(plan.keyTop(), last.line + last.lines);
        }
    }

    // The key's numbers run down a column, then down the next, in the sheet's order; its columns are
    // as long as one another, but for the last.
    void keyInTheSheetsOrder_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<QStringList>("cells"); // page:column:row of each entry in turn
        QTest::newRow("shared, 7 in 3 columns of 3") << 7
            << QStringList{"0:0:0", "0:0:1", "0:0:2", "0:1:0", "0:1:1", "0:1:2", "0:2:0"};
        QTest::newRow("own pages: 150 a page") << 1000 << QStringList();
    }
    void keyInTheSheetsOrder()
    {
        QFETCH(int, words);
        QFETCH(QStringList, cells);
        const SheetPlan plan(std::vector<int>(size_t(words), EntryHeight), PageHeight, PuzzleKey);
        QStringList got;
        QSet<QString> seen;
        for (int i = 0; i < words; ++i) {
            const SheetPlan::KeyCell c = plan.keyCell(i);
            const QString cell = QStringLiteral("%1:%2:%3").arg(c.page).arg(c.column).arg(c.row);
            QVERIFY2(!seen.contains(cell), qPrintable(cell));
            seen.insert(cell);
            QVERIFY(c.column < PuzzleKey.columns);
            got << cell;
        }
        if (!cells.isEmpty())
            QCOMPARE(got, cells);
        else {
            QCOMPARE(plan.keyCell(149).page, plan.keyCell(0).page);
            QCOMPARE(plan.keyCell(150).page, plan.keyCell(0).page + 1);
            QCOMPARE(plan.keyCell(50).column, 1);
        }
    }

    // Entries of different heights: a page full before its share leaves the rest to the pages after,
    // and one taller than a page has a page of its own, cut at its foot.
    void unevenEntries()
    {
        std::vector<int> heights(20, 4);
        heights[3] = 20;
        const SheetPlan plan(heights, PageHeight, std::nullopt);
        QCOMPARE(plan.entries().size(), heights.size());
        QCOMPARE(plan.pageCount(), 2);
        QCOMPARE(pageCounts(plan), QStringLiteral("9 11"));
        const SheetPlan oneTooTall({4, 80, 4}, PageHeight, std::nullopt);
        QCOMPARE(pageCounts(oneTooTall), QStringLiteral("1x3"));
        QCOMPARE(oneTooTall.entries()[1].lines, PageHeight);
    }
};

QTEST_GUILESS_MAIN(SheetPlanTest)
#include "tst_sheet_plan.moc"
