#include "game/ScoreBook.h"
#include "support/FaultyFileSystem.h"
#include "support/ListFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

// The score rules: this run's count, the kept totals and missed words per list, and their file.
class ScoreBookTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    FaultyFileSystem files;
    QString folder() const { return dir.filePath("Hangman"); }
    QString list(const char *name) const { return dir.filePath(QLatin1String(name)); }

    QString summary(const ScoreBook &book) const
    {
        const auto &s = book.session();
        const auto &k = book.kept();
        QStringList missed;
        for (const auto &m : book.mostMissed(QLocale::c()))
            missed << m.word + "=" + QString::number(m.count);
        return QStringLiteral("%1/%2/%3 kept %4/%5 [%6]").arg(s.wins).arg(s.losses).arg(s.run).arg(k.wins).arg(k.losses)
            .arg(missed.join(' '));
    }

private slots:
    void init()
    {
        files.readOnlyFolder.clear();
        QDir(folder()).removeRecursively();
        writeBytes(list("A.DAT"), records({"cat", "dog"}));
        writeBytes(list("B.DAT"), records({"owl"}));
    }

    void winsLossesAndRun()
    {
        ScoreBook book(folder(), files);
        const QString a = list("A.DAT");
        book.record(a, true, "cat");
        book.record(a, true, "dog");
        QCOMPARE(summary(book), QStringLiteral("2/0/2 kept 2/0 []"));
        book.record(a, false, "cat");
        QCOMPARE(summary(book), QStringLiteral("2/1/0 kept 2/1 [cat=1]"));
    }

    // Most often first; equal counts in the word order.
    void missedOrder()
    {
        ScoreBook book(folder(), files);
        const QString a = list("A.DAT");
        for (const char *w : {"dog", "Zebra", "ant", "dog", "zebra", "dog", "ant"})
            book.record(a, false, QLatin1String(w));
        QCOMPARE(summary(book).section(' ', 3), QStringLiteral("[dog=3 ant=2 Zebra=1 zebra=1]"));
    }

    void missedInTheListsLanguage()
    {
        ScoreBook book(folder(), files);
        for (const char *w : {"öga", "zon", "ål"})
            book.record(list("A.DAT"), false, QString::fromUtf8(w));
        QStringList words;
        for (const auto &m : book.mostMissed(QLocale(QLocale::Swedish)))
            words << m.word;
        QCOMPARE(words, QStringList({"zon", "ål", "öga"}));
    }

    // Another list starts this run's count again and has scores of its own; the first list's are kept.
    void resetWithTheList()
    {
        ScoreBook book(folder(), files);
        book.record(list("A.DAT"), false, "cat");
        book.record(list("B.DAT"), true, "owl");
        QCOMPARE(summary(book), QStringLiteral("1/0/1 kept 1/0 []"));
        book.useList(list("B.DAT")); // the same list again changes nothing
        QCOMPARE(book.session().wins, 1);
        // Back to the first list, spelt another way: its kept scores, a fresh count for this run.
        book.useList(dir.path() + "/./A.DAT");
        QCOMPARE(summary(book), QStringLiteral("0/0/0 kept 0/1 [cat=1]"));
    }

    void keptAcrossRuns()
    {
        {
            ScoreBook first(folder(), files);
            first.record(list("A.DAT"), false, "dog");
            first.record(list("A.DAT"), true, "cat");
        }
        ScoreBook next(folder(), files);
        next.useList(list("A.DAT"));
        QCOMPARE(summary(next), QStringLiteral("0/0/0 kept 1/1 [dog=1]"));
        QVERIFY(!QFile::exists(list("A.DAT") + ".json")); // never beside or in the list
        QCOMPARE(readBytes(list("A.DAT")), records({"cat", "dog"}));
    }

    void clearEmptiesAndRemovesTheFile()
    {
        ScoreBook book(folder(), files);
        book.record(list("A.DAT"), false, "dog");
        QVERIFY(QFile::exists(book.fileOf(list("A.DAT"))));
        QVERIFY(!book.clear());
        QCOMPARE(summary(book), QStringLiteral("0/0/0 kept 0/0 []"));
        QVERIFY(!QFile::exists(book.fileOf(list("A.DAT"))));
        ScoreBook next(folder(), files);
        next.useList(list("A.DAT"));
        QCOMPARE(summary(next), QStringLiteral("0/0/0 kept 0/0 []"));
    }

    // A file that is not a score file reads as no scores, and the next result writes it whole again;
    // one that cannot be read as scores at all is first kept aside, unchanged, under a name that says so.
    void brokenFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("keptAside");
        QTest::newRow("empty") << QByteArray() << "0/0 []" << true;
        QTest::newRow("not JSON") << QByteArray("wins=4\x01\xff") << "0/0 []" << true;
        QTest::newRow("an array") << QByteArray("[1,2,3]") << "0/0 []" << true;
        QTest::newRow("another list's") << QByteArray(R"({"list":"/elsewhere/X.DAT","wins":9})") << "0/0 []" << false;
        QTest::newRow("nonsense counts")
            << QByteArray(R"({"list":"@","wins":-3,"losses":"many","missed":[{"word":"cat","count":2.5},)"
                          R"({"word":"","count":4},{"word":"dog","count":1e30},7,{"word":"owl","count":2}]})")
            << "0/0 [owl=2]" << false;
        QTest::newRow("a count of -1") << QByteArray(R"({"list":"@","wins":-1,"losses":-1,"missed":[{"word":"cat","count":-1}]})")
                                       << "0/0 []" << false;
        QTest::newRow("truncated") << QByteArray(R"({"list":"@","wins":3,"losses":)") << "0/0 []" << true;
    }
    void brokenFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, kept);
        QFETCH(bool, keptAside);
        const QString a = QFileInfo(list("A.DAT")).canonicalFilePath();
        ScoreBook book(folder(), files);
        QDir().mkpath(folder());
        content.replace("\"@\"", QJsonDocument(QJsonObject{{"l", a}}).toJson(QJsonDocument::Compact).mid(5).chopped(1));
        writeBytes(book.fileOf(a), content);
        book.useList(a);
        QCOMPARE(summary(book).section(' ', 2), kept);
        const QString aside = book.fileOf(a).chopped(5) + "-unreadable.json";
        QCOMPARE(book.unreadableKeptAt(), keptAside ? aside : QString());
        QCOMPARE(QFile::exists(aside), keptAside);
        if (keptAside)
            QCOMPARE(readBytes(aside), content);
        book.record(a, true, "cat");
        const QJsonObject saved = QJsonDocument::fromJson(readBytes(book.fileOf(a))).object();
        QCOMPARE(saved.value("list").toString(), a);
        QCOMPARE(saved.value("wins").toInt(), 1);
        QVERIFY(book.saveProblem().isEmpty());
    }

    // A second unreadable file never takes the place of the first one kept aside.
    void unreadableFilesAreKeptApart()
    {
        const QString a = QFileInfo(list("A.DAT")).canonicalFilePath();
        QDir().mkpath(folder());
        QStringList kept;
        for (const QByteArray &content : {QByteArray("first"), QByteArray("second")}) {
            ScoreBook book(folder(), files);
            writeBytes(book.fileOf(a), content);
            book.useList(a);
            kept << book.unreadableKeptAt();
            QCOMPARE(readBytes(kept.last()), content);
        }
        QCOMPARE(QFileInfo(kept.at(1)).fileName(), QFileInfo(kept.at(0)).completeBaseName() + "-2.json");
    }

    // The file is replaced whole, by a rename: a second name of the old file still reads the old
    // scores (a rewrite in place would have changed them), and nothing else is left in the folder.
    void atomicRewrite()
    {
        ScoreBook book(folder(), files);
        const QString a = list("A.DAT");
        book.record(a, false, "cat");
        const QByteArray before = readBytes(book.fileOf(a));
        const QString oldName = dir.filePath("old-scores.json");
        QVERIFY(::link(QFile::encodeName(book.fileOf(a)).constData(), QFile::encodeName(oldName).constData()) == 0);
        book.record(a, false, "dog");
        QCOMPARE(readBytes(oldName), before);
        QCOMPARE(QJsonDocument::fromJson(readBytes(book.fileOf(a))).object().value("losses").toInt(), 2);
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{QFileInfo(book.fileOf(a)).fileName()});
    }

    // A folder that cannot be written keeps the old file, and the failure is told, naming the file.
    void unwritableFolderKeepsTheOldFile()
    {
        ScoreBook book(folder(), files);
        const QString a = list("A.DAT");
        book.record(a, false, "cat");
        const QByteArray before = readBytes(book.fileOf(a));
        files.readOnlyFolder = folder();
        const auto failed = book.record(a, false, "dog");
        QVERIFY(failed);
        QCOMPARE(book.saveProblem(), failed->description);
        QVERIFY2(book.saveProblem().contains(book.fileOf(a)), qPrintable(book.saveProblem()));
        QCOMPARE(readBytes(book.fileOf(a)), before);
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{QFileInfo(book.fileOf(a)).fileName()});
        files.readOnlyFolder.clear();
        QVERIFY(!book.record(a, true, "owl"));
        QVERIFY(book.saveProblem().isEmpty());
        QCOMPARE(QJsonDocument::fromJson(readBytes(book.fileOf(a))).object().value("losses").toInt(), 2);
        QCOMPARE(book.kept().wins, 1);
    }
};

QTEST_GUILESS_MAIN(ScoreBookTest)
#include "tst_score_book.moc"
