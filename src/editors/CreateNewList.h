#pragma once

#include "platform/FileDialogService.h"
#include "base/Notice.h"
#include "wordlist/ListFormat.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>

class ListState;
struct Platform;

// What starting a new list does to the windows; the windows implement it.
class CreateNewListView
{
public:
    virtual ~CreateNewListView() = default;
    virtual void showEditorListPath(const QString &path) = 0; // the editor's file label
    // Each returns when the window it shows has been closed.
    virtual void showEditorModal() = 0;
    virtual void showTransferModal() = 0;
    virtual void hideWindow() = 0;
    // What the command has to tell, at the point it happened: the window says it in a message box.
    virtual void tell(const Notices &notices) = 0;
};

// Starts a new list, or opens an existing one of the chosen name, for typing words into or for
// transferring words into from the current list.
class CreateNewList
{
public:
    enum class Way { EnteringWords, TransferringWords };

    CreateNewList(ListState &lists, Platform &platform, CreateNewListView &view);

    // Ends any game on the main window's board; the list it was drawn from is closed or replaced.
    void setResetBoard(std::function<void()> reset) { m_resetBoard = std::move(reset); }

    // format: of the list when it is new; one that exists keeps its own.
    void OKCommand_Click(Way way, const ListFormat &format = ListFormat::classic());
    // The languages a new list is offered in, as BCP 47 tags: the interface's first, then those of
    // KDE's word collections and the sample lists.
    static QStringList languageChoices(const QString &interfaceLanguage);

    static inline const QString DialogTitle = QT_TRANSLATE_NOOP("CreateNewList", "Enter a name for the new file");
    static inline const QString EmptyNameText = QT_TRANSLATE_NOOP("CreateNewList", "You must enter the name for the new file.");
    static inline const QString ExistsText = QT_TRANSLATE_NOOP("CreateNewList", "%1 already exists. Opening existing file.");

private:
    // An empty name has been told to the user by the time this returns.
    OpenFileResult askName();
    void createByEnteringWords();
    void createByTransferringWords();

    ListState &m_lists;
    Platform &m_platform;
    CreateNewListView &m_view;
    std::function<void()> m_resetBoard = [] {};
    ListFormat m_format;
};
