#pragma once

#include "editors/WordTransferView.h"
#include "wordlist/ListState.h"
#include "wordlist/WordIndex.h"

#include <QString>
#include <functional>

struct Failure;
struct Platform;

// The word transfer's rules: copying words with their definitions from the current list (the source)
// into the destination list, removing them there, choosing both lists, and the words the Word Not
// Found dialog creates. Every change is in its file when the handler returns.
class WordTransfer
{
public:
    WordTransfer(ListState &lists, Platform &platform, WordTransferView &view);

    // Ends any game on the main window's board: the source is the current list, which the game draws from.
    void setResetBoard(std::function<void()> reset) { m_resetBoard = std::move(reset); }

    WordIndex &source() { return m_source; }           // DatabaseListBox
    // Which kind of list each is: what their boxes take.
    ListFormat sourceFormat() const;
    ListFormat destinationFormat() const;
    WordIndex &destination() { return m_destination; } // CustomWordListBox

    // The window became active after another window of the program was: both lists are rebuilt.
    void activate();
    void LoadSourceDatabase();
    void LoadDestDatabase();

    void sourceClicked();
    // Typing in the source field chooses the entry it names, or none: Add then offers the typed word.
    void sourceTextEdited(const QString &text);
    void destinationClicked();
    void AddButton_Click();
    void DeleteButton_Click();
    void OpenSourceMenu_Click();
    void OpenDestinationMenu_Click();
    void ExitMenu_Click();
    void HelpMenu_Click();

    // The Word Not Found dialog's OK: the new word appended to the chosen lists, source first.
    void addNewWord(const QString &word, const QString &definition, bool toSource, bool toDestination);

    static const QString NoDestinationText;
    static const QString NoSourceText;
    static const QString SameAsDestinationText;
    static const QString SameAsSourceText;
    static constexpr int HelpContext = 5;

private:
    struct Role;
    Role sourceRole();
    Role destinationRole();
    void loadList(const Role &role);
    void openList(const Role &role, const QString &otherPath, const QString &refusal);
    bool appendEntry(const Role &role, const WordEntry &entry, Failure *failure);
    void endListCommand();
    void report(const QString &label, const Failure &failure);
    bool alreadyInDestination(const QString &word);
    static QString addedText(const QString &word, const QString &listPath);
    void claimLists();

    ListState &m_lists;
    Platform &m_platform;
    WordTransferView &m_view;
    // True while one list's click handler runs, so the other list's, set off by it, does nothing.
    bool m_busy = false;
    WordIndex m_source;
    WordIndex m_destination;
    std::function<void()> m_resetBoard = [] {};
};
