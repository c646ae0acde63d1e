/*
 * Drives the program's windows through five list commands and checks that none of them leaves a
 * game in progress. Each row starts the program with a three-word list, queues a cancelled file
 * dialog where the command asks for a file, triggers the menu action or button, and then reads the
 * game's state. Since the dialogs are cancelled, no row relies on a newly chosen list to end the
 * game.
 */
#include "editors/ui/CreateNewListWindow.h"
#include "editors/ui/DatabaseEditorWindow.h"
#include "editors/ui/WordTransferWindow.h"
#include "support/WindowFixture.h"

#include <QAbstractButton>
#include <QtTest>

namespace {
const WindowFixture::Words Fruit = {{"pear", "A sweet fruit."}, {"apple", "A crisp fruit."}, {"plum", "A purple fruit."}};
}

// The windows that close, replace or reload the current list end the game drawn from it themselves:
// loading a list does not reach the game.
class TestBoardResets : public QObject
{
    Q_OBJECT
private slots:
    void eachListCommandEndsTheGame_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("editor, Open") << "editor open";
        QTest::newRow("editor, Exit") << "editor exit";
        QTest::newRow("transfer, Open Source") << "transfer open";
        QTest::newRow("transfer, Exit") << "transfer exit";
        QTest::newRow("create new list, entering words") << "create";
    }
    void eachListCommandEndsTheGame()
    {
        QFETCH(QString, command);
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit));
        Program &program = *f.program;
        // The cancel is queued before trigger() because the handler asks for its file while
        // trigger() is still running.
        if (command == QLatin1String("editor open")) {
            f.scripted.cancelOpenFile();
            program.databaseEditor().form().action(QStringLiteral("OpenMenu"))->trigger();
        } else if (command == QLatin1String("editor exit")) {
            program.databaseEditor().form().action(QStringLiteral("ExitMenu"))->trigger();
        } else if (command == QLatin1String("transfer open")) {
            f.scripted.cancelOpenFile();
            program.wordTransfer().form().action(QStringLiteral("OpenSourceMenu"))->trigger();
        } else if (command == QLatin1String("transfer exit")) {
            program.wordTransfer().form().action(QStringLiteral("ExitMenu"))->trigger();
        } else {
            const BuiltForm &form = program.createNewList().form();
            form.control<QAbstractButton>(QStringLiteral("CreateOption"), 0)->setChecked(true);
            f.scripted.cancelOpenFile();
            form.control<QAbstractButton>(QStringLiteral("OKCommand"))->click();
        }
        QVERIFY(!f.game().inProgress());
        // A queued cancel that was never used would mean that the command did not get as far as
        // its file dialog. The two Exit rows queue nothing, so this holds for them at once.
        QVERIFY(f.scripted.allAnswersUsed());
        QVERIFY(f.scripted.messages().empty());
    }
};

QTEST_MAIN(TestBoardResets)
#include "tst_board_resets.moc"
