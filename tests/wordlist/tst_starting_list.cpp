// The lists the program opens at start: one named on the command line, and the sample list.
#include "support/ListFixture.h"
#include "wordlist/StartingList.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class StartingListTest : public QObject
{
    Q_OBJECT

private slots:
    void namedList_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem"); // the start of the message; empty: it can be opened
        QTest::newRow("a list") << "list" << "";
        QTest::newRow("an empty file") << "empty" << "";
        QTest::newRow("32,767 records") << "full" << "";
        QTest::newRow("missing") << "missing" << "The word list";
        QTest::newRow("a folder") << "folder" << "folder";
        QTest::newRow("unreadable") << "unreadable" << "The word list";
        QTest::newRow("32,768 records") << "over" << "The word list";
    }
    void namedList()
    {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("NAMED.DAT"));
        if (kind == "list" || kind == "unreadable")
            writeBytes(path, records({"ant", "bee"}));
        else if (kind == "empty")
            writeBytes(path, {});
        else if (kind == "full" || kind == "over")
            writeBytes(path, QByteArray((kind == "full" ? 32767 : 32768) * WordEntry::RecordSize, ' '));
        else if (kind == "folder")
            QDir().mkpath(path);
        if (kind == "unreadable") {
            QFile(path).setPermissions(QFileDevice::WriteOwner);
            if (QFile(path).open(QIODevice::ReadOnly))
                QSKIP("the file stays readable to this user");
        }
        const QString found = problemWithNamedList(path);
        if (kind == "folder")
            QCOMPARE(found, QDir::toNativeSeparators(path) + QStringLiteral(" is a folder, not a word list."));
        else if (problem.isEmpty())
            QCOMPARE(found, QString());
        else
            QVERIFY2(found.startsWith(problem) && found.contains(path), qPrintable(found));
        if (kind == "missing")
            QVERIFY(!QFileInfo::exists(path)); // looking creates nothing
    }

    void aWritableFolderKeepsTheShippedList()
    {
        QTemporaryDir program, user;
        const QString shipped = program.filePath(QStringLiteral("words.dat"));
        const SampleListChoice choice = chooseSampleList(shipped, true, user.filePath(QStringLiteral("Hangman")));
        QCOMPARE(choice.path, shipped);
        QVERIFY(choice.problem.isEmpty());
        QVERIFY(!QFileInfo::exists(user.filePath(QStringLiteral("Hangman"))));
    }

    void aReadOnlyFolderGivesTheUserACopyOnce()
    {
        QTemporaryDir program, user;
        const QString shipped = program.filePath(QStringLiteral("words.dat"));
        writeBytes(shipped, records({"ant", "bee"}));
        QFile(shipped).setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        const QString folder = user.filePath(QStringLiteral("share/Hangman"));
        const QString copy = folder + QStringLiteral("/words.dat");

        SampleListChoice choice = chooseSampleList(shipped, false, folder);
        QCOMPARE(choice.path, copy);
        QCOMPARE(readBytes(copy), records({"ant", "bee"}));
        QVERIFY(QFileInfo(copy).permissions().testFlag(QFileDevice::WriteOwner));

        // The teacher's edits stay: the copy is made only once.
        writeBytes(copy, records({"cow"}));
        choice = chooseSampleList(shipped, false, folder);
        QCOMPARE(choice.path, copy);
        QCOMPARE(readBytes(copy), records({"cow"}));
    }

    void theInterfaceLanguageChoosesItsSampleList_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("name");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "words-de.dat";
        QTest::newRow("Spanish after a language without a list") << QStringList{"it", "es-MX"} << "words-es.dat";
        QTest::newRow("French, not shipped here") << QStringList{"fr-FR"} << "words.dat";
        QTest::newRow("English") << QStringList{"en-US"} << "words.dat";
    }
    void theInterfaceLanguageChoosesItsSampleList()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, name);
        QTemporaryDir program;
        for (const char *shipped : {"words.dat", "words-de.dat", "words-es.dat"})
            writeBytes(program.filePath(QLatin1String(shipped)), records({"ant", "bee"}));
        QCOMPARE(sampleListFileName(program.path(), languages), name);
    }

    // A copy of each language of its own: the German copy is not the English one made before.
    void aReadOnlyFolderCopiesEachLanguageUnderItsName()
    {
        QTemporaryDir program, user;
        writeBytes(program.filePath(QStringLiteral("words.dat")), records({"ant"}));
        writeBytes(program.filePath(QStringLiteral("words-de.dat")), records({"Ameise"}));
        const QString folder = user.filePath(QStringLiteral("Hangman"));
        QCOMPARE(chooseSampleList(program.filePath(QStringLiteral("words.dat")), false, folder).path,
                 folder + QStringLiteral("/words.dat"));
        const SampleListChoice german = chooseSampleList(program.filePath(QStringLiteral("words-de.dat")), false, folder);
        QCOMPARE(german.path, folder + QStringLiteral("/words-de.dat"));
        QCOMPARE(readBytes(german.path), records({"Ameise"}));
    }

    void aMissingSampleInAReadOnlyFolderIsReported()
    {
        QTemporaryDir program, user;
        const QString folder = user.filePath(QStringLiteral("Hangman"));
        const SampleListChoice choice =
            chooseSampleList(program.filePath(QStringLiteral("words.dat")), false, folder);
        QVERIFY(choice.path.isEmpty());
        QVERIFY2(choice.problem.startsWith(QStringLiteral("The sample word list")), qPrintable(choice.problem));
        QVERIFY(!QFileInfo::exists(folder));
    }
};

QTEST_GUILESS_MAIN(StartingListTest)
#include "tst_starting_list.moc"
