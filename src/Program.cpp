#include "Program.h"

#include "editors/CreateNewListWindow.h"
#include "editors/WelcomeWindow.h"
#include "game/HangmanWindow.h"
#include "platform/Platform.h"
#include "presentation/FormBuilder.h"
#include "presentation/FormDefinitions.h"
#include "presentation/MultiLineTextBox.h"
#include "presentation/SimpleComboBox.h"
#include "wordlist/StartingList.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

Program::Program(Platform &platform, SettingsStore &settings, const QString &programFolder)
    : m_platform(platform),
      m_errors(platform.messages),
      m_lists(m_fileSystem, m_errors, platform.messages),
      m_pacing(platform.clock),
      m_main(std::make_unique<HangmanWindow>(m_lists, platform, m_errors, m_pacing, settings)),
      m_welcome(std::make_unique<WelcomeWindow>(m_lists, platform, programFolder, m_main.get())),
      m_createNewList(std::make_unique<CreateNewListWindow>(m_main.get())),
      m_editorWindow(std::make_unique<QWidget>()),
      m_editorForm(buildForm(databaseEditorForm(), m_editorWindow.get()))
{
    m_editorForm->control<SimpleComboBox>(QStringLiteral("DatabaseBox"))->setModel(&m_lists.index());
    m_lists.setView(this);
    m_main->setWelcome([this] { m_welcome->exec(); });
    m_main->setCreateNewList([this] { m_createNewList->show(); });
    m_welcome->setCreateNewList([this] { m_createNewList->exec(); });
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

void Program::ResetBoard()
{
    m_main->game().ResetBoard();
}

void Program::clearEditorBoxes()
{
    m_editorForm->control<QLineEdit>(QStringLiteral("WordBox"))->clear();
    m_editorForm->control<MultiLineTextBox>(QStringLiteral("DefinitionBox"))->clear();
}

void Program::selectFirstIndexEntry()
{
    m_editorForm->control<SimpleComboBox>(QStringLiteral("DatabaseBox"))->setCurrentRow(0);
}

void Program::setRestartGameEnabled(bool enabled)
{
    m_main->setRestartGameEnabled(enabled);
}

void Program::showListPath(const QString &path)
{
    m_editorForm->control<QLabel>(QStringLiteral("Label4"))->setText(path);
    m_main->showListPath(path);
}
