#pragma once

#include "editors/DatabaseEditorView.h"
#include "wordlist/ListFormat.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QString>
#include <functional>

class ListState;
class WordIndex;
struct Failure;
struct Platform;
struct WordEntry;

// The rules of the word list editor: its two modes, the search, and the commands that change the
// current list. Every change is one record written to the list file before the list shows it.
class DatabaseEditor
{
public:
    ListFormat listFormat() const; // of the list it edits
    DatabaseEditor(ListState &lists, Platform &platform, DatabaseEditorView &view);
    ~DatabaseEditor();
    DatabaseEditor(const DatabaseEditor &) = delete;
    DatabaseEditor &operator=(const DatabaseEditor &) = delete;

    // Ends any game on the main window's board: the game draws from the list this editor closes and reloads.
    void setResetBoard(std::function<void()> reset) { m_resetBoard = std::move(reset); }

    bool editing() const { return m_editing; }
    bool editingExisting() const { return m_editingExisting; }
    qint16 editRecordNumber() const { return m_editRecordNumber; } // the entry an Edit writes back
    qint16 shownRecord() const { return m_shownRecord; } // whose entry the boxes show; 0 when none was read

    static inline const QString NoListText =
        QT_TRANSLATE_NOOP("DatabaseEditor", "No word list is open. Choose one with File > Open first.");
    WordIndex &list() const; // DatabaseBox's items: the index of the current list

    // Searches the list; when found, selects the item (showing its entry) and returns its row, else -1.
    int FindWordInList(const QString &word);

    void DisableButtons();
    void EnableButtons();

    void Form_Activate();
    // A key that produces a character: false (after a beep) when it must not reach the control.
    bool KeyPreview(bool inSearchField);
    void DatabaseBox_Click();
    void searchTextEdited();
    void searchPaused(); // the typing in the search field has stopped for a moment

    void AddButton_Click();
    void EditButton_Click();
    void DeleteButton_Click();
    void OKButton_Click();
    void CancelButton_Click();
    void OpenMenu_Click();
    void ExitMenu_Click();
    void HelpMenu_Click();
    void Form_Unload(); // the close box: saves, and the window is only hidden

private:
    void ClearBoxes();
    void ShowEntry(const WordEntry &entry);
    bool ReadEntry(WordEntry *entry, const QString &label);
    int AddWordToList(qint16 recordNumber);
    void EnterEditMode();
    void EnterViewMode();
    void abandonEdit();
    void leave();
    bool listWritable(const QString &label);
    bool writeRecord(qint64 recordNumber, const WordEntry &entry, const QString &label);
    qint64 appendRecord(const WordEntry &entry, const QString &label);
    void reportFailure(const QString &label, const Failure &failure);
    void claimList();
    int searchedOrSelectedRow();
    int rowOfRecord(qint16 recordNumber) const;

    ListState &m_lists;
    Platform &m_platform;
    DatabaseEditorView &m_view;
    bool m_editing = false;
    bool m_editingExisting = false;
    qint16 m_editRecordNumber = 0;
    qint16 m_shownRecord = 0;
    QMetaObject::Connection m_reloads;
    std::function<void()> m_resetBoard = [] {};
};
