/*
 * Runs the program's windows through creating a list, from the welcome window and from the menu. A
 * modal window holds up the code that opened it, so each answerModal call is made before the click
 * that opens its window. The callback then acts while that window is up, and the named button
 * closes it; with an empty button name the callback triggers the Exit menu itself. Once all
 * windows are closed, the tests compare files, messages and the current list.
 */
#include "support/WindowFixture.h"
#include "editors/ui/CreateNewListWindow.h"
#include "editors/ui/WordTransferWindow.h"

#include <QtTest>

namespace {
const WindowFixture::Words Fruit = {{"pear", "A sweet fruit."}, {"apple", "A crisp fruit."}, {"plum", "A purple fruit."}};

// Sets the option without a mouse click. The window must contain a button with exactly this object
// name.
void choose(QWidget *window, const char *option)
{
    window->findChild<QAbstractButton *>(QLatin1String(option))->setChecked(true);
}
} // namespace

class TestCreateNewListWindow : public QObject
{
    Q_OBJECT
private slots:
    // Welcome, Create a New Word List and the editor, each modal over the one before, each closing in turn.
    void aFirstRunCreatesAListByTypingWords()
    {
        WindowFixture f;
        const QString fresh = f.path(QStringLiteral("ANIMALS.DAT"));
        f.scripted.answerOpenFile(fresh);
        QString editorLabel;
        QStringList typed;
        // The answers are nested in the order in which the windows open. Each inner one is
        // registered by the callback of the window before it, ahead of the button press that opens
        // the next.
        f.answerModal(QStringLiteral("Welcome"), QStringLiteral("Command1"), [&](QWidget *welcome) {
            choose(welcome, "Option3");
            f.answerModal(QStringLiteral("CreateNewList"), QStringLiteral("OKCommand"), [&](QWidget *) {
                f.answerModal(QStringLiteral("DatabaseEditor"), QString(), [&](QWidget *) {
                    editorLabel = f.control<QLabel>("Label4")->text();
                    // The words are entered against the alphabet: the editor lists heron first,
                    // while the file keeps otter as record 1 and heron as record 2.
                    for (const QString &word : {QStringLiteral("otter"), QStringLiteral("heron")}) {
                        f.clickButton("AddButton");
                        QTest::keyClicks(f.wordBox(), word);
                        f.typeInto(f.definitionBox(), QStringLiteral("An animal."));
                        f.clickButton("OKButton");
                    }
                    typed = f.items();
                    f.editorAction("ExitMenu")->trigger();
                });
            });
        });
        // Queued before start() because the game has drawn its word by the time start() returns.
        // The word expected below, heron, is the second record.
        f.queueRecord(2, 2);
        QVERIFY(f.start());

        QCOMPARE(editorLabel, fresh);
        QCOMPARE(typed, QStringList({"heron", "otter"}));
        QCOMPARE(f.program->lists().currentListPath(), fresh);
        QCOMPARE(readBytes(fresh), record("otter", "An animal.") + record("heron", "An animal."));
        QCOMPARE(f.program->lists().recordCount(), qint16(2));
        QCOMPARE(f.game().currentWord(), QStringLiteral("heron"));
        QCOMPARE(f.label(QStringLiteral("DatabaseLabel"))->text(), fresh);
        QVERIFY(f.program->welcome().isHidden());
        QVERIFY(f.program->createNewList().isHidden());
        QVERIFY(f.editor().isHidden());
        QCOMPARE(f.scripted.fileRequests().back().title, QStringLiteral("Enter a name for the new file"));
        QVERIFY(f.scripted.verifyNothingUnexpected());
        QVERIFY(f.scripted.messages().empty());
    }

    void cancellingTheCreateWindowLeavesNoList()
    {
        WindowFixture f;
        f.answerModal(QStringLiteral("Welcome"), QStringLiteral("Command1"), [&](QWidget *welcome) {
            choose(welcome, "Option3");
            f.answerModal(QStringLiteral("CreateNewList"), QStringLiteral("CancelCommand"));
        });
        // There is no list and so no game to wait for; the start counts as done once the welcome
        // window is gone and a game cannot be begun.
        QVERIFY(f.start([&] { return f.program->welcome().isHidden() && !f.action("BeginGameMenu")->isEnabled(); }));
        // Pending events get their turn first, so that a late message or game would still be seen
        // by the checks below.
        WindowFixture::settle();
        QVERIFY(f.program->lists().currentListPath().isEmpty());
        QVERIFY(!f.game().inProgress());
        QVERIFY(f.scripted.messages().empty());
    }

    // From the menu the window is modeless; the transfer window it opens is modal over it.
    void theMenuCreatesAListByTransferringWords()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit));
        const QString fresh = f.path(QStringLiteral("FRESH.DAT"));
        CreateNewListWindow &create = f.program->createNewList();
        WordTransferWindow &transfer = f.program->wordTransfer();
        f.action("CreateNewMenu")->trigger();
        // The window becomes active through the event loop, some time after trigger() returns.
        QVERIFY(QTest::qWaitFor([&] { return create.isActiveWindow(); }, 5000));
        QVERIFY(!create.isModal());

        f.scripted.answerOpenFile(fresh);
        QString destination;
        f.answerModal(QStringLiteral("CustomWordListEditor"), QString(), [&](QWidget *) {
            const auto rebuilt = [&] {
                return transfer.form().control<QLabel>(QStringLiteral("DestinationName"))->text() == fresh;
            };
            // The destination is noted only after the label shows the new path, so an empty value
            // later means that the transfer window never showed it.
            if (!QTest::qWaitFor(rebuilt, 5000))
                return;
            destination = fresh;
            auto *source = transfer.form().control<SimpleComboBox>(QStringLiteral("DatabaseListBox"));
            // The row comes from the source list's own search, so the test does not depend on
            // where the sorting puts plum.
            source->setCurrentRow(transfer.transfer().source().FindWordInList(QStringLiteral("plum")));
            f.click(transfer.form().widget(QStringLiteral("AddButton")));
            transfer.form().action(QStringLiteral("ExitMenu"))->trigger();
        });
        choose(&create, "CreateOption_1");
        f.click(create.form().widget(QStringLiteral("OKCommand")));

        QCOMPARE(destination, fresh);
        QCOMPARE(readBytes(fresh), record("plum", "A purple fruit."));
        QVERIFY(create.isHidden());
        QVERIFY(transfer.isHidden());
        // One word is not enough to play: the list before stays the current one.
        QCOMPARE(f.program->lists().currentListPath(), f.path(QStringLiteral("LIST.DAT")));
        // The game comes back through the event loop after the windows close, so it is waited for
        // and not read at once.
        QVERIFY(QTest::qWaitFor([&] { return f.game().inProgress(); }, 5000));
        QVERIFY(f.scripted.verifyNothingUnexpected());
    }

    // The window says what the rules tell, in its own message box and at the point it happened:
    // before the editor opens on the list that already exists.
    void anExistingNameIsToldBeforeTheEditorOpens()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit));
        const QString existing = f.path(QStringLiteral("OTHER.DAT"));
        writeBytes(existing, records({"ant", "bee"}));
        CreateNewListWindow &create = f.program->createNewList();
        f.action("CreateNewMenu")->trigger();
        QVERIFY(QTest::qWaitFor([&] { return create.isActiveWindow(); }, 5000));

        f.scripted.answerOpenFile(existing);
        QStringList toldBeforeEditor;
        QStringList shown;
        f.answerModal(QStringLiteral("DatabaseEditor"), QString(), [&](QWidget *) {
            // Taken while the editor is open: a look at the messages afterwards could not tell
            // whether the text came before the editor or after it.
            toldBeforeEditor = f.scripted.messageTexts();
            shown = f.items();
            f.editorAction("ExitMenu")->trigger();
        });
        f.click(create.form().widget(QStringLiteral("OKCommand")));

        const QStringList told{existing + QStringLiteral(" already exists. Opening existing file.")};
        QCOMPARE(toldBeforeEditor, told);
        // The same single message after the editor has closed shows that nothing was added on
        // leaving.
        QCOMPARE(f.scripted.messageTexts(), told);
        QCOMPARE(f.scripted.messages().front().title, QStringLiteral("Wendle Hangman"));
        QCOMPARE(shown, QStringList({"ant", "bee"}));
        QCOMPARE(f.program->lists().currentListPath(), existing);
    }
};

QTEST_MAIN(TestCreateNewListWindow)
#include "tst_create_new_list_window.moc"
