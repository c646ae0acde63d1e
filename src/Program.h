#pragma once

#include "game/ScoreBook.h"
#include "base/ErrorReporter.h"
#include "wordlist/FileSystem.h"
#include "wordlist/ListState.h"
#include "wordlist/WordListView.h"

#include <memory>

class CreateNewListWindow;
class WordTransferWindow;
class DatabaseEditorWindow;
class HangmanWindow;
class ScoresWindow;
class WorksheetWindow;
class SettingsStore;
class WelcomeWindow;
struct Platform;

// The whole program: the shared list state, the windows, and what loading a list shows in them.
class Program : public WordListView
{
public:
    // fileSystem: the program's own when null; tests hand in one that fails on purpose.
    Program(Platform &platform, SettingsStore &settings, const QString &programFolder,
            FileSystem *fileSystem = nullptr);
    ~Program() override;

    void start(); // shows the main window; its first activation takes it from there
    // A list named when the program is started replaces the remembered one; false (with a message
    // shown) when it cannot be opened, and the remembered list stays.
    bool openNamedList(const QString &path);

    ListState &lists() { return m_lists; }
    HangmanWindow &mainWindow() { return *m_main; }
    // The other windows are built when first needed: the main window comes up without them.
    WelcomeWindow &welcome();
    CreateNewListWindow &createNewList();
    WordTransferWindow &wordTransfer();
    DatabaseEditorWindow &databaseEditor();
    ScoreBook &scores() { return m_scores; }
    ScoresWindow &scoresWindow();
    WorksheetWindow &worksheet();

    // WordListView
    void clearEditorBoxes() override;
    void selectFirstIndexEntry() override;
    void setRestartGameEnabled(bool enabled) override;
    void showListPath(const QString &path) override;

private:
    Platform &m_platform;
    FileSystem m_ownFileSystem;
    FileSystem &m_fileSystem;
    ErrorReporter m_errors;
    ListState m_lists;
    QString m_programFolder;
    QString m_shownListPath; // as the last load showed it, for an editor built after it
    bool m_listShown = false;
    std::unique_ptr<HangmanWindow> m_main;
    std::unique_ptr<WelcomeWindow> m_welcome;
    std::unique_ptr<CreateNewListWindow> m_createNewList;
    std::unique_ptr<WordTransferWindow> m_wordTransfer;
    // The word list editor's window shows the index of the current list, and the last load's path.
    std::unique_ptr<DatabaseEditorWindow> m_editor;
    // The classroom's commands: kept scores, the Scores window, worksheets.
    ScoreBook m_scores;
    ListFormat m_scoredFormat; // of the list the scores are kept for, which orders its missed words
    std::unique_ptr<ScoresWindow> m_scoresWindow;
    std::unique_ptr<WorksheetWindow> m_worksheet;
    void resetBoard();
    // The scores follow the current list, named path.
    void scoreCurrentList(const QString &path);
};
