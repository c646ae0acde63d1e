/*
 * Starts the program on a list, then has another window close that list and go on to an open-file
 * dialog that is cancelled. The main window's status label must be empty as soon as the command
 * returns. Each data row takes one way there: Open Source in the transfer window, or OK in the
 * create window.
 */
#include "editors/ui/CreateNewListWindow.h"
#include "editors/ui/WordTransferWindow.h"
#include "support/WindowFixture.h"

#include <QAbstractButton>
#include <QtTest>

namespace {
const WindowFixture::Words Fruit = {{"pear", "A sweet fruit."}, {"apple", "A crisp fruit."}, {"plum", "A purple fruit."}};
}

// A window that closes the current list shows it on the main window's status line at once, not at
// the main window's next activation.
class TestStatusLine : public QObject
{
    Q_OBJECT
private slots:
    void closingTheListEmptiesTheStatusLineAtOnce_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("transfer, Open Source cancelled") << "transfer";
        QTest::newRow("create new list cancelled") << "create";
    }
    void closingTheListEmptiesTheStatusLineAtOnce()
    {
        QFETCH(QString, command);
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit));
        QLabel *status = f.label(QStringLiteral("DatabaseLabel"));
        QVERIFY(!status->text().isEmpty());
        // The cancel is queued before the command, which asks for the file while it runs.
        f.scripted.cancelOpenFile();
        if (command == QLatin1String("transfer")) {
            f.program->wordTransfer().form().action(QStringLiteral("OpenSourceMenu"))->trigger();
        } else {
            const BuiltForm &form = f.program->createNewList().form();
            form.control<QAbstractButton>(QStringLiteral("CreateOption"), 0)->setChecked(true);
            form.control<QAbstractButton>(QStringLiteral("OKCommand"))->click();
        }
        // Read without waiting or letting events run: an update left to a later activation would
        // fail here.
        QCOMPARE(status->text(), QString());
    }
};

QTEST_MAIN(TestStatusLine)
#include "tst_status_line.moc"
