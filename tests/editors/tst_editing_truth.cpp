#include "EditorFixture.h"
#include "RecordingTransferView.h"
#include "editors/CreateNewList.h"

#include <QtTest>

namespace {

// The editor, the transfer and Create a New Word List on one list state, over recorded windows. The
// editor's boxes start with stale text, so a test sees what a load clears.
struct Editing : EditorFixture, CreateNewListView
{
    RecordingTransferView transferView;
    WordTransfer transfer{lists, scripted.platform(), transferView};
    CreateNewList create{lists, scripted.platform(), *this};
    QStringList windows;

    Editing()
    {
        word = QStringLiteral("stale");
        definition = QStringLiteral("stale text");
        path = QStringLiteral("?");
        transferView.transfer = &transfer;
        transferView.errors = &errors;
    }
    void tell(const Notices &notices) override { EditorFixture::tell(notices); }
    void type(const QString &text)
    {
        search = text;
        editor.searchTextEdited();
    }

    void hideWindow() override
    {
        EditorFixture::hideWindow();
        windows << QStringLiteral("hide");
    }

    // CreateNewListView
    void showEditorListPath(const QString &shown) override { path = shown; }
    void showEditorModal() override { windows << QStringLiteral("editor"); }
    void showTransferModal() override { windows << QStringLiteral("transfer"); }
};

const QStringList Animals = {"owl", "Bee", "kite", "zebra"};

} // namespace

class TestEditingTruth : public QObject
{
    Q_OBJECT
private slots:
    // Typing selects what the search finds, so what Edit or Delete acts on is the entry shown.
    void typingSelectsTheEntryTheSearchFinds()
    {
        Editing f;
        f.open(records(Animals));
        f.type(QStringLiteral("KITE "));
        QCOMPARE(f.selectedText(), QStringLiteral("kite"));
        QCOMPARE(f.word, QStringLiteral("kite"));
        f.type(QStringLiteral("ki"));
        QCOMPARE(f.selectedRow(), -1);
        f.editor.DeleteButton_Click(); // nothing named, nothing selected: a beep, nothing deleted
        QCOMPARE(f.scripted.beeps(), 1);
        QCOMPARE(readBytes(f.listPath()), records(Animals));
    }

    // A record that cannot be read leaves no text of another behind, and nothing is written from it.
    void aFailedReadClearsTheBoxesAndDisarmsEditAndDelete()
    {
        Editing f;
        f.open(records(Animals));
        QCOMPARE(f.word, QStringLiteral("Bee"));
        QVERIFY(QFile::resize(f.listPath(), 0)); // behind the editor's back
        f.scripted.answerYesNo(false); // the report asks whether to reload: not now
        f.selectRow(1); // kite
        QCOMPARE(f.word, QString());
        QCOMPARE(f.definition, QString());
        QCOMPARE(f.editor.shownRecord(), qint16(0));
        QVERIFY(f.scripted.messageTexts().isEmpty());
        QCOMPARE(f.scripted.questions().size(), 1);
        QVERIFY(f.scripted.questions().first().contains(f.listPath()));

        f.search.clear();
        f.editor.EditButton_Click();
        QVERIFY(!f.editor.editing());
        f.editor.DeleteButton_Click();
        QCOMPARE(f.scripted.beeps(), 2);
        QCOMPARE(QFileInfo(f.listPath()).size(), qint64(0));
    }

    // Replaced behind the editor: the first change is refused and reported, and a reload is offered.
    void aReplacedListIsReportedAndCanBeReloaded_data()
    {
        QTest::addColumn<bool>("reload");
        QTest::newRow("reloaded") << true;
        QTest::newRow("kept as shown") << false;
    }
    void aReplacedListIsReportedAndCanBeReloaded()
    {
        QFETCH(bool, reload);
        Editing f;
        f.open(records(Animals));
        const QString copied = f.dir.filePath(QStringLiteral("USB.DAT"));
        writeBytes(copied, records({"apple", "pear"}));
        QVERIFY(::rename(QFile::encodeName(copied).constData(), QFile::encodeName(f.listPath()).constData()) == 0);

        f.scripted.answerYesNo(reload);
        f.editor.AddButton_Click();
        QVERIFY(f.scripted.messageTexts().isEmpty());
        QCOMPARE(f.scripted.questions().size(), 1);
        const QString asked = f.scripted.questions().first();
        QVERIFY2(asked.contains(f.listPath()) && asked.contains(QStringLiteral("has changed"))
                     && asked.contains(QStringLiteral("Load the word list again")),
                 qPrintable(asked));
        QVERIFY(!f.editor.editing());
        QCOMPARE(readBytes(f.listPath()), records({"apple", "pear"}));
        QCOMPARE(f.lists.index().count(), reload ? 2 : 4);

        // Exit compacts only what this window shows: a replacement it did not reload is left alone.
        f.scripted.clearMessages();
        f.editor.ExitMenu_Click();
        QCOMPARE(readBytes(f.listPath()), records({"apple", "pear"}));
        QCOMPARE(f.scripted.messageTexts().size(), reload ? 0 : 1);
        QVERIFY(f.scripted.verifyNothingUnexpected());
    }

    // Deleted behind the editor: reported at once, and Exit makes no empty list in its place.
    void aDeletedListIsNotRecreatedAtExit()
    {
        Editing f;
        f.open(records(Animals));
        QVERIFY(QFile::remove(f.listPath()));
        f.editor.AddButton_Click();
        QCOMPARE(f.scripted.messageTexts().size(), 1);
        QVERIFY(f.scripted.messageTexts().first().contains(QStringLiteral("is gone")));
        QVERIFY(!f.editor.editing());
        f.editor.ExitMenu_Click();
        QVERIFY(!QFile::exists(f.listPath()));
        QVERIFY(f.lists.currentListPath().isEmpty());
        QCOMPARE(f.path, QString());
        QVERIFY(f.scripted.verifyNothingUnexpected());
    }

    // The transfer's Open Source, cancelled, closes the list the editor shows: the editor says so.
    void anEditorWithoutAListSaysSo()
    {
        Editing f;
        f.open(records(Animals));
        f.scripted.cancelOpenFile();
        f.transfer.OpenSourceMenu_Click();
        QCOMPARE(f.path, QString()); // the status line at once
        QCOMPARE(f.word, QString());
        f.editor.AddButton_Click();
        QCOMPARE(f.scripted.messageTexts(), QStringList({DatabaseEditor::NoListText}));
    }

    // Every append takes back what a failed write left: no fragment passes for a word later.
    void aFailedAppendLeavesNoFragment_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("editor OK") << "editor";
        QTest::newRow("transfer Add") << "add";
        QTest::newRow("Word Not Found OK, both lists") << "new";
    }
    void aFailedAppendLeavesNoFragment()
    {
        QFETCH(QString, command);
        Editing f;
        const QString dest = f.dir.filePath(QStringLiteral("DEST.DAT"));
        writeBytes(dest, records({"cat"}));
        f.fileSystem.fault = FaultyFileSystem::Fault::WriteList;
        f.fileSystem.failAfterBytes = 106;
        f.open(records(Animals));
        if (command == QLatin1String("editor")) {
            f.editor.AddButton_Click();
            f.word = QStringLiteral("newt");
            f.editor.OKButton_Click();
            QVERIFY(f.editor.editing()); // the typed word stays, to try again
        } else {
            f.lists.nameList(ListRole::Destination, dest);
            f.transfer.activate();
            if (command == QLatin1String("add")) {
                f.transferView.clickSource(0);
                f.transfer.AddButton_Click();
            } else {
                f.transfer.addNewWord(QStringLiteral("newt"), QStringLiteral("a small one"), true, true);
            }
        }
        QVERIFY(!f.scripted.messageTexts().isEmpty());
        QCOMPARE(readBytes(f.listPath()), records(Animals));
        QCOMPARE(readBytes(dest), records({"cat"}));
    }

    // A name that cannot be opened stops Create a New Word List after one report; a new list shows empty boxes.
    void aNewListStartsEmpty()
    {
        Editing f;
        f.open(records(Animals));
        QCOMPARE(f.word, QStringLiteral("Bee"));
        f.scripted.answerOpenFile(f.dir.filePath(QStringLiteral("NEW.DAT")));
        f.create.OKCommand_Click(CreateNewList::Way::EnteringWords);
        QCOMPARE(f.windows, QStringList({"editor", "hide"}));
        QCOMPARE(f.word, QString());
        QCOMPARE(f.definition, QString());
        QCOMPARE(f.lists.index().count(), 0);
        QVERIFY(f.scripted.messageTexts().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEditingTruth)
#include "tst_editing_truth.moc"
