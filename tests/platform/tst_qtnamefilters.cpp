/*
 * Checks how toQtNameFilters() turns a string of description|pattern pairs into a list with one Qt
 * name filter per pair, running convertsPairs() once for each row of convertsPairs_data().
 */
#include "platform/FileDialogService.h"

#include <QtTest>

class TestQtNameFilters : public QObject
{
    Q_OBJECT

private slots:
    void convertsPairs_data();
    void convertsPairs();
};

void TestQtNameFilters::convertsPairs_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("word lists") << WordListFilter << QStringList{"Data Files (*.DAT)", "All Files (*.*)"};
    // Semicolons part the patterns in the input, spaces in Qt's form, and the description's own
    // parentheses are replaced.
    QTest::newRow("pattern list") << "Text Files (*.txt;*.asc)|*.txt;*.asc" << QStringList{"Text Files (*.txt *.asc)"};
    QTest::newRow("no parentheses") << "Word lists|*.DAT" << QStringList{"Word lists (*.DAT)"};
    // Qt reads the patterns from the parentheses, so they must be the pair's patterns.
    QTest::newRow("other parentheses") << "Lists (old)|*.DAT" << QStringList{"Lists (*.DAT)"};
    QTest::newRow("spaces around") << " Data Files | *.DAT " << QStringList{"Data Files (*.DAT)"};
    // A last description without a pattern is dropped; the pairs before it stay.
    QTest::newRow("description without pattern") << "Data|*.DAT|Other" << QStringList{"Data (*.DAT)"};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestQtNameFilters::convertsPairs()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(toQtNameFilters(filter), expected);
}

QTEST_GUILESS_MAIN(TestQtNameFilters)
#include "tst_qtnamefilters.moc"
