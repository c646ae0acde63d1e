#include "../../tools/hangman-words/AppendRecords.h"
#include "ToolRun.h"
#include "support/ListFixture.h"
#include "wordlist/ListState.h"

#include <QtTest>
#include <fcntl.h>
#include <set>
#include <unistd.h>

namespace {
// The game's editor on the same list: its own list state, holding the list's claim.
struct Editor
{
    FileSystem fileSystem;
    ListState lists{fileSystem};
    int owner = 0;
};

std::set<QByteArray> wordsIn(const QByteArray &list)
{
    std::set<QByteArray> words;
    for (qsizetype at = 0; at + WordEntry::RecordSize <= list.size(); at += WordEntry::RecordSize)
        words.insert(list.mid(at, WordEntry::WordWidth).trimmed());
    return words;
}

// The tool's lines of stderr go nowhere while it is called a thousand times.
class QuietStderr
{
public:
    QuietStderr() : m_saved(::dup(2))
    {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 2);
        ::close(null);
    }
    ~QuietStderr()
    {
        ::dup2(m_saved, 2);
        ::close(m_saved);
    }

private:
    int m_saved;
};
} // namespace

// The commands that write a list claim it as the editing windows do, and their saves lose nothing
// another program adds meanwhile.
class TestToolLocks : public ToolTest
{
    Q_OBJECT
private slots:
    void init() { makeFolder(); }
    void cleanup() { removeFolder(); }

    void aListTheEditorHoldsIsNotWritten_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("import") << "import";
        QTest::newRow("import-kvtml") << "import-kvtml";
        QTest::newRow("compact") << "compact";
    }
    void aListTheEditorHoldsIsNotWritten()
    {
        QFETCH(QString, command);
        const QByteArray list = records({"one"}) + deletedRecord("gone");
        writeBytes(listPath(), list);
        Editor editor;
        QVERIFY(editor.lists.openCurrentList(listPath()).empty());
        QVERIFY(editor.lists.claimForEditing(ListRole::Current, &editor.owner).empty());
        QVERIFY(editor.lists.currentList()->isWritable());

        QStringList args{command};
        if (command == QLatin1String("import")) {
            writeBytes(textPath(), "two\tThe second\n");
            args << textPath();
        } else if (command == QLatin1String("import-kvtml")) {
            const QString kvtml = path(QStringLiteral("words.kvtml"));
            writeBytes(kvtml, "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"/></identifiers><entries>"
                              "<entry id=\"0\"><translation id=\"0\"><text>two</text></translation></entry>"
                              "</entries></kvtml>");
            args << kvtml;
        }
        args << listPath();
        const ToolRun held = run(args);
        QCOMPARE(held.exitCode, 1);
        QVERIFY2(held.err.contains("in use by another program") && held.err.contains(QFile::encodeName(listPath())),
                 held.err);
        QCOMPARE(readBytes(listPath()), list);
        QVERIFY(!QFile::exists(path(ListState::DatabaseBackup)));

        // The editor's own save on leaving is untouched by the command, and then the command runs.
        Failure failure;
        QCOMPARE(editor.lists.currentList()->append(WordEntry::fromRecord(record("three").constData(), 133), &failure),
                 qint64(3));
        editor.lists.setBackupFolder(dir->path());
        QVERIFY(editor.lists.SaveDatabase().empty());
        QCOMPARE(readBytes(listPath()), record("one", "About one") + record("three"));
        editor.lists.releaseClaims(&editor.owner);
        const ToolRun free = run(args);
        QVERIFY2(free.exitCode == 0, free.err);
    }

    // import and compact at once on one list, a thousand times over (three compacts running in turn
    // beside the imports): every word import said it added is in the list at the end; an import turned
    // away while a compact held the list said so, and is tried again.
    void importDuringCompactLosesNothing()
    {
        writeBytes(listPath(), records({"first", "second"}) + deletedRecord("gone"));
        const QStringList compactArgs{QStringLiteral("compact"), QStringLiteral("--force"), listPath()};
        std::vector<std::unique_ptr<QProcess>> compacting;
        for (int i = 0; i < 3; ++i) {
            compacting.push_back(std::make_unique<QProcess>());
            compacting.back()->setWorkingDirectory(dir->path());
            compacting.back()->start(QStringLiteral(HANGMAN_WORDS), compactArgs);
        }
        int compacts = 0;
        int refusals = 0;
        std::vector<QByteArray> added;
        {
            QuietStderr quiet;
            for (int round = 0; round < 1000; ++round) {
                WordEntry word;
                word.setText(QStringLiteral("w%1").arg(round), QStringLiteral("Round %1").arg(round));
                while (!appendAllOrNothing(listPath(), {word}))
                    ++refusals;
                added.push_back(QByteArray("w") + QByteArray::number(round));
                for (auto &process : compacting)
                    if (process->waitForFinished(0)) {
                        compacts += process->exitCode() == 0;
                        process->start(QStringLiteral(HANGMAN_WORDS), compactArgs);
                    }
                ::usleep(500); // about a compact's length for every fifty imports
            }
        }
        for (auto &process : compacting) {
            QVERIFY(process->waitForFinished(30000));
            compacts += process->exitCode() == 0;
        }

        const std::set<QByteArray> words = wordsIn(readBytes(listPath()));
        int lost = 0;
        for (const QByteArray &word : added)
            lost += words.count(word) == 0;
        qInfo("1000 rounds: %d compacts, %d imports turned away and tried again, %d words lost", compacts, refusals, lost);
        QCOMPARE(lost, 0);
        QVERIFY(words.count("first") == 1 && words.count("second") == 1);
        QVERIFY(compacts > 0);
    }
};

QTEST_GUILESS_MAIN(TestToolLocks)
#include "tst_tool_locks.moc"
