#include "editors/CreateNewList.h"

#include "platform/Platform.h"
#include "wordlist/ErrorReporter.h"
#include "wordlist/ListState.h"
#include "wordlist/Translated.h"

namespace {
// Error-report labels, verbatim on purpose (see ErrorReporter).
const QString OKCommandLabel = QStringLiteral("CreateNewList - OKCommand_Click");
}

CreateNewList::CreateNewList(ListState &lists, Platform &platform, ErrorReporter &errors, CreateNewListView &view)
    : m_lists(lists), m_platform(platform), m_errors(errors), m_view(view)
{
}

void CreateNewList::OKCommand_Click(Way way)
{
    if (way == Way::EnteringWords)
        createByEnteringWords();
    else
        createByTransferringWords();
}

OpenFileResult CreateNewList::askName()
{
    const OpenFileResult chosen = m_platform.files.askWordList(translated("CreateNewList", DialogTitle));
    if (!chosen.cancelled && chosen.path.isEmpty())
        m_platform.messages.showMessage(translated("CreateNewList", EmptyNameText), ProgramTitle);
    return chosen;
}

void CreateNewList::createByEnteringWords()
{
    m_lists.closeCurrentList();
    m_resetBoard();

    const OpenFileResult chosen = askName();
    if (chosen.cancelled || chosen.path.isEmpty())
        return;
    const QString name = chosen.path;
    m_lists.DatabaseFile = name;

    const bool exists = m_lists.listFileExists(name);
    m_lists.index().clear();
    m_view.showEditorListPath(name);
    if (exists) {
        m_platform.messages.showMessage(name + translated("CreateNewList", ExistsText), ProgramTitle);
        m_resetBoard();
        m_lists.LoadWordList();
    }
    if (!m_lists.currentList()) {
        // A list that cannot be opened or created is told now, not at the first word that will not save.
        Failure failure;
        m_lists.ListFileNumber = m_lists.openList(name, &failure);
        if (m_lists.ListFileNumber == 0) {
            // The window stays open for another name; the editor would only fail on it again.
            m_errors.ReportError(OKCommandLabel, failure);
            m_lists.closeCurrentList();
            return;
        }
    }

    m_view.showEditorModal();
    m_view.hideWindow();
}

void CreateNewList::createByTransferringWords()
{
    // The current list stays open: it is the source of the transfer.
    m_resetBoard();

    const OpenFileResult chosen = askName();
    if (chosen.cancelled)
        return;
    // The name given is the destination from now on, even an empty one: no destination is left open.
    m_lists.closeDestinationList();
    m_lists.DestFile = chosen.path;
    if (chosen.path.isEmpty())
        return;

    const QString name = chosen.path;
    if (m_lists.listFileExists(name))
        m_platform.messages.showMessage(name + translated("CreateNewList", ExistsText), ProgramTitle);
    Failure failure;
    m_lists.DestFileNumber = m_lists.openList(name, &failure);
    if (m_lists.DestFileNumber == 0) {
        m_errors.ReportError(OKCommandLabel, failure);
        m_lists.closeDestinationList();
        return;
    }
    m_lists.index().clear();

    m_view.showTransferModal();
    m_view.hideWindow();
}
