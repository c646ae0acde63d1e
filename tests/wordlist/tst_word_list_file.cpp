/*
 * Runs a WordListFile over a real file in a temporary folder and compares what it reports with
 * what a separate look at the file by its path finds. Each test starts with a new folder and a new
 * file system; open() writes the starting bytes and then asks that file system for the device, so
 * a fault set before or after it acts on the list under test. Expected contents are built from the
 * fixture's records of 133 bytes. A refused call is judged by its result and usually by the number
 * in Failure, which is cleared between calls that expect the same number.
 */
#include "support/FaultyFileSystem.h"
#include "support/ListFixture.h"
#include "wordlist/WordListFile.h"

#include <QTemporaryDir>
#include <QtTest>

// An open list on its own: records by number, appends, cut-backs, and what a full disk, a read-only
// file or a failing device leave of them.
class TestWordListFile : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> dir;
    // Carries the fault settings. A new one for each test keeps a fault set in one from reaching
    // the next.
    std::unique_ptr<FaultyFileSystem> fs;

    QString listPath() const { return dir->filePath(QStringLiteral("LIST.DAT")); }
    // Asks for the size by path through a new QFileInfo, so it shows what has reached the file and
    // not what the open list believes.
    qint64 lengthOnDisk() const { return QFileInfo(listPath()).size(); }

    // The list file holding bytes, opened as the lists are.
    std::unique_ptr<WordListFile> open(const QByteArray &bytes)
    {
        writeBytes(listPath(), bytes);
        Failure failure;
        auto device = fs->openRandomAccess(listPath(), &failure);
        // Null when the file system gives no device. The tests that set a fault before opening
        // check for this first, so that a failed open is not taken for the failure they are after.
        return device ? std::make_unique<WordListFile>(std::move(device)) : nullptr;
    }

    // The definition is "About " and the word, as in the fixture's records(), so a written entry
    // can be compared byte for byte with records() of the same word.
    static WordEntry entry(const QString &word)
    {
        WordEntry e;
        e.setText(word, QStringLiteral("About ") + word);
        return e;
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        fs = std::make_unique<FaultyFileSystem>();
    }
    void cleanup()
    {
        // The file system goes before the folder its files are in. A test's own list is a local
        // and is already closed by now, so nothing holds the file open when the folder is removed.
        fs.reset();
        dir.reset();
    }

    void readsEachRecordByItsNumber()
    {
        // The cut at 67 bytes falls right after the 56 x's, so " cut off" is lost. 67 is also the
        // smallest fragment that counts, half of 133 being 66.5.
        const QByteArray fragment = record(QStringLiteral("c"), QString(56, 'x') + QStringLiteral(" cut off")).left(67);
        auto list = open(records({"a", "b"}) + fragment);
        QVERIFY(list);
        QCOMPARE(list->path(), listPath());
        QCOMPARE(list->length(), qint64(2 * 133 + 67));
        QCOMPARE(list->recordCount(), qint64(3)); // a fragment of half a record or more counts
        Failure failure;
        QCOMPARE(list->read(2, &failure)->wordText(), QStringLiteral("b"));
        QCOMPARE(list->read(2, &failure)->definitionText(), QStringLiteral("About b"));
        const auto last = list->read(3, &failure);
        QVERIFY(last);
        QCOMPARE(last->wordText(), QStringLiteral("c"));
        QCOMPARE(last->definitionText(), QString(56, 'x'));
        // With three records the valid numbers are 1 to 3, so 0 and 4 are the nearest bad ones on
        // either side. Failure is emptied each time round, or the number left by the one before
        // would pass for a new one.
        for (const qint64 bad : {qint64(0), qint64(-1), qint64(4)}) {
            failure = {};
            QVERIFY(!list->read(bad, &failure));
            QCOMPARE(failure.number, Failure::DeviceIoError);
            QVERIFY2(failure.description.contains(QStringLiteral("Bad record number")), qPrintable(failure.description));
        }
    }

    void aWriteReplacesARecordInPlaceOrAppendsOne()
    {
        auto list = open(records({"a", "b", "c"}));
        Failure failure;
        QVERIFY(list->write(2, entry(QStringLiteral("x")), &failure));
        QCOMPARE(readBytes(listPath()), records({"a", "x", "c"}));
        // The append position is one past the count: 4 for three records. Once this write is done
        // it is 5, which makes 6, tried below, the first number that would leave a gap.
        QVERIFY(list->write(list->appendPosition(), entry(QStringLiteral("d")), &failure));
        QCOMPARE(readBytes(listPath()), records({"a", "x", "c", "d"}));
        // Neither before the first record nor past the one after the last.
        for (const qint64 bad : {qint64(0), qint64(6)}) {
            failure = {};
            QVERIFY(!list->write(bad, entry(QStringLiteral("y")), &failure));
            QCOMPARE(failure.number, Failure::DeviceIoError);
        }
        QCOMPARE(readBytes(listPath()), records({"a", "x", "c", "d"}));
    }

    void anAppendOverwritesAShortFragment()
    {
        auto list = open(records({"one"}) + QByteArray(20, 'x'));
        // 20 bytes are under half a record, so they do not count and the next record is number 2.
        // It starts at byte 133, on top of the fragment, and its 133 bytes cover all 20.
        QCOMPARE(list->recordCount(), qint64(1));
        QCOMPARE(list->appendPosition(), qint64(2));
        Failure failure;
        QVERIFY(list->write(list->appendPosition(), WordEntry::fromRecord(record("two").constData(), 133), &failure));
        QCOMPARE(readBytes(listPath()), records({"one"}) + record("two"));
    }

    void appendAllWritesThemAllAfterTheLast()
    {
        auto list = open(records({"one"}) + QByteArray(20, 'x'));
        // Hides the class's entry() within this test and builds the entry from a record's bytes,
        // so the comparisons below also show that those bytes come back unchanged from
        // fromRecord().
        const auto entry = [](const QString &word) {
            return WordEntry::fromRecord(records({word}).constData(), WordEntry::RecordSize);
        };
        Failure failure;
        QVERIFY(list->appendAll({entry(QStringLiteral("two")), entry(QStringLiteral("three"))}, &failure));
        QCOMPARE(readBytes(listPath()), records({"one", "two", "three"}));

        // Past the last record number: nothing is written.
        QVERIFY(!list->appendAll(std::vector<WordEntry>(32765, entry(QStringLiteral("w"))), &failure));
        QCOMPARE(failure.number, Failure::TooManyRecords);
        QCOMPARE(readBytes(listPath()), records({"one", "two", "three"}));
        // The list holds three records: 3 + 32765 = 32768 is one too many and was refused whole,
        // while 3 + 32764 = 32767 just reaches the last number and must be accepted.
        QVERIFY(list->appendAll(std::vector<WordEntry>(32764, entry(QStringLiteral("w"))), &failure));
        QCOMPARE(list->recordCount(), MaxRecordCount);
        QCOMPARE(readBytes(listPath()), records({"one", "two", "three"}) + records({"w"}).repeated(32764));
    }

    void anAppendPastTheLastRecordNumberIsTooManyRecords()
    {
        // Every number up to 32767 is taken, so the next, 32768, is in the right place but over
        // the limit. That is told apart from 32769, which would be wrong in a list of this length
        // whatever the limit.
        auto list = open(record("w").repeated(int(MaxRecordCount)));
        QVERIFY(list);
        Failure failure;
        QVERIFY(!list->write(MaxRecordCount + 1, entry("more"), &failure));
        QCOMPARE(failure.number, Failure::TooManyRecords);
        QVERIFY(!list->write(MaxRecordCount + 2, entry("more"), &failure));
        QCOMPARE(failure.number, Failure::DeviceIoError); // not the next record: a bad number
    }

    void truncateTakesBackAppendedRecords()
    {
        auto list = open(records({"one"}) + QByteArray(10, 'x'));
        Failure failure;
        QVERIFY(list->write(list->appendPosition(), WordEntry(), &failure));
        // The length is in bytes, not records: 133 + 10 = 143, the size before the append. Only
        // the size is compared, because the append wrote over the ten x's.
        QVERIFY(list->truncate(143, &failure));
        QCOMPARE(QFileInfo(listPath()).size(), qint64(143));
    }

    void aFullDiskFailsTheWriteAndLeavesTheCountTrue_data()
    {
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<bool>("overQuota");
        QTest::newRow("no room") << qint64(0) << false;
        QTest::newRow("room for part of the record") << qint64(50) << false;
        QTest::newRow("one byte short") << qint64(132) << false;
        // The same room as the second row, but the quota is what runs out. It must be reported
        // under the same number as a full disk.
        QTest::newRow("over the quota") << qint64(50) << true;
    }
    void aFullDiskFailsTheWriteAndLeavesTheCountTrue()
    {
        QFETCH(qint64, freeBytes);
        QFETCH(bool, overQuota);
        fs->fault = FaultyFileSystem::Fault::FullDisk;
        fs->freeBytes = freeBytes;
        fs->overQuota = overQuota;
        // The two records written here, 266 bytes, do not use up freeBytes: the length expected
        // below is 266 plus all the free room.
        auto list = open(records({"one", "two"}));
        QVERIFY(list);

        Failure failure;
        QVERIFY(!list->write(list->appendPosition(), entry(QStringLiteral("three")), &failure));
        QCOMPARE(failure.number, Failure::DiskFull);
        // What reached the disk is what the list counts, and the records before it still read.
        QCOMPARE(lengthOnDisk(), 266 + freeBytes);
        // The count can rise although the write failed. With 50 bytes free the part written is
        // under half a record and the count stays 2; with 132 it is over half and counts, giving
        // 3. Comparing with a fixed 2 would be wrong.
        QCOMPARE(list->recordCount(), recordCountOfLength(lengthOnDisk()));
        QVERIFY(list->read(1, &failure));
        list.reset();
        QCOMPARE(lengthOnDisk(), 266 + freeBytes); // nothing was held back to arrive later
    }

    void aFullDiskAppendsAllOrNothing_data()
    {
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<int>("count");
        QTest::newRow("first record") << qint64(20) << 4;
        // Room for two whole records and 70 bytes of a third. Left in place, those 70 would count
        // as a record, so stopping at the failure is not enough: the whole append has to be taken
        // back.
        QTest::newRow("inside the third") << qint64(2 * 133 + 70) << 4;
        QTest::newRow("at the end of the second") << qint64(2 * 133) << 4;
        // 10000 records need 1,330,000 bytes and 1,048,576 are free, so the disk fills late in the
        // append, with much of it already in the file.
        QTest::newRow("after some blocks reached the disk") << qint64(1 << 20) << 10000;
    }
    void aFullDiskAppendsAllOrNothing()
    {
        QFETCH(qint64, freeBytes);
        QFETCH(int, count);
        fs->fault = FaultyFileSystem::Fault::FullDisk;
        fs->freeBytes = freeBytes;
        const QByteArray before = records({"one"}) + QByteArray(10, 'x'); // a fragment the first append covers
        auto list = open(before);
        QVERIFY(list);

        std::vector<WordEntry> entries;
        for (int n = 0; n < count; ++n)
            entries.push_back(entry(QString::number(n)));
        Failure failure;
        QVERIFY(!list->appendAll(entries, &failure));
        QCOMPARE(failure.number, Failure::DiskFull);
        QCOMPARE(list->recordCount(), qint64(1));
        // Closed before measuring, so that anything written on closing would show in the length.
        list.reset();
        QCOMPARE(lengthOnDisk(), qint64(before.size()));
        // Only the first record is compared. The length is back to 143, but the ten bytes after
        // the record may by then hold the start of the failed append.
        QCOMPARE(readBytes(listPath()).left(133), before.left(133));
    }

    void aFailingDeviceIsReported()
    {
        auto list = open(records({"a", "b"}));
        Failure failure;
        // Switched on with the list already open, so the failure comes from the device in use and
        // not from opening it.
        fs->failReads = true;
        QVERIFY(!list->read(1, &failure));
        QCOMPARE(failure.number, Failure::DeviceIoError);
        failure = {};
        ListFormat format;
        QVERIFY(!list->forEachRecord([](qint64, const char *) {}, &format, &failure));
        QCOMPARE(failure.number, Failure::DeviceIoError);
        // Reads work again before writes start to fail, so the failures below can only come from
        // writing.
        fs->failReads = false;
        fs->failWrites = true;
        failure = {};
        QVERIFY(!list->write(1, entry(QStringLiteral("x")), &failure));
        QCOMPARE(failure.number, Failure::DeviceIoError);
        failure = {};
        QVERIFY(!list->appendAll({entry(QStringLiteral("c"))}, &failure));
        QCOMPARE(failure.number, Failure::DeviceIoError);
        QCOMPARE(list->recordCount(), qint64(2));
        QCOMPARE(readBytes(listPath()), records({"a", "b"}));
    }

    void aReadOnlyFileReadsButRefusesEveryChange()
    {
        fs->fault = FaultyFileSystem::Fault::ReadOnlyLists;
        auto list = open(records({"a", "b"}));
        // A read-only file still opens; only isWritable() and the refused changes tell the
        // difference.
        QVERIFY(list);
        QVERIFY(!list->isWritable());
        Failure failure;
        QVERIFY(list->read(2, &failure));
        QCOMPARE(*list->readAll(&failure), records({"a", "b"}));
        QVERIFY(!list->write(1, entry(QStringLiteral("x")), &failure));
        QCOMPARE(failure.number, Failure::PermissionDenied);
        failure = {};
        QVERIFY(!list->appendAll({entry(QStringLiteral("c"))}, &failure));
        QCOMPARE(failure.number, Failure::PermissionDenied);
        failure = {};
        QVERIFY(!list->truncate(0, &failure));
        QCOMPARE(failure.number, Failure::PermissionDenied);
        QVERIFY(!list->writeAll(QByteArray("x"), &failure));
        QCOMPARE(readBytes(listPath()), records({"a", "b"}));
    }

    // A handle that holds no file: every call fails as "not open", none crashes.
    void noFileRefusesEverything()
    {
        WordListFile list(nullptr);
        QCOMPARE(list.path(), QString());
        QVERIFY(!list.isWritable());
        QCOMPARE(list.recordCount(), qint64(0));
        // Still the count plus one, so the write to record 1 below has a number that would be
        // right for an empty list. It is refused for having no file, not for its number.
        QCOMPARE(list.appendPosition(), qint64(1));
        Failure failure;
        QVERIFY(!list.read(1, &failure));
        QCOMPARE(failure.number, Failure::BadFileNameOrNumber);
        failure = {};
        QVERIFY(!list.write(1, WordEntry(), &failure));
        QCOMPARE(failure.number, Failure::BadFileNameOrNumber);
        failure = {};
        QVERIFY(!list.appendAll({WordEntry()}, &failure));
        QCOMPARE(failure.number, Failure::BadFileNameOrNumber);
        failure = {};
        QVERIFY(!list.truncate(0, &failure));
        QCOMPARE(failure.number, Failure::BadFileNameOrNumber);
        failure = {};
        QVERIFY(!list.readAll(&failure));
        QCOMPARE(failure.number, Failure::BadFileNameOrNumber);
        failure = {};
        QVERIFY(!list.writeAll(QByteArray("x"), &failure));
        QCOMPARE(failure.number, Failure::BadFileNameOrNumber);
    }

    // A device handed over buffered is reopened unbuffered on the same file: a record is on disk once
    // written, and a file created new-only is not refused for existing by the reopen.
    void aBufferedDeviceGoesStraightToTheFile_data()
    {
        // Chooses both how the file is opened and how it is written: a new file whole through
        // writeAll(), an existing one by appending record 2.
        QTest::addColumn<bool>("created");
        QTest::newRow("an existing list, read-write") << false;
        QTest::newRow("a new backup, new-only") << true;
    }
    void aBufferedDeviceGoesStraightToTheFile()
    {
        QFETCH(bool, created);
        auto file = std::make_unique<QFile>(listPath());
        if (created) {
            QVERIFY(file->open(QIODevice::WriteOnly | QIODevice::NewOnly));
        } else {
            writeBytes(listPath(), records({"a"}));
            QVERIFY(file->open(QIODevice::ReadWrite));
        }
        WordListFile list(std::move(file));
        QVERIFY(list.isWritable());
        Failure failure;
        if (created) {
            QVERIFY(list.writeAll(records({"a", "b"}), &failure));
        } else {
            QCOMPARE(list.recordCount(), qint64(1));
            QVERIFY(list.write(2, entry(QStringLiteral("b")), &failure));
        }
        // Read by path while the list still holds the file. A buffered QFile could keep so few
        // bytes in memory until it is flushed or closed, and this comparison would then miss them.
        QCOMPARE(readBytes(listPath()), records({"a", "b"})); // while the file is still open
    }

    // Read in blocks, each record is visited as in the file read whole: those across a block's edge,
    // a trailing fragment that counts (made whole), none that does not.
    void forEachRecordVisitsWhatTheWholeFileHolds_data()
    {
        QTest::addColumn<bool>("unicode");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("fragment"); // bytes of one more record
        QTest::newRow("an empty file") << false << 0 << 0;
        // 70 and 20 bytes lie on either side of the 67 at which a classic fragment counts. With no
        // room for a header, both files must still be taken as classic.
        QTest::newRow("classic, shorter than a header, counted") << false << 0 << 70;
        QTest::newRow("classic, shorter than a header, not counted") << false << 0 << 20;
        QTest::newRow("classic, one record") << false << 1 << 0;
        QTest::newRow("classic, blocks filled exactly") << false << 256 << 0;
        QTest::newRow("classic, a fragment that counts") << false << 300 << 67;
        QTest::newRow("a header alone") << true << 0 << 0;
        QTest::newRow("Unicode, a block and one") << true << 129 << 0;
        // 281 and 280 bytes are on either side of half a Unicode record, so one byte decides
        // whether record 301 is visited.
        QTest::newRow("Unicode, a fragment that counts") << true << 300 << 281;
        QTest::newRow("Unicode, a fragment that does not") << true << 300 << 280;
    }
    void forEachRecordVisitsWhatTheWholeFileHolds()
    {
        QFETCH(bool, unicode);
        QFETCH(int, count);
        QFETCH(int, fragment);
        QByteArray bytes = unicode ? unicodeHeader(QStringLiteral("pl")) : QByteArray();
        // A fragment takes one more turn of the loop: with 300 records and 67 bytes, record 301 is
        // built whole and then cut to its first 67 bytes.
        for (int n = 1; n <= count + (fragment > 0); ++n) {
            const QString word = QStringLiteral("w%1").arg(n) + (unicode ? QStringLiteral("ł") : QString());
            // Every third record is marked deleted. The visits are later compared with
            // recordCount(), so deleted records must be visited and numbered like the others.
            const qint16 flag = n % 3 == 0 ? WordEntry::DeletedMark : 0;
            const QByteArray one = unicode ? unicodeRecord(word, QStringLiteral("About ") + word, flag)
                                           : record(word, QStringLiteral("About ") + word, flag);
            bytes += n > count ? one.left(fragment) : one;
        }
        auto list = open(bytes);
        QVERIFY(list);
        const int size = ListFormat::ofList(bytes).layout().recordSize();
        QList<QPair<qint64, QByteArray>> whole;
        // The fixture's function of the same name walks the bytes in memory and gives the expected
        // visits. Both callbacks copy a full record's size from the pointer, which for a trailing
        // fragment relies on its having been filled out to that size.
        forEachRecord(bytes, [&](qint64 n, const char *record) { whole.append({n, QByteArray(record, size)}); });
        QList<QPair<qint64, QByteArray>> inBlocks;
        ListFormat format;
        Failure failure;
        QVERIFY(list->forEachRecord([&](qint64 n, const char *record) { inBlocks.append({n, QByteArray(record, size)}); },
                                    &format, &failure));
        QCOMPARE(format, ListFormat::ofList(bytes));
        QCOMPARE(inBlocks.size(), qsizetype(list->recordCount()));
        QCOMPARE(inBlocks, whole);
    }

    void readAllGivesTheWholeFileAndWriteAllReplacesIt()
    {
        const QByteArray bytes = records({"a", "b"}) + QByteArray(20, 'x');
        auto list = open(bytes);
        Failure failure;
        QCOMPARE(*list->readAll(&failure), bytes);
        QVERIFY(list->write(1, entry(QStringLiteral("z")), &failure)); // the read leaves no position behind
        // The 20 bytes after the last record are still there: readAll() gives the file as it is,
        // not just its whole records, and replacing record 1 leaves the rest alone.
        QCOMPARE(*list->readAll(&failure), records({"z", "b"}) + QByteArray(20, 'x'));

        const QString backup = dir->filePath(QStringLiteral("COPY.BAK"));
        auto device = fs->createNew(backup, QFileDevice::ReadOwner | QFileDevice::WriteOwner, &failure);
        QVERIFY(device);
        WordListFile copy(std::move(device));
        QVERIFY(copy.writeAll(bytes, &failure));
        QCOMPARE(readBytes(backup), bytes);
        QVERIFY(!copy.readAll(&failure)); // created for writing only
    }
};

// Runs without a GUI application object, so the tests need no display.
QTEST_GUILESS_MAIN(TestWordListFile)
#include "tst_word_list_file.moc"
