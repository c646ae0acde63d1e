#pragma once

#include "game/ScoreBook.h"
#include "wordlist/ErrorReporter.h"
#include "wordlist/FileSystem.h"
#include "wordlist/ListState.h"
#include "wordlist/Pacing.h"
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
    WelcomeWindow &welcome() { return *m_welcome; }
    CreateNewListWindow &createNewList() { return *m_createNewList; }
    WordTransferWindow &wordTransfer() { return *m_wordTransfer; }
    DatabaseEditorWindow &databaseEditor() { return *m_editor; }
    ScoreBook &scores() { return m_scores; }
    ScoresWindow &scoresWindow() { return *m_scoresWindow; }
    WorksheetWindow &worksheet() { return *m_worksheet; }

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
    Pacing m_pacing;
    std::unique_ptr<HangmanWindow> m_main;
    std::unique_ptr<WelcomeWindow> m_welcome;
    std::unique_ptr<CreateNewListWindow> m_createNewList;
    std::unique_ptr<WordTransferWindow> m_wordTransfer;
    // The word list editor's window shows the index of the current list from the first load on.
    std::unique_ptr<DatabaseEditorWindow> m_editor;
    // The classroom's commands: kept scores, the Scores window, worksheets.
    ScoreBook m_scores;
    std::unique_ptr<ScoresWindow> m_scoresWindow;
    std::unique_ptr<WorksheetWindow> m_worksheet;
    void connectClassroomCommands();
};
