#include "Program.h"

#include "editors/ui/CreateNewListWindow.h"
#include "editors/ui/WordTransferWindow.h"
#include "editors/ui/DatabaseEditorWindow.h"
#include "editors/ui/WelcomeWindow.h"
#include "editors/ui/WorksheetWindow.h"
#include "game/ui/HangmanWindow.h"
#include "game/ui/ScoresWindow.h"
#include "platform/Platform.h"
#include "wordlist/StartingList.h"

#include <QFileInfo>
#include <QStandardPaths>

Program::Program(Platform &platform, SettingsStore &settings, const QString &programFolder, FileSystem *fileSystem)
    : m_platform(platform),
      m_fileSystem(fileSystem ? *fileSystem : m_ownFileSystem),
      m_errors(platform.messages),
      m_lists(m_fileSystem, m_errors, platform.messages),
      m_pacing(platform.clock),
      m_main(std::make_unique<HangmanWindow>(m_lists, platform, m_errors, m_pacing, settings)),
      m_welcome(std::make_unique<WelcomeWindow>(m_lists, platform, programFolder, m_main.get())),
      m_createNewList(std::make_unique<CreateNewListWindow>(m_lists, platform, m_errors, m_main.get())),
      m_wordTransfer(std::make_unique<WordTransferWindow>(m_lists, platform, m_errors, m_main.get())),
      m_editor(std::make_unique<DatabaseEditorWindow>(m_lists, platform, m_errors, m_main.get())),
      m_scores(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Hangman")),
      m_scoresWindow(std::make_unique<ScoresWindow>(m_scores, platform, m_main.get())),
      m_worksheet(std::make_unique<WorksheetWindow>(m_lists, platform, m_editor.get()))
{
    m_lists.setView(this);
    m_main->setWelcome([this] { m_welcome->exec(); });
    m_main->setCreateNewList([this] { m_createNewList->show(); });
    m_main->setTransferWords([this] { m_wordTransfer->showModeless(); });
    m_main->setEditWordList([this] { m_editor->showModeless(); });
    m_welcome->setCreateNewList([this] { m_createNewList->exec(); });
    // The windows that close or replace the current list end the game drawn from it.
    const auto resetBoard = [this] { m_main->game().ResetBoard(); };
    m_welcome->setResetBoard(resetBoard);
    m_createNewList->setResetBoard(resetBoard);
    m_wordTransfer->transfer().setResetBoard(resetBoard);
    m_editor->setResetBoard(resetBoard);
    m_createNewList->setTargets({
        [this](const QString &path) { m_editor->showListPath(path); },
        [this] { m_editor->showModal(); },
        [this] { m_wordTransfer->showModal(); },
    });
    connectClassroomCommands();
}

void Program::connectClassroomCommands()
{
    m_main->game().keepScore(&m_scores);
    m_scores.setChanged([this] { m_scoresWindow->refresh(); });
    m_main->setShowScores([this] {
        m_scores.useList(m_lists.DatabaseFile);
        m_scoresWindow->showScores();
    });
    m_editor->setPrintWordList([this] { m_worksheet->showFor(m_lists.DatabaseFile); });
}

Program::~Program()
{
    m_lists.setView(nullptr);
}

void Program::start()
{
    m_main->show();
    // Window managers activate a new window themselves; without one the window must ask.
    m_main->activateWindow();
}

bool Program::openNamedList(const QString &path)
{
    const QString problem = problemWithNamedList(path);
    if (!problem.isEmpty()) {
        m_platform.messages.showMessage(problem, ProgramTitle);
        return false;
    }
    m_lists.DatabaseFile = QFileInfo(path).absoluteFilePath();
    return true;
}

void Program::clearEditorBoxes()
{
    m_editor->setWordText(QString());
    m_editor->setDefinitionText(QString());
}

void Program::selectFirstIndexEntry()
{
    m_editor->selectRow(0);
}

void Program::setRestartGameEnabled(bool enabled)
{
    m_main->setRestartGameEnabled(enabled);
}

void Program::showListPath(const QString &path)
{
    m_scores.useList(path); // another list, another score
    m_editor->showListPath(path);
    m_main->showListPath(path);
}
