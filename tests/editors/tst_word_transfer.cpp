#include "FailingRecordsFileSystem.h"
#include "RecordingTransferView.h"
#include "support/ListFixture.h"
#include "support/ScriptedPlatform.h"
#include "wordlist/Hangman1.h"

#include <QtTest>

namespace {
class BoardView : public WordListView
{
public:
    int resets = 0;
    void ResetBoard() override { ++resets; }
    void clearEditorBoxes() override {}
    void selectFirstIndexEntry() override {}
    void setRestartGameEnabled(bool) override {}
    void showListPath(const QString &) override {}
};

QStringList words(const WordIndex &index)
{
    QStringList shown;
    for (const auto &item : index.items())
        shown << QStringLiteral("%1#%2").arg(item.text).arg(item.recordNumber);
    return shown;
}

QString reportLabel(const QString &report)
{
    const int from = report.indexOf(QStringLiteral("Module: "));
    return from < 0 ? QString() : report.mid(from + 8, report.indexOf(QChar(13), from) - from - 8);
}
} // namespace

class TestWordTransfer : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir *dir = nullptr;
    QString previousDir;
    ScriptedPlatform *platform = nullptr;
    ErrorReporter *errors = nullptr;
    FailingRecordsFileSystem *fs = nullptr;
    Hangman1 *lists = nullptr;
    BoardView *board = nullptr;
    RecordingTransferView *view = nullptr;
    WordTransfer *transfer = nullptr;

    QString path(const QString &name) const { return dir->filePath(name); }
    QString sourcePath() const { return path(QStringLiteral("SOURCE.DAT")); }
    QString destPath() const { return path(QStringLiteral("DEST.DAT")); }

    // The current list and the destination named, the window activated.
    void openBoth(const QByteArray &source, const QByteArray &dest)
    {
        writeBytes(sourcePath(), source);
        writeBytes(destPath(), dest);
        lists->DatabaseFile = sourcePath();
        lists->DestFile = destPath();
        transfer->activate();
    }
    int sourceRowOf(const QString &word) const { return transfer->source().FindWordInList(word); }
    int destRowOf(const QString &word) const { return transfer->destination().FindWordInList(word); }
    QStringList reportLabels() const
    {
        QStringList labels;
        for (const QString &text : platform->messageTexts())
            labels << reportLabel(text);
        return labels;
    }

private slots:
    void init()
    {
        dir = new QTemporaryDir;
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir->path()); // the destination's backup lies in the working directory
        platform = new ScriptedPlatform;
        errors = new ErrorReporter(*platform);
        fs = new FailingRecordsFileSystem;
        lists = new Hangman1(*fs, *errors, *platform);
        board = new BoardView;
        lists->setView(board);
        view = new RecordingTransferView;
        transfer = new WordTransfer(*lists, platform->platform(), *errors, *view);
        view->transfer = transfer;
    }
    void cleanup()
    {
        QVERIFY(platform->verifyNothingUnexpected());
        QVERIFY(platform->allAnswersUsed());
        QDir::setCurrent(previousDir);
        delete transfer;
        delete view;
        delete lists;
        delete board;
        delete fs;
        delete errors;
        delete platform;
        delete dir;
    }

    void activationRebuildsBothListsWithButtonsOff()
    {
        openBoth(records({"pear", "apple"}) + deletedRecord("gone"), records({"fig"}));
        QCOMPARE(words(transfer->source()), QStringList({"apple#2", "pear#1"}));
        QCOMPARE(words(transfer->destination()), QStringList({"fig#1"}));
        QCOMPARE(words(lists->index()), QStringList({"apple#2", "pear#1"})); // the source load reloads the current list
        QCOMPARE(view->sourceName, sourcePath());
        QCOMPARE(view->destinationName, destPath());
        QVERIFY(!view->addEnabled);
        QVERIFY(!view->deleteEnabled);
        QVERIFY(lists->ListFileNumber != lists->DestFileNumber);

        view->clickSource(0);
        QVERIFY(view->addEnabled && !view->deleteEnabled);
        view->clickDestination(0);
        QVERIFY(!view->addEnabled && view->deleteEnabled);
        QCOMPARE(view->source, -1); // one selected list at a time
        view->clickSource(1);
        QCOMPARE(view->destination, -1);
    }

    void theDestinationAsCurrentListEmptiesTheSource()
    {
        writeBytes(destPath(), records({"fig", "kiwi"}));
        lists->DatabaseFile = destPath();
        lists->LoadWordList();
        lists->DestFile = destPath();
        transfer->activate();
        QCOMPARE(lists->DatabaseFile, QString());
        QCOMPARE(lists->ListFileNumber, FileTable::Handle(0)); // the file is open as the destination only
        QCOMPARE(lists->files().openCount(), 1);
        QCOMPARE(words(transfer->source()), QStringList());
        QCOMPARE(words(transfer->destination()), QStringList({"fig#1", "kiwi#2"}));
        QCOMPARE(view->sourceName, QString());
    }

    void addCopiesTheWholeRecordUnchanged()
    {
        // Bytes no text box would write: a word with no padding, a definition with a 0xE9 and a NUL, a live
        // flag of 1.
        QByteArray odd = QByteArray("abcdefghijk") + QByteArray("caf\xe9 au lait", 12) + QByteArray(1, '\0')
                         + QByteArray(107, 'x');
        odd += QByteArray("\x01\x00", 2);
        QCOMPARE(odd.size(), 133);
        const QByteArray destBefore = record("fig", "A soft fruit.");
        openBoth(record("pear") + odd, destBefore);

        view->clickSource(sourceRowOf(QStringLiteral("abcdefghijk")));
        transfer->AddButton_Click();
        QCOMPARE(readBytes(destPath()), destBefore + odd);
        QCOMPARE(words(transfer->destination()), QStringList({"abcdefghijk#2", "fig#1"}));
        QCOMPARE(view->source, -1);
        QCOMPARE(view->destination, -1);
        QVERIFY(!view->addEnabled && !view->deleteEnabled);

        // The destination is not searched: a second copy is a second record.
        view->clickSource(sourceRowOf(QStringLiteral("abcdefghijk")));
        transfer->AddButton_Click();
        QCOMPARE(readBytes(destPath()), destBefore + odd + odd);
        QCOMPARE(words(transfer->destination()), QStringList({"abcdefghijk#2", "abcdefghijk#3", "fig#1"}));
        QCOMPARE(readBytes(sourcePath()), record("pear") + odd);
        QVERIFY(platform->messages().empty());
    }

    void deleteMarksTheRecordAndLeavesNothingSelected()
    {
        const QByteArray dest = records({"apple", "fig", "kiwi"});
        openBoth(records({"pear"}), dest);
        view->clickDestination(destRowOf(QStringLiteral("apple")));
        transfer->DeleteButton_Click();
        QCOMPARE(words(transfer->destination()), QStringList({"fig#2", "kiwi#3"}));
        QCOMPARE(view->destination, -1);
        QCOMPARE(view->source, -1);
        QVERIFY(!view->addEnabled && !view->deleteEnabled);
        // The record keeps its bytes but the flag until Exit compacts the list.
        QByteArray expected = dest;
        expected[131] = '\xff';
        expected[132] = '\xff';
        QCOMPARE(readBytes(destPath()), expected);

        transfer->DeleteButton_Click(); // nothing selected
        QCOMPARE(platform->beeps(), 1);
        QCOMPARE(readBytes(destPath()), expected);
    }

    void addRefusesWithoutBothLists_data()
    {
        QTest::addColumn<bool>("source");
        QTest::addColumn<bool>("destination");
        QTest::addColumn<QString>("message");
        QTest::newRow("neither") << false << false << WordTransfer::NoDestinationText;
        QTest::newRow("no destination") << true << false << WordTransfer::NoDestinationText;
        QTest::newRow("no source") << false << true << WordTransfer::NoSourceText;
    }
    void addRefusesWithoutBothLists()
    {
        QFETCH(bool, source);
        QFETCH(bool, destination);
        QFETCH(QString, message);
        writeBytes(sourcePath(), records({"pear"}));
        writeBytes(destPath(), QByteArray());
        lists->DatabaseFile = source ? sourcePath() : QString();
        lists->DestFile = destination ? destPath() : QString();
        transfer->activate();
        transfer->AddButton_Click();
        QCOMPARE(platform->messageTexts(), QStringList({message}));
        QCOMPARE(platform->messages().front().title, QStringLiteral("Wendle Hangman"));
        QVERIFY(view->wordNotFoundShown.isEmpty());
        QCOMPARE(readBytes(destPath()), QByteArray());
    }

    void addOffersATypedWordThatNamesNoEntry()
    {
        openBoth(records({"pear"}), QByteArray());
        view->clickSource(0);
        view->text = QStringLiteral("plum");
        transfer->sourceTextEdited(view->text);
        QCOMPARE(view->source, -1);
        transfer->AddButton_Click();
        QCOMPARE(view->wordNotFoundShown, QStringList({"plum"}));
        QCOMPARE(readBytes(destPath()), QByteArray());

        // A typed word that names an entry, in any case and with spaces around, is that entry.
        transfer->sourceTextEdited(QStringLiteral(" PEAR "));
        QCOMPARE(view->source, 0);
        transfer->AddButton_Click();
        QCOMPARE(readBytes(destPath()), record("pear", "About pear"));
        QCOMPARE(view->wordNotFoundShown.size(), 1);
    }

    void openingTheOtherRolesFileIsRefused_data()
    {
        QTest::addColumn<bool>("asSource");
        QTest::addColumn<bool>("sameSpelling");
        QTest::newRow("source, same name") << true << true;
        QTest::newRow("source, other spelling") << true << false;
        QTest::newRow("destination, same name") << false << true;
        QTest::newRow("destination, other spelling") << false << false;
    }
    void openingTheOtherRolesFileIsRefused()
    {
        QFETCH(bool, asSource);
        QFETCH(bool, sameSpelling);
        openBoth(records({"pear"}), records({"fig"}));
        const QString other = asSource ? destPath() : sourcePath();
        platform->answerOpenFile(sameSpelling ? other : dir->path() + QStringLiteral("/./") + QFileInfo(other).fileName());
        if (asSource)
            transfer->OpenSourceMenu_Click();
        else
            transfer->OpenDestinationMenu_Click();
        QCOMPARE(platform->messageTexts(),
                 QStringList({asSource ? WordTransfer::SameAsDestinationText : WordTransfer::SameAsSourceText}));
        QCOMPARE(platform->fileRequests().front().filter, WordListFilter);
        QCOMPARE(platform->fileRequests().front().filterIndex, 1);
        if (asSource) {
            QCOMPARE(lists->DatabaseFile, QString());
            QCOMPARE(view->sourceName, QString());
            QCOMPARE(transfer->source().count(), 0);
            QCOMPARE(words(transfer->destination()), QStringList({"fig#1"}));
        } else {
            QCOMPARE(lists->DestFile, QString());
            QCOMPARE(view->destinationName, QString());
            QCOMPARE(transfer->destination().count(), 0);
            QCOMPARE(words(transfer->source()), QStringList({"pear#1"}));
        }
        QCOMPARE(lists->files().openCount(), 1);
    }

    void cancellingAnOpenLeavesThatRoleClosed()
    {
        openBoth(records({"pear"}), records({"fig"}));
        const int resets = board->resets;
        platform->cancelOpenFile();
        transfer->OpenSourceMenu_Click();
        QCOMPARE(lists->DatabaseFile, QString());
        QCOMPARE(lists->ListFileNumber, FileTable::Handle(0));
        QVERIFY(!lists->currentList());
        QCOMPARE(view->sourceName, QString());
        QCOMPARE(transfer->source().count(), 0);
        QCOMPARE(board->resets, resets + 1);

        platform->cancelOpenFile();
        transfer->OpenDestinationMenu_Click();
        QCOMPARE(lists->DestFile, QString());
        QVERIFY(!lists->destinationList());
        QCOMPARE(view->destinationName, QString());
        QCOMPARE(transfer->destination().count(), 0);
        QCOMPARE(board->resets, resets + 1); // only the source's open clears the board
        QCOMPARE(lists->files().openCount(), 0);
        QVERIFY(platform->messages().empty());
    }

    // Open Source and cancel frees the current list's handle; the destination then takes that number.
    // Opening the source again must not close the destination, and Add must write into the destination.
    void eachRoleKeepsItsOwnHandle()
    {
        const QByteArray source = records({"pear", "plum"});
        openBoth(source, QByteArray());
        platform->cancelOpenFile();
        transfer->OpenSourceMenu_Click();
        platform->answerOpenFile(destPath());
        transfer->OpenDestinationMenu_Click();
        platform->answerOpenFile(sourcePath());
        transfer->OpenSourceMenu_Click();

        QVERIFY(lists->ListFileNumber != 0 && lists->DestFileNumber != 0);
        QVERIFY(lists->ListFileNumber != lists->DestFileNumber);
        QCOMPARE(lists->currentList()->path(), sourcePath());
        QCOMPARE(lists->destinationList()->path(), destPath());
        view->clickSource(sourceRowOf(QStringLiteral("plum")));
        transfer->AddButton_Click();
        QCOMPARE(readBytes(sourcePath()), source);
        QCOMPARE(readBytes(destPath()), record("plum", "About plum"));
        QVERIFY(platform->messages().empty());
    }

    void exitCompactsAndMayMakeTheDestinationCurrent_data()
    {
        QTest::addColumn<QStringList>("destWords");
        QTest::addColumn<bool>("becomesCurrent");
        QTest::newRow("one word") << QStringList({"fig"}) << false;
        QTest::newRow("two words") << QStringList({"fig", "kiwi"}) << true;
    }
    void exitCompactsAndMayMakeTheDestinationCurrent()
    {
        QFETCH(QStringList, destWords);
        QFETCH(bool, becomesCurrent);
        openBoth(records({"pear", "plum"}), deletedRecord("old") + records(destWords));
        transfer->ExitMenu_Click();
        QVERIFY(view->hidden);
        QCOMPARE(readBytes(destPath()), records(destWords));
        QCOMPARE(readBytes(path(Hangman1::DestBackup)), deletedRecord("old") + records(destWords));
        QCOMPARE(lists->DatabaseFile, becomesCurrent ? destPath() : sourcePath());
        QCOMPARE(lists->RecordCount, qint16(2));
        QCOMPARE(lists->currentList()->path(), lists->DatabaseFile);
        QVERIFY(platform->messages().empty());
    }

    void exitWithoutADestinationSavesNothing()
    {
        writeBytes(sourcePath(), records({"pear"}) + deletedRecord("old"));
        lists->DatabaseFile = sourcePath();
        transfer->activate();
        transfer->ExitMenu_Click();
        QVERIFY(view->hidden);
        QCOMPARE(readBytes(sourcePath()), records({"pear"}) + deletedRecord("old"));
        QVERIFY(!QFile::exists(path(Hangman1::DestBackup)));
        QCOMPARE(lists->RecordCount, qint16(2));
    }

    void aFailedCopyIsReportedAndNotListed_data()
    {
        QTest::addColumn<bool>("readFails");
        QTest::newRow("source record unreadable") << true;
        QTest::newRow("destination write fails") << false;
    }
    void aFailedCopyIsReportedAndNotListed()
    {
        QFETCH(bool, readFails);
        const QByteArray dest = records({"fig"});
        openBoth(records({"pear"}), dest);
        view->clickSource(0);
        fs->failingPath = readFails ? sourcePath() : destPath();
        (readFails ? fs->failReads : fs->failWrites) = true;
        transfer->AddButton_Click();
        QCOMPARE(reportLabels(), QStringList({"CustomWordListEditor - AddButton_Click"}));
        QCOMPARE(readBytes(destPath()), dest);
        QCOMPARE(words(transfer->destination()), QStringList({"fig#1"}));
        // Still usable: the word is still chosen, and the copy goes through once the file takes it.
        QCOMPARE(view->source, 0);
        QVERIFY(view->addEnabled);
        fs->failReads = fs->failWrites = false;
        transfer->AddButton_Click();
        QCOMPARE(readBytes(destPath()), dest + record("pear", "About pear"));
        QCOMPARE(words(transfer->destination()), QStringList({"fig#1", "pear#2"}));
    }

    void aFailedDeleteIsReportedAndTheWordStays()
    {
        const QByteArray dest = records({"fig", "kiwi"});
        openBoth(records({"pear"}), dest);
        view->clickDestination(destRowOf(QStringLiteral("kiwi")));
        fs->failWrites = true;
        transfer->DeleteButton_Click();
        QCOMPARE(reportLabels(), QStringList({"CustomWordListEditor - DeleteButton.Click"}));
        QCOMPARE(readBytes(destPath()), dest);
        QCOMPARE(words(transfer->destination()), QStringList({"fig#1", "kiwi#2"}));
    }

    void loadFailuresCarryTheirLabels()
    {
        // A destination longer than record numbers reach is refused as the storage refuses it.
        QByteArray tooLong(qint64(MaxRecordCount + 1) * WordEntry::RecordSize, ' ');
        openBoth(records({"pear"}), tooLong);
        QCOMPARE(reportLabels(), QStringList({"CustomWordListEditor - LoadDestDatabase"}));
        QVERIFY(!lists->destinationList());
        QCOMPARE(transfer->destination().count(), 0);
        QCOMPARE(readBytes(destPath()).size(), tooLong.size());

        platform->clearMessages();
        QFile::remove(sourcePath());
        QVERIFY(QDir().mkdir(sourcePath())); // a folder cannot be opened as a list
        transfer->activate();
        QCOMPARE(reportLabels().first(), QStringLiteral("CustomwordListEditor - LoadSourceDatabase"));
        QCOMPARE(transfer->source().count(), 0);
    }

    void aNewWordGoesToTheChosenLists_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("toSource");
        QTest::addColumn<bool>("toDestination");
        QTest::addColumn<QString>("stored");
        QTest::newRow("both") << "plum" << true << true << "plum";
        QTest::newRow("source only") << "plum" << true << false << "plum";
        QTest::newRow("destination only") << "plum" << false << true << "plum";
        QTest::newRow("neither") << "plum" << false << false << "";
        QTest::newRow("blank word") << "   " << true << true << "";
        QTest::newRow("over-long word") << "abcdefghijklmn" << true << true << "abcdefghijk";
    }
    void aNewWordGoesToTheChosenLists()
    {
        QFETCH(QString, word);
        QFETCH(bool, toSource);
        QFETCH(bool, toDestination);
        QFETCH(QString, stored);
        const QByteArray source = records({"pear"});
        const QByteArray dest = records({"fig"});
        openBoth(source, dest);
        transfer->addNewWord(word, QStringLiteral("A purple fruit."), toSource, toDestination);
        const QByteArray added = stored.isEmpty() ? QByteArray() : record(stored, QStringLiteral("A purple fruit."));
        QCOMPARE(readBytes(sourcePath()), source + (toSource ? added : QByteArray()));
        QCOMPARE(readBytes(destPath()), dest + (toDestination ? added : QByteArray()));
        if (!stored.isEmpty() && toSource)
            QVERIFY(words(transfer->source()).contains(stored + QStringLiteral("#2")));
        if (!stored.isEmpty() && toDestination) {
            QVERIFY(words(transfer->destination()).contains(stored + QStringLiteral("#2")));
            QCOMPARE(view->destination, destRowOf(stored)); // the last list added to is the selected one
        }
        QVERIFY(platform->messages().empty());
    }

    void aNewWordThatTheSourceRefusesStillReachesTheDestination()
    {
        openBoth(records({"pear"}), records({"fig"}));
        fs->failingPath = sourcePath();
        fs->failWrites = true;
        transfer->addNewWord(QStringLiteral("plum"), QString(), true, true);
        QCOMPARE(reportLabels(), QStringList({"AddToDatabase - Command1_Click"}));
        QCOMPARE(readBytes(sourcePath()), records({"pear"}));
        QCOMPARE(words(transfer->source()), QStringList({"pear#1"})); // not listed without its record
        QCOMPARE(readBytes(destPath()), records({"fig"}) + record("plum"));
    }

    void helpShowsItsTopic()
    {
        transfer->HelpMenu_Click();
        QCOMPARE(platform->helpRequests(), QStringList({"context HANGMAN.HLP 5"}));
    }
};

QTEST_GUILESS_MAIN(TestWordTransfer)
#include "tst_word_transfer.moc"
