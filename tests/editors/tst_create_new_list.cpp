/*
 * Exercises OKCommand_Click against real files in a temporary folder, with scripted dialogs and a
 * view that records calls. Before each test function, and each data row, init() rebuilds the list
 * state with CURRENT.DAT loaded. A test then queues the reply to the file dialog, clicks OK with
 * one of the two ways, and compares the messages, the order of the view calls, the open files and
 * the paths. The ways differ in what they do first: entering words closes the current list before
 * the dialog, transferring keeps it open as the source.
 */
#include "editors/CreateNewList.h"
#include "support/ListFixture.h"
#include "support/RecordingListView.h"
#include "support/ScriptedPlatform.h"
#include "base/ErrorReporter.h"
#include "wordlist/ListState.h"

#include <QtTest>

namespace {
// The window and the loads it runs, in one record of calls.
class RecordingView : public CreateNewListView, public RecordingListView
{
public:
    // These entries go into the same list of calls as those of the list view, so one comparison
    // checks the order of both.
    void showEditorListPath(const QString &path) override { calls << QStringLiteral("label ") + path; }
    void showEditorModal() override { calls << QStringLiteral("editor"); }
    void showTransferModal() override { calls << QStringLiteral("transfer"); }
    void hideWindow() override { calls << QStringLiteral("hide"); }
    // Keeps the notices for the tests to inspect and passes them on to the reporter, through which
    // they reach the platform as message texts. With a null reporter they are only kept.
    void tell(const Notices &notices) override
    {
        append(told, notices);
        if (errors)
            errors->tell(notices);
    }
    Notices told;
    ErrorReporter *errors = nullptr;
};

// EmptyName accepts the dialog with no text, which is told as a message; Cancel dismisses it,
// which is silent.
enum class Answer { NewName, ExistingName, EmptyName, Cancel };
} // namespace

// The data tables carry both enums as columns, which needs them registered as metatypes, and the
// macro has to be used outside any namespace.
Q_DECLARE_METATYPE(CreateNewList::Way)
Q_DECLARE_METATYPE(Answer)

class TestCreateNewList : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;
    ScriptedPlatform platform;
    FileSystem fileSystem;
    ErrorReporter errors{platform};
    std::unique_ptr<ListState> lists;
    RecordingView view;
    // Declared last, so it is destroyed before the lists, platform and view it was built with.
    std::unique_ptr<CreateNewList> create;

    QString path(const QString &name) const { return dir.filePath(name); }

    void answer(Answer a)
    {
        switch (a) {
        case Answer::NewName: platform.answerOpenFile(path(QStringLiteral("NEW.DAT"))); break;
        case Answer::ExistingName: platform.answerOpenFile(path(QStringLiteral("OLD.DAT"))); break;
        case Answer::EmptyName: platform.answerOpenFile(QString()); break;
        case Answer::Cancel: platform.cancelOpenFile(); break;
        }
    }

private slots:
    void init()
    {
        // The folder lives as long as the test object, so a NEW.DAT made by an earlier test would
        // turn a new name into an existing one.
        QFile::remove(path(QStringLiteral("NEW.DAT")));
        writeBytes(path(QStringLiteral("CURRENT.DAT")), records({"apple", "pear", "plum"}));
        writeBytes(path(QStringLiteral("OLD.DAT")), records({"kiwi", "lime"}));
        platform.clearMessages();
        lists = std::make_unique<ListState>(fileSystem);
        lists->nameList(ListRole::Current, path(QStringLiteral("CURRENT.DAT")));
        errors.tell(lists->LoadWordList());
        // The view is attached after the load and its record is cleared after that, so the calls a
        // test compares come from its own click.
        lists->setView(&view);
        view.calls.clear();
        view.told.clear();
        create = std::make_unique<CreateNewList>(*lists, platform.platform(), view);
        view.errors = &errors;
        // The reset goes into the view's record as "ResetBoard", which fixes its place among the
        // window calls.
        create->setResetBoard([this] { view.recordReset(); });
    }

    // What the user sees on each path: messages, the window that opens, and whether this one hides.
    void eachWayAndAnswer_data()
    {
        QTest::addColumn<CreateNewList::Way>("way");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("messages"); // %1 stands for the chosen path
        QTest::addColumn<QStringList>("calls");

        const auto entering = CreateNewList::Way::EnteringWords;
        const auto transferring = CreateNewList::Way::TransferringWords;
        const QString exists = QStringLiteral("%1 already exists. Opening existing file.");
        const QStringList none;
        // Entering words closes the current list first: the editor's boxes and the status line empty at once.
        const QStringList closed{"clearEditorBoxes", "path ", "ResetBoard"};
        // In closed, the entry "path " has nothing after its space because the path shown is
        // empty. A new file has no words to load, so the editor follows directly after the label.
        QTest::newRow("entering, new name")
            << entering << Answer::NewName << none << closed + QStringList{"label %1", "editor", "hide"};
        // "ResetBoard" occurs twice here: once when the current list is closed, and once more
        // after the label, when the existing list is opened.
        QTest::newRow("entering, existing name")
            << entering << Answer::ExistingName << QStringList{exists}
            << closed + QStringList{"label %1", "ResetBoard", "clearEditorBoxes", "selectFirstIndexEntry",
                                    "restart 1", "path %1", "editor", "hide"}; // the list loads before the editor shows
        // The dialog comes after the close, so an empty name still leaves the closed entries
        // behind. There is no "hide": the window remains for another try.
        QTest::newRow("entering, empty name")
            << entering << Answer::EmptyName << QStringList{CreateNewList::EmptyNameText} << closed;
        QTest::newRow("entering, cancelled") << entering << Answer::Cancel << none << closed;
        // No editor boxes are cleared and no label is set, because the current list stays open
        // while the transfer window gets the new one.
        QTest::newRow("transferring, new name")
            << transferring << Answer::NewName << none << QStringList{"ResetBoard", "transfer", "hide"};
        QTest::newRow("transferring, existing name")
            << transferring << Answer::ExistingName << QStringList{exists}
            << QStringList{"ResetBoard", "transfer", "hide"};
        QTest::newRow("transferring, empty name")
            << transferring << Answer::EmptyName << QStringList{CreateNewList::EmptyNameText} << QStringList{"ResetBoard"};
        QTest::newRow("transferring, cancelled") << transferring << Answer::Cancel << none << QStringList{"ResetBoard"};
    }

    void eachWayAndAnswer()
    {
        QFETCH(CreateNewList::Way, way);
        QFETCH(Answer, answer);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, calls);
        // The fetched variable hides the method of the same name, hence this->.
        this->answer(answer);
        // Rows with an empty name or a cancel also get NEW.DAT here, but their expected texts
        // contain no %1 to replace.
        const QString chosen = answer == Answer::ExistingName ? path(QStringLiteral("OLD.DAT")) : path(QStringLiteral("NEW.DAT"));

        create->OKCommand_Click(way);

        QCOMPARE(platform.messageTexts(), messages.replaceInStrings(QStringLiteral("%1"), chosen));
        QCOMPARE(view.calls, calls.replaceInStrings(QStringLiteral("%1"), chosen));
        QCOMPARE(platform.fileRequests().back().title, CreateNewList::DialogTitle);
        QCOMPARE(platform.fileRequests().back().filter, WordListFilter);
        QVERIFY(platform.verifyNothingUnexpected());
    }

    void enteringWordsOnANewNameCreatesAnEmptyList()
    {
        const QString fresh = path(QStringLiteral("NEW.DAT"));
        // Three, from loading CURRENT.DAT. After the click the index is empty while this count is
        // still three.
        const qint16 countBefore = lists->recordCount();
        answer(Answer::NewName);
        create->OKCommand_Click(CreateNewList::Way::EnteringWords);

        QCOMPARE(lists->currentListPath(), fresh);
        QVERIFY(QFileInfo::exists(fresh));
        QCOMPARE(QFileInfo(fresh).size(), 0);
        QVERIFY(lists->currentList());
        QCOMPARE(lists->currentList()->path(), fresh);
        QCOMPARE(lists->files().openCount(), 1); // the previous list was closed
        QCOMPARE(lists->index().count(), 0);
        QCOMPARE(lists->recordCount(), countBefore); // no load runs before the editor is left
    }

    void enteringWordsOnAnExistingNameOpensIt()
    {
        answer(Answer::ExistingName);
        create->OKCommand_Click(CreateNewList::Way::EnteringWords);

        QCOMPARE(lists->currentListPath(), path(QStringLiteral("OLD.DAT")));
        QCOMPARE(lists->index().count(), 2);
        // The index is in alphabetical order, so "kiwi" comes before "lime". The byte comparison
        // below shows that opening an existing name neither truncates nor rewrites it.
        QCOMPARE(lists->index().at(0).text, QStringLiteral("kiwi"));
        QCOMPARE(lists->files().openCount(), 1);
        QCOMPARE(readBytes(path(QStringLiteral("OLD.DAT"))), records({"kiwi", "lime"}));
    }

    void enteringWordsClosesTheCurrentListEvenWhenCancelled()
    {
        // The current list is closed before the dialog is shown, so cancelling does not bring it
        // back.
        answer(Answer::Cancel);
        create->OKCommand_Click(CreateNewList::Way::EnteringWords);
        QVERIFY(lists->currentListPath().isEmpty());
        QVERIFY(!lists->currentList());
        QCOMPARE(lists->files().openCount(), 0);
    }

    void transferringKeepsTheCurrentListAsSource()
    {
        const QString fresh = path(QStringLiteral("NEW.DAT"));
        answer(Answer::NewName);
        create->OKCommand_Click(CreateNewList::Way::TransferringWords);

        QCOMPARE(lists->currentListPath(), path(QStringLiteral("CURRENT.DAT")));
        QVERIFY(lists->currentList());
        QCOMPARE(lists->destinationPath(), fresh);
        QVERIFY(lists->destinationList());
        QCOMPARE(lists->destinationList()->path(), fresh);
        // Source and destination are separate open lists, so words can be read from one and
        // written to the other.
        QVERIFY(lists->destinationList() != lists->currentList());
        QCOMPARE(QFileInfo(fresh).size(), 0);
    }

    void aSecondTransferReplacesTheDestination()
    {
        answer(Answer::ExistingName);
        create->OKCommand_Click(CreateNewList::Way::TransferringWords);
        answer(Answer::NewName);
        create->OKCommand_Click(CreateNewList::Way::TransferringWords);
        QCOMPARE(lists->destinationPath(), path(QStringLiteral("NEW.DAT")));
        // A count of three would mean that OLD.DAT, the first destination, was still open.
        QCOMPARE(lists->files().openCount(), 2); // the current list and one destination
    }

    void anEmptyNameOnTheTransferPathLeavesNoDestination()
    {
        // The first click leaves OLD.DAT as destination; the second has to drop it even though no
        // new name takes its place. The one file left open is the current list.
        answer(Answer::ExistingName);
        create->OKCommand_Click(CreateNewList::Way::TransferringWords);
        answer(Answer::EmptyName);
        create->OKCommand_Click(CreateNewList::Way::TransferringWords);
        QVERIFY(lists->destinationPath().isEmpty());
        QVERIFY(!lists->destinationList());
        QCOMPARE(lists->files().openCount(), 1);
    }

    // A name that cannot become a list is told once; the window stays open for another name.
    void aNameThatCannotBeCreatedIsReported_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("entering words") << int(CreateNewList::Way::EnteringWords);
        QTest::newRow("transferring words") << int(CreateNewList::Way::TransferringWords);
    }
    void aNameThatCannotBeCreatedIsReported()
    {
        QFETCH(int, way);
        // Creating the file fails because its folder does not exist, and the folder must not be
        // made along the way.
        platform.answerOpenFile(path(QStringLiteral("missing-folder/NEW.DAT")));
        create->OKCommand_Click(CreateNewList::Way(way));
        // One notice in the view and one message on the platform: the failure is not told twice on
        // its way through the reporter.
        QCOMPARE(view.told.size(), size_t(1));
        QCOMPARE(view.told.front().label, QStringLiteral("CreateNewList - OKCommand_Click"));
        QVERIFY(view.told.front().failure.description.contains(QStringLiteral("missing-folder/NEW.DAT")));
        QCOMPARE(platform.messageTexts().size(), 1);
        QVERIFY(platform.messageTexts().first().contains(QStringLiteral("CreateNewList - OKCommand_Click")));
        QVERIFY(platform.messageTexts().first().contains(QStringLiteral("missing-folder/NEW.DAT")));
        QVERIFY(!view.calls.contains(QStringLiteral("editor")));
        QVERIFY(!view.calls.contains(QStringLiteral("transfer")));
        QVERIFY(!view.calls.contains(QStringLiteral("hide")));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("missing-folder"))));
        // Entering words has already closed the current list when the creation fails; transferring
        // still has it, so only the first way must end with an empty path.
        QVERIFY(lists->currentListPath().isEmpty() || way == int(CreateNewList::Way::TransferringWords));
        QVERIFY(lists->destinationPath().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCreateNewList)
#include "tst_create_new_list.moc"
