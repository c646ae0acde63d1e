// The editor's File > Exit on a full list after edits (a word changed and one deleted, in the file and in
// the index as the editor leaves them), timed through the real path (the menu command, offscreen) until
// the window is gone, against the save's floor: one read of the list, the backup written, the compacted
// list written beside it, synced and put in its place. Ten rounds in turns; the median ratio:
// QT_QPA_PLATFORM=offscreen build/editor-exit-bench [rounds]
#include "GeneratedList.h"

#include "Program.h"
#include "editors/ui/DatabaseEditorWindow.h"
#include "game/ui/HangmanWindow.h"
#include "presentation/forms/BuiltForm.h"
#include "support/ScriptedPlatform.h"
#include "base/ErrorReporter.h"
#include "wordlist/ListState.h"
#include "base/SettingsStore.h"
#include "wordlist/WordEntry.h"
#include "wordlist/WordListFile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QByteArray liveRecords(const QByteArray &bytes)
{
    QByteArray live;
    for (qsizetype at = 0; at + WordEntry::RecordSize <= bytes.size(); at += WordEntry::RecordSize) {
        if (WordEntry::isLiveRecord(bytes.constData() + at))
            live.append(bytes.constData() + at, WordEntry::RecordSize);
    }
    return live;
}

// Two edits as the editor leaves them, each in the file and in the index: a word changed, one deleted.
// Returns the list's bytes after them.
QByteArray editBoth(ListState &lists)
{
    WordIndex &index = lists.index();
    WordListFile &list = *lists.currentList();
    Failure failure;
    const qint16 changed = index.at(index.count() / 2).recordNumber;
    WordEntry entry;
    entry.setText(QStringLiteral("zebra"), QStringLiteral("An animal with stripes."));
    if (!list.write(changed, entry, &failure))
        qFatal("cannot edit the list");
    index.removeAt(index.count() / 2);
    index.insert(QStringLiteral("zebra"), changed);
    const qint16 deleted = index.at(index.count() / 3).recordNumber;
    entry.Deleted = WordEntry::DeletedMark;
    if (!list.write(deleted, entry, &failure))
        qFatal("cannot edit the list");
    index.removeAt(index.count() / 3);
    QFile file(lists.currentListPath());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// What any save of this list must do at the least.
void saveFloor(const QString &listPath, const QString &backupPath, const QByteArray &compacted)
{
    QFile list(listPath);
    list.open(QIODevice::ReadOnly);
    const QByteArray before = list.readAll();
    list.close();
    QFile backup(backupPath);
    backup.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    backup.write(before);
    backup.close();
    QSaveFile replacement(listPath);
    replacement.open(QIODevice::WriteOnly);
    replacement.write(compacted);
    replacement.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const GeneratedList &generated = GeneratedList::instance();
    QDir::setCurrent(generated.folder()); // the save's backup goes to the working folder
    const QString backup = QDir(generated.folder()).filePath(ListState::DatabaseBackup);

    ScriptedPlatform scripted;
    scripted.forbidMessages(); // a message would mean the save failed
    QTemporaryDir dir;
    IniSettingsStore settings(dir.filePath(QStringLiteral("Hangman.ini")));
    Program program(scripted.platform(), settings, dir.path());
    QAction *edit = program.mainWindow().form().action(QStringLiteral("EditDatabaseMenu"));
    QAction *exit = program.databaseEditor().form().action(QStringLiteral("ExitMenu"));

    std::vector<double> exits, floors, ratios;
    for (int round = 0; round < rounds; ++round) {
        generated.restore();
        program.lists().nameList(ListRole::Current, generated.path());
        ErrorReporter(scripted).tell(program.lists().LoadWordList());
        edit->trigger();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        if (!program.databaseEditor().isVisible())
            qFatal("the editor did not open");
        const QByteArray edited = editBoth(program.lists());
        // The views take in the edits at the event loop's next turns, long before a user reaches the menu.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        const QByteArray compacted = liveRecords(edited);

        QElapsedTimer timer;
        timer.start();
        exit->trigger();
        while (program.databaseEditor().isVisible())
            QCoreApplication::processEvents();
        const double exitMs = timer.nsecsElapsed() / 1e6;
        if (QFile(generated.path()).size() != compacted.size() || !scripted.verifyNothingUnexpected())
            qFatal("the editor's exit did not save the list");

        QFile::remove(backup);
        QFile original(generated.path());
        original.open(QIODevice::WriteOnly);
        original.write(edited);
        original.close();
        timer.start();
        saveFloor(generated.path(), backup, compacted);
        const double floorMs = timer.nsecsElapsed() / 1e6;

        exits.push_back(exitMs);
        floors.push_back(floorMs);
        ratios.push_back(exitMs / floorMs);
        std::printf("round %2d   exit %7.1f ms   floor %7.1f ms\n", round + 1, exitMs, floorMs);
    }
    std::printf("median: File > Exit %.1f ms, the save's floor %.1f ms, ratio %.2f (goal 1.5)\n", median(exits),
                median(floors), median(ratios));
    return 0;
}
