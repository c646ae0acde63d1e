/*
 * Runs the word transfer between a source and a destination list and checks that the files, the
 * listed words and the messages agree, above all when a step fails. A test writes both files and
 * loads them with openBoth, picks a row or passes a word, may switch on a failure in fs, and then
 * calls the transfer object. Afterwards it compares raw file bytes as well as the lists, since
 * either could change without the other. Failures are switched on after openBoth so that the
 * loading itself still succeeds.
 */
#include "TransferTest.h"

class TestTransferWrites : public TransferTest
{
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after each test function and each data row, so the
    // record numbers and message counts expected below start afresh for a row.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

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
        // The path picks which half of the copy breaks: reading the record out of the source, or
        // writing it to the destination. Both rows must end in the same report and the same
        // untouched destination.
        fs->failingPath = readFails ? sourcePath() : destPath();
        (readFails ? fs->failReads : fs->failWrites) = true;
        transfer->AddButton_Click();
        QCOMPARE(reportLabels(), QStringList({"CustomWordListEditor - AddButton_Click"}));
        QCOMPARE(readBytes(destPath()), dest);
        // The number after # is the record's position in the file, counted from 1. Here fig is
        // record 1, and once the copy succeeds pear is appended as record 2.
        QCOMPARE(words(transfer->destination()), QStringList({"fig#1"}));
        // Still usable: the word is still chosen, and the copy goes through once the file takes it.
        QCOMPARE(view->source, 0);
        QVERIFY(view->addEnabled);
        // Nothing is clicked again before the retry, so it also proves that the failed copy kept
        // the selection.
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
        // The bytes show that no deletion flag reached the file, and the list must agree by still
        // offering kiwi, or the user would lose sight of a word that is still stored.
        QCOMPARE(readBytes(destPath()), dest);
        QCOMPARE(words(transfer->destination()), QStringList({"fig#1", "kiwi#2"}));
    }

    void loadFailuresCarryTheirLabels()
    {
        // A destination longer than record numbers reach is refused as the storage refuses it.
        QByteArray tooLong(qint64(MaxRecordCount + 1) * WordEntry::RecordSize, ' ');
        openBoth(records({"pear"}), tooLong);
        QCOMPARE(reportLabels(), QStringList({"CustomWordListEditor - LoadDestDatabase"}));
        // Handed to the window as a value: the label and the storage's own failure.
        QCOMPARE(view->told.size(), size_t(1));
        QCOMPARE(view->told.front().label, QStringLiteral("CustomWordListEditor - LoadDestDatabase"));
        QCOMPARE(view->told.front().failure.number, Failure::TooManyRecords);
        QVERIFY(!lists->destinationList());
        QCOMPARE(transfer->destination().count(), 0);
        // The refused file keeps its size: a failed load must not truncate it.
        QCOMPARE(readBytes(destPath()).size(), tooLong.size());

        platform->clearMessages();
        QFile::remove(sourcePath());
        QVERIFY(QDir().mkdir(sourcePath())); // a folder cannot be opened as a list
        transfer->activate();
        // Only the first report is compared, because the over-long destination is still on disk
        // and is loaded by the same activation. The label is matched letter for letter, lower-case
        // w included.
        QCOMPARE(reportLabels().first(), QStringLiteral("CustomwordListEditor - LoadSourceDatabase"));
        QCOMPARE(transfer->source().count(), 0);

        // A source too long is refused once, by the load of the current list, which says why.
        platform->clearMessages();
        QDir().rmdir(sourcePath());
        writeBytes(sourcePath(), tooLong);
        // The destination is made loadable again, so the single message counted below can only
        // come from the source.
        writeBytes(destPath(), records({"fig"}));
        transfer->activate();
        QCOMPARE(platform->messages().size(), size_t(1));
        QVERIFY(platform->messageTexts().first().contains(QStringLiteral("more than 32767 records")));
        QVERIFY(!lists->currentList());
        QCOMPARE(transfer->source().count(), 0);
    }

    void aNewWordGoesToTheChosenLists_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("toSource");
        QTest::addColumn<bool>("toDestination");
        // An empty value means that no list may take the word; the test then expects both files
        // unchanged.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("refusals"); // messages naming the word, one for each list that cannot hold it
        QTest::newRow("both") << "plum" << true << true << "plum" << "plum added to SOURCE.DAT. plum added to DEST.DAT." << 0;
        QTest::newRow("source only") << "plum" << true << false << "plum" << "plum added to SOURCE.DAT." << 0;
        QTest::newRow("destination only") << "plum" << false << true << "plum" << "plum added to DEST.DAT." << 0;
        QTest::newRow("neither") << "plum" << false << false << "" << "" << 0;
        QTest::newRow("blank word") << "   " << true << true << "" << "" << 0;
        // Refused, never cut: a classic list holds 11 letters, and the message says how to hold more.
        QTest::newRow("over-long word") << "abcdefghijklmn" << true << true << "" << "" << 2;
    }
    void aNewWordGoesToTheChosenLists()
    {
        QFETCH(QString, word);
        QFETCH(bool, toSource);
        QFETCH(bool, toDestination);
        QFETCH(QString, stored);
        QFETCH(QString, said);
        const QByteArray source = records({"pear"});
        const QByteArray dest = records({"fig"});
        openBoth(source, dest);
        transfer->addNewWord(word, QStringLiteral("A purple fruit."), toSource, toDestination);
        // When nothing is to be stored, added is empty and the two comparisons below demand the
        // original bytes. Otherwise the record must stand at the end of the chosen files only.
        const QByteArray added = stored.isEmpty() ? QByteArray() : record(stored, QStringLiteral("A purple fruit."));
        QCOMPARE(readBytes(sourcePath()), source + (toSource ? added : QByteArray()));
        QCOMPARE(readBytes(destPath()), dest + (toDestination ? added : QByteArray()));
        if (!stored.isEmpty() && toSource)
            QVERIFY(words(transfer->source()).contains(stored + QStringLiteral("#2")));
        if (!stored.isEmpty() && toDestination) {
            QVERIFY(words(transfer->destination()).contains(stored + QStringLiteral("#2")));
            QCOMPARE(view->destination, destRowOf(stored)); // the last list added to is the selected one
        }
        // Joining with a bar shows how many confirmations there were: adding to both lists must
        // give one text with two sentences, as two separate texts would bring a bar into the
        // result.
        QCOMPARE(view->confirmed.join(QLatin1Char('|')), said);
        QFETCH(int, refusals);
        QCOMPARE(platform->messages().size(), size_t(refusals));
        for (const QString &text : platform->messageTexts())
            QVERIFY2(text.contains(word) && text.contains(QLatin1String("--language")), qPrintable(text));
    }

    // Word Not Found offers words the source lacks; the destination may hold one already.
    void aNewWordTheDestinationHoldsGoesToTheSourceOnly()
    {
        openBoth(records({"pear"}), records({"fig"}));
        transfer->addNewWord(QStringLiteral("Fig"), QStringLiteral("A soft fruit."), true, true);
        // The duplicate check ignores case, so Fig meets the stored fig. The source takes the
        // spelling typed, while the message below quotes the spelling already in the destination.
        QCOMPARE(readBytes(sourcePath()), records({"pear"}) + record("Fig", "A soft fruit."));
        QCOMPARE(readBytes(destPath()), records({"fig"}));
        QCOMPARE(platform->messageTexts(), QStringList({"fig is already in DEST.DAT."}));
        QCOMPARE(view->confirmed, QStringList({"Fig added to SOURCE.DAT."}));
    }

    // Between the kinds a word is stored as the destination's kind, or refused with a message naming it.
    void transferBetweenTheKinds_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("fits");
        // Three letters, and ä exists in the classic encoding, so the word can be converted.
        QTest::newRow("fits a classic list") << QStringLiteral("Bär") << true;
        // Twelve letters, one more than the 11 a classic record holds.
        QTest::newRow("too long for one") << QStringLiteral("Eichhörnchen") << false;
        // Short enough, so only the Cyrillic letters can cause the refusal.
        QTest::newRow("letters it lacks") << QStringLiteral("жук") << false;
    }
    void transferBetweenTheKinds()
    {
        QFETCH(QString, word);
        QFETCH(bool, fits);
        openBoth(unicodeHeader("de") + unicodeRecord(word, "Tier"), records({"fig"}));
        view->clickSource(0);
        transfer->AddButton_Click();
        QCOMPARE(readBytes(destPath()), records({"fig"}) + (fits ? record(word, "Tier") : QByteArray()));
        QCOMPARE(transfer->destination().count(), fits ? 2 : 1);
        QCOMPARE(platform->messages().size(), size_t(fits ? 0 : 1));
        if (!fits) // a message, not an error report
            QVERIFY(platform->messageTexts().first().startsWith(QLatin1Char('"') + word));
    }

    void aNewWordWithACharacterNoListHoldsIsStoredNowhere()
    {
        openBoth(records({"pear"}), records({"fig"}));
        transfer->addNewWord(QStringLiteral("пирог"), QStringLiteral("A pie."), true, true);
        // One report is expected although two lists were asked for, and neither file may change.
        QCOMPARE(reportLabels(), QStringList({"AddToDatabase - Command1_Click"}));
        QCOMPARE(readBytes(sourcePath()), records({"pear"}));
        QCOMPARE(readBytes(destPath()), records({"fig"}));
    }

    void aNewWordThatTheSourceRefusesStillReachesTheDestination()
    {
        openBoth(records({"pear"}), records({"fig"}));
        // Limiting the failure to the source leaves the destination writable, which shows that the
        // two additions do not depend on each other.
        fs->failingPath = sourcePath();
        fs->failWrites = true;
        transfer->addNewWord(QStringLiteral("plum"), QString(), true, true);
        QCOMPARE(reportLabels(), QStringList({"AddToDatabase - Command1_Click"}));
        QCOMPARE(readBytes(sourcePath()), records({"pear"}));
        QCOMPARE(words(transfer->source()), QStringList({"pear#1"})); // not listed without its record
        QCOMPARE(readBytes(destPath()), records({"fig"}) + record("plum"));
    }

};

// Builds a main with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestTransferWrites)
#include "tst_transfer_writes.moc"
