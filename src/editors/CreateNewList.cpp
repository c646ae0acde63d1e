#include "editors/CreateNewList.h"

#include "platform/Platform.h"
#include "wordlist/ListState.h"
#include "base/Translated.h"

namespace {
// Error-report labels, verbatim on purpose (see ErrorReporter).
const QString OKCommandLabel = QStringLiteral("CreateNewList - OKCommand_Click");
}

CreateNewList::CreateNewList(ListState &lists, Platform &platform, CreateNewListView &view)
    : m_lists(lists), m_platform(platform), m_view(view)
{
}

QStringList CreateNewList::languageChoices(const QString &interfaceLanguage)
{
    QStringList tags = {QStringLiteral("bg"), QStringLiteral("ca"), QStringLiteral("cs"), QStringLiteral("da"), QStringLiteral("de"),
                        QStringLiteral("el"), QStringLiteral("en"), QStringLiteral("en-GB"), QStringLiteral("es"), QStringLiteral("et"),
                        QStringLiteral("fi"), QStringLiteral("fr"), QStringLiteral("ga"), QStringLiteral("gl"), QStringLiteral("hu"),
                        QStringLiteral("it"), QStringLiteral("nb"), QStringLiteral("nds"), QStringLiteral("nl"), QStringLiteral("nn"),
                        QStringLiteral("pa"), QStringLiteral("pl"), QStringLiteral("pt"), QStringLiteral("pt-BR"), QStringLiteral("ro"),
                        QStringLiteral("ru"), QStringLiteral("sk"), QStringLiteral("sl"), QStringLiteral("sr"), QStringLiteral("sr-Latn"),
                        QStringLiteral("sv"), QStringLiteral("tg"), QStringLiteral("tr"), QStringLiteral("uk")};
    // The interface's language alone, without its country, unless the list has that country's.
    QString own = ListFormat::languageTag(interfaceLanguage);
    if (!tags.contains(own))
        own = own.section(QLatin1Char('-'), 0, 0);
    if (own.isEmpty())
        own = QStringLiteral("en");
    tags.removeAll(own);
    tags.prepend(own);
    return tags;
}

void CreateNewList::OKCommand_Click(Way way, const ListFormat &format)
{
    m_format = format;
    if (way == Way::EnteringWords)
        createByEnteringWords();
    else
        createByTransferringWords();
}

OpenFileResult CreateNewList::askName()
{
    const OpenFileResult chosen = m_platform.files.askWordList(translated("CreateNewList", DialogTitle));
    if (!chosen.cancelled && chosen.path.isEmpty())
        m_view.tell({Notice::message(translated("CreateNewList", EmptyNameText))});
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
    m_lists.nameList(ListRole::Current, name);

    const bool exists = m_lists.listFileExists(name);
    m_lists.index().clear();
    // A new list's label is shown once it is made, with its kind.
    if (exists) {
        m_view.showEditorListPath(name);
        m_view.tell({Notice::message(translated("CreateNewList", ExistsText).arg(name))});
        m_resetBoard();
        m_view.tell(m_lists.LoadWordList());
    }
    if (!m_lists.currentList()) {
        // A list that cannot be opened or created is told now, not at the first word that will not save.
        if (const auto failure = m_lists.createFile(ListRole::Current, name, m_format)) {
            // The window stays open for another name; the editor would only fail on it again.
            m_view.tell({Notice::report(OKCommandLabel, *failure)});
            m_lists.closeCurrentList();
            return;
        }
    }
    if (!exists)
        m_view.showEditorListPath(name);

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
    if (chosen.path.isEmpty())
        return;

    const QString name = chosen.path;
    if (m_lists.listFileExists(name))
        m_view.tell({Notice::message(translated("CreateNewList", ExistsText).arg(name))});
    if (const auto failure = m_lists.createFile(ListRole::Destination, name, m_format)) {
        m_view.tell({Notice::report(OKCommandLabel, *failure)});
        m_lists.closeDestinationList();
        return;
    }
    m_lists.index().clear();

    m_view.showTransferModal();
    m_view.hideWindow();
}
