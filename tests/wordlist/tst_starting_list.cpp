// The lists the program opens at start: one named on the command line, and the sample list.
#include "support/FaultyFileSystem.h"
#include "support/ListFixture.h"
#include "wordlist/StartingList.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Tests three steps on their own: checking a named list, parsing the arguments, and choosing the
// sample list with its copy for the user. Each test that touches files makes its own temporary
// folders, so the tests share no state and may run in any order.
class StartingListTest : public QObject
{
    Q_OBJECT

private slots:
    void namedList_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem"); // what the message says; empty: it can be opened
        QTest::newRow("a list") << "list" << "";
        QTest::newRow("an empty file") << "empty" << "";
        // The largest count accepted; the last row has one record more and is refused.
        QTest::newRow("32,767 records") << "full" << "";
        // 7,800 records are well under the limit of 32,767, so the list must pass however many
        // bytes it takes: its length may not be measured in classic records.
        QTest::newRow("a Unicode list longer than the most classic records") << "unicode" << "";
        QTest::newRow("missing") << "missing" << "does not exist";
        QTest::newRow("a folder") << "folder" << "folder";
        QTest::newRow("unreadable") << "unreadable" << "cannot be read";
        QTest::newRow("32,768 records") << "over" << "more than 32767 records";
    }
    void namedList()
    {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        FaultyFileSystem files;
        const QString path = dir.filePath(QStringLiteral("NAMED.DAT"));
        // The unreadable list gets the same good contents as the plain one, so only the fault set
        // below can make it fail. The kind "missing" matches no branch, which leaves the path
        // without a file.
        if (kind == "list" || kind == "unreadable")
            writeBytes(path, records({"ant", "bee"}));
        else if (kind == "empty")
            writeBytes(path, {});
        else if (kind == "full" || kind == "over")
            writeBytes(path, QByteArray((kind == "full" ? 32767 : 32768) * WordEntry::RecordSize, ' '));
        else if (kind == "unicode")
            writeBytes(path, unicodeHeader("de") + unicodeRecord("Wort", "Ein Wort.").repeated(7800));
        else if (kind == "folder")
            QDir().mkpath(path);
        // A simulated read error works for every user, whereas permission bits would not stop
        // root.
        if (kind == "unreadable")
            files.fault = FaultyFileSystem::Fault::ReadList;
        const QString found = problemWithNamedList(path, files);
        // This message is compared whole, as it begins with the path; the other problems begin
        // with "The word list" and are checked for their telling part.
        if (kind == "folder")
            QCOMPARE(found, QDir::toNativeSeparators(path) + QStringLiteral(" is a folder, not a word list."));
        else if (problem.isEmpty())
            QCOMPARE(found, QString());
        else
            QVERIFY2(found.startsWith("The word list " + path) && found.contains(problem), qPrintable(found));
        if (kind == "missing")
            QVERIFY(!QFileInfo::exists(path)); // looking creates nothing
    }

    void commandLine_data()
    {
        // The arguments come without the program's own name, so the first entry may already be the
        // list.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("namedList");
        QTest::addColumn<bool>("backupsInDataFolder");
        QTest::addColumn<StartOptions::Text>("text");
        using Text = StartOptions::Text;
        QTest::newRow("nothing") << QStringList() << "" << false << Text::None;
        QTest::newRow("a list") << QStringList{"A.DAT"} << "A.DAT" << false << Text::None;
        QTest::newRow("as the desktop entry starts it") << QStringList{"--backups-in-data-folder"} << "" << true << Text::None;
        QTest::newRow("the entry with a file") << QStringList{"--backups-in-data-folder", "/x/A.DAT"} << "/x/A.DAT" << true << Text::None;
        QTest::newRow("the option after the list") << QStringList{"A.DAT", "--backups-in-data-folder"} << "A.DAT" << true << Text::None;
        // After "--" nothing is an option any more, so the text becomes the list's name and the
        // flag stays false.
        QTest::newRow("a list named like the option") << QStringList{"--", "--backups-in-data-folder"}
                                                      << "--backups-in-data-folder" << false << Text::None;
        // Further names are ignored without an error.
        QTest::newRow("only the first list") << QStringList{"A.DAT", "B.DAT"} << "A.DAT" << false << Text::None;
        QTest::newRow("help") << QStringList{"--help"} << "" << false << Text::Usage;
        // Asking for help does not stop the parsing: the list named after it is still recorded.
        QTest::newRow("help, short") << QStringList{"-h", "A.DAT"} << "A.DAT" << false << Text::Usage;
        QTest::newRow("version") << QStringList{"--version"} << "" << false << Text::Version;
        // Version is given first here, so the result cannot come from simply taking the first
        // option.
        QTest::newRow("help wins over version") << QStringList{"--version", "--help"} << "" << false << Text::Usage;
        QTest::newRow("a list named --help") << QStringList{"--", "--help"} << "--help" << false << Text::None;
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, namedList);
        QFETCH(bool, backupsInDataFolder);
        QFETCH(StartOptions::Text, text);
        const StartOptions options = startOptions(arguments);
        QCOMPARE(options.namedList, namedList);
        QCOMPARE(options.backupsInDataFolder, backupsInDataFolder);
        QCOMPARE(options.text, text);
    }

    void theBuildFolderKeepsTheShippedList()
    {
        QTemporaryDir program, user;
        const QString shipped = program.filePath(QStringLiteral("words.dat"));
        // The second argument says whether the program is installed. When it is false the shipped
        // path is returned as it is, even though no file was made there, and the user's folder is
        // not created.
        const SampleListChoice choice = chooseSampleList(shipped, false, user.filePath(QStringLiteral("Hangman")));
        QCOMPARE(choice.path, shipped);
        QVERIFY(choice.problem.isEmpty());
        QVERIFY(!QFileInfo::exists(user.filePath(QStringLiteral("Hangman"))));
    }

    // Installed, the shipped list is never the one opened, even where this user may write it (root, or a
    // prefix the user owns): an upgrade would overwrite the edits.
    void anInstalledProgramGivesTheUserACopyOnce_data()
    {
        QTest::addColumn<bool>("shippedWritable");
        QTest::newRow("read-only install") << false;
        QTest::newRow("install the user may write") << true;
    }
    void anInstalledProgramGivesTheUserACopyOnce()
    {
        QFETCH(bool, shippedWritable);
        QTemporaryDir program, user;
        const QString shipped = program.filePath(QStringLiteral("words.dat"));
        writeBytes(shipped, records({"ant", "bee"}));
        // Takes the write permission from everybody, the owner included, as a system-wide install
        // would for an ordinary user.
        if (!shippedWritable)
            QFile(shipped).setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        // Neither share nor Hangman exists yet, so making the copy has to create both levels.
        const QString folder = user.filePath(QStringLiteral("share/Hangman"));
        const QString copy = folder + QStringLiteral("/words.dat");

        SampleListChoice choice = chooseSampleList(shipped, true, folder);
        QCOMPARE(choice.path, copy);
        QCOMPARE(readBytes(copy), records({"ant", "bee"}));
        // QFile::copy() carries the permissions over, so a copy of the read-only list would be
        // read-only too unless write permission is added; the user could then not edit it.
        QVERIFY(QFileInfo(copy).permissions().testFlag(QFileDevice::WriteOwner));

        // The teacher's edits stay: the copy is made only once, and the shipped list is as it was.
        writeBytes(copy, records({"cow"}));
        // Same arguments as before, but now the copy exists. Copying again would bring back ant
        // and bee in place of cow.
        choice = chooseSampleList(shipped, true, folder);
        QCOMPARE(choice.path, copy);
        QCOMPARE(readBytes(copy), records({"cow"}));
        QCOMPARE(readBytes(shipped), records({"ant", "bee"}));
    }

    void theInterfaceLanguageChoosesItsSampleList_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("name");
        // The languages are in order of preference, and a region such as DE does not keep the
        // German list from being found.
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "words-de.dat";
        // Italian has no list, so the search goes on to the next language instead of falling back
        // to words.dat at once. There is no plain "es" entry, so es-MX itself must lead to
        // words-es.dat.
        QTest::newRow("Spanish after a language without a list") << QStringList{"it", "es-MX"} << "words-es.dat";
        QTest::newRow("French, not shipped here") << QStringList{"fr-FR"} << "words.dat";
        QTest::newRow("English") << QStringList{"en-US"} << "words.dat";
    }
    void theInterfaceLanguageChoosesItsSampleList()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, name);
        QTemporaryDir program;
        // These three files are all the program folder holds; without a words-fr.dat, the French
        // row ends at words.dat.
        for (const char *shipped : {"words.dat", "words-de.dat", "words-es.dat"})
            writeBytes(program.filePath(QLatin1String(shipped)), records({"ant", "bee"}));
        QCOMPARE(sampleListFileName(program.path(), languages), name);
    }

    // A copy of each language of its own: the German copy is not the English one made before.
    void anInstallCopiesEachLanguageUnderItsName()
    {
        QTemporaryDir program, user;
        writeBytes(program.filePath(QStringLiteral("words.dat")), records({"ant"}));
        writeBytes(program.filePath(QStringLiteral("words-de.dat")), records({"Ameise"}));
        const QString folder = user.filePath(QStringLiteral("Hangman"));
        // Makes the English copy first, in the same folder, so that the next call finds a copy
        // there already and must still make its own.
        QCOMPARE(chooseSampleList(program.filePath(QStringLiteral("words.dat")), true, folder).path,
                 folder + QStringLiteral("/words.dat"));
        const SampleListChoice german = chooseSampleList(program.filePath(QStringLiteral("words-de.dat")), true, folder);
        QCOMPARE(german.path, folder + QStringLiteral("/words-de.dat"));
        // The contents are checked as well as the name, since the English words under the German
        // name would pass a test of the path alone.
        QCOMPARE(readBytes(german.path), records({"Ameise"}));
    }

    void aMissingSampleOfAnInstallIsReported()
    {
        QTemporaryDir program, user;
        const QString folder = user.filePath(QStringLiteral("Hangman"));
        // The program folder is empty, so there is nothing to copy. The failure shows as an empty
        // path together with a message, and callers have to check for it before opening the list.
        const SampleListChoice choice =
            chooseSampleList(program.filePath(QStringLiteral("words.dat")), true, folder);
        QVERIFY(choice.path.isEmpty());
        QVERIFY2(choice.problem.startsWith(QStringLiteral("The sample word list")), qPrintable(choice.problem));
        // The user's folder must not be left behind when there was nothing to put in it.
        QVERIFY(!QFileInfo::exists(folder));
    }
};

QTEST_GUILESS_MAIN(StartingListTest)
#include "tst_starting_list.moc"
