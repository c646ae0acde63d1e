/*
 * Joins the shared list state, the scores and the windows. The constructor hangs the commands on
 * the main window; each other window is built by its accessor on the first call and kept for later
 * ones. News of a loaded list comes in through the WordListView methods, and showListPath passes
 * it on to the scores, the editor if there is one, and the main window. The editor and the Scores
 * window may be built after a load, so the path and the format are kept in members and handed to
 * them then.
 */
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
#include "wordlist/WordOrder.h"

#include <QFileInfo>

Program::Program(Platform &platform, SettingsStore &settings, const QString &programFolder, FileSystem *fileSystem)
    : m_platform(platform),
      m_fileSystem(fileSystem ? *fileSystem : m_ownFileSystem),
      m_errors(platform.messages),
      m_lists(m_fileSystem),
      m_programFolder(programFolder),
      m_main(std::make_unique<HangmanWindow>(m_lists, platform, m_errors, settings)),
      m_scores(ScoreBook::defaultFolder(), m_fileSystem)
{
    m_lists.setView(this);
    // These lambdas call the accessors only when the command runs, so hanging them here builds no
    // window.
    m_main->setWelcome([this] { welcome().exec(); });
    m_main->setCreateNewList([this] { createNewList().show(); });
    m_main->setTransferWords([this] { wordTransfer().showModeless(); });
    m_main->setEditWordList([this] { databaseEditor().showModeless(); });
    m_main->game().keepScore(&m_scores);
    m_scores.setChanged([this] {
        if (m_scoresWindow)
            m_scoresWindow->refresh();
    });
    // The Scores window is given both the kept scores and the match, so a change in either
    // refreshes it. A window not yet built is skipped, not built for the refresh.
    QObject::connect(m_main.get(), &HangmanWindow::matchChanged, m_main.get(), [this] {
        if (m_scoresWindow)
            m_scoresWindow->refresh();
    });
    m_main->setShowScores([this] {
        // This comes before scoresWindow(), because a window built there takes the format that
        // this call stores.
        scoreCurrentList(m_lists.currentListPath());
        scoresWindow().showScores();
    });
}

// The windows that close or replace the current list end the game drawn from it.
void Program::resetBoard()
{
    m_main->game().ResetBoard();
}

WelcomeWindow &Program::welcome()
{
    if (!m_welcome) {
        m_welcome = std::make_unique<WelcomeWindow>(m_lists, m_platform, m_programFolder, m_main.get());
        m_welcome->setCreateNewList([this] { createNewList().exec(); });
        m_welcome->setResetBoard([this] { resetBoard(); });
    }
    return *m_welcome;
}

CreateNewListWindow &Program::createNewList()
{
    if (!m_createNewList) {
        m_createNewList = std::make_unique<CreateNewListWindow>(m_lists, m_platform, m_errors, m_main.get());
        m_createNewList->setResetBoard([this] { resetBoard(); });
        // The targets go by position: show a path in the editor, open the editor, open the word
        // transfer. The first builds the editor if there is none; after a load it then takes that
        // load's path first and this one second.
        m_createNewList->setTargets({
            [this](const QString &path) { databaseEditor().showListPath(path); },
            [this] { databaseEditor().showModal(); },
            [this] { wordTransfer().showModal(); },
        });
    }
    return *m_createNewList;
}

WordTransferWindow &Program::wordTransfer()
{
    if (!m_wordTransfer) {
        m_wordTransfer = std::make_unique<WordTransferWindow>(m_lists, m_platform, m_errors, m_main.get());
        m_wordTransfer->transfer().setResetBoard([this] { resetBoard(); });
    }
    return *m_wordTransfer;
}

DatabaseEditorWindow &Program::databaseEditor()
{
    if (!m_editor) {
        m_editor = std::make_unique<DatabaseEditorWindow>(m_lists, m_platform, m_errors, m_main.get());
        m_editor->setResetBoard([this] { resetBoard(); });
        m_editor->setPrintWordList([this] { worksheet().showFor(m_lists.currentListPath(), m_editor->selectedRecordNumbers()); });
        // It comes up as the loads before it would have left it.
        if (m_listShown) {
            // Both calls do nothing while m_editor is null, so the replay has to follow its
            // construction. With an empty index there is no row 0 to select, and only the cleared
            // boxes and the path are left.
            clearEditorBoxes();
            if (m_lists.index().count() > 0)
                selectFirstIndexEntry();
            m_editor->showListPath(m_shownListPath);
        }
    }
    return *m_editor;
}

ScoresWindow &Program::scoresWindow()
{
    if (!m_scoresWindow) {
        m_scoresWindow = std::make_unique<ScoresWindow>(m_scores, m_main->game().match(), m_platform, m_main.get());
        m_scoresWindow->setListFormat(m_scoredFormat);
    }
    return *m_scoresWindow;
}

// The path is the caller's but the format is read from m_lists, so the list state must already
// hold the new list's format when this runs.
void Program::scoreCurrentList(const QString &path)
{
    m_scores.useList(path);
    m_scoredFormat = m_lists.currentFormat();
    if (m_scoresWindow)
        m_scoresWindow->setListFormat(m_scoredFormat);
}

WorksheetWindow &Program::worksheet()
{
    if (!m_worksheet) {
        m_worksheet = std::make_unique<WorksheetWindow>(m_lists, m_platform, &databaseEditor());
        // Read from the kept scores of the list the sheet is made from, in that list's order.
        m_worksheet->setMissedWords([this](const QString &listPath, const QLocale &order) {
            // A ScoreBook of its own on the same folder: asking about another list through
            // m_scores would move the running score off the current one.
            ScoreBook kept(m_scores.folder(), m_fileSystem);
            kept.useList(listPath);
            QStringList words;
            for (const ScoreBook::Missed &m : kept.mostMissed(order))
                words << m.word;
            return words;
        });
    }
    return *m_worksheet;
}

Program::~Program()
{
    // Members go in reverse order of declaration: the windows first, m_lists after them. Dropping
    // the view here keeps the list state from calling into a Program whose windows are already
    // being destroyed.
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
    const QString problem = problemWithNamedList(path, m_fileSystem);
    if (!problem.isEmpty()) {
        m_platform.messages.showMessage(problem, ProgramTitle);
        return false;
    }
    // This comes after the check, so a refused path leaves the current name alone. The absolute
    // form keeps its meaning if the working folder changes: LIST.DAT named from /home/lists is
    // kept as /home/lists/LIST.DAT.
    m_lists.nameList(ListRole::Current, QFileInfo(path).absoluteFilePath());
    return true;
}

void Program::clearEditorBoxes()
{
    if (!m_editor)
        return;
    m_editor->setWordText(QString());
    m_editor->setDefinitionText(QString());
}

void Program::selectFirstIndexEntry()
{
    // The row is not checked here, so the caller must know that the index has one, as
    // databaseEditor() does by its count.
    if (m_editor)
        m_editor->selectRow(0);
}

void Program::setRestartGameEnabled(bool enabled)
{
    m_main->setRestartGameEnabled(enabled);
}

void Program::showListPath(const QString &path)
{
    scoreCurrentList(path); // another list, another score
    m_shownListPath = path;
    m_listShown = true;
    if (m_editor)
        m_editor->showListPath(path);
    m_main->showListPath(path);
}
