#include "editors/DatabaseEditor.h"

#include "platform/Platform.h"
#include "wordlist/ErrorReporter.h"
#include "wordlist/ListState.h"
#include "wordlist/WordOrder.h"

namespace {
// Error-report labels, verbatim on purpose (see ErrorReporter).
const QString AddLabel = QStringLiteral("DatabaseEditor - AddButton_Click");
const QString EditLabel = QStringLiteral("DatabaseEditor - EditButton_Click");
const QString DeleteLabel = QStringLiteral("DatabaseEditor - DeleteButton_Click");
const QString OKLabel = QStringLiteral("DatabaseEditor - OKButton_Click");
constexpr int HelpContext = 4;
} // namespace

DatabaseEditor::DatabaseEditor(ListState &lists, Platform &platform, ErrorReporter &errors, DatabaseEditorView &view)
    : m_lists(lists), m_platform(platform), m_errors(errors), m_view(view)
{
    // A reload renumbers the records and replaces the items: an edit begun before it has lost its entry.
    m_reloads = QObject::connect(&list(), &QAbstractItemModel::modelReset, [this] { abandonEdit(); });
}

DatabaseEditor::~DatabaseEditor()
{
    QObject::disconnect(m_reloads);
}

WordIndex &DatabaseEditor::list() const
{
    return m_lists.index();
}

int DatabaseEditor::FindWordInList(const QString &word)
{
    const int row = list().FindWordInList(word);
    if (row >= 0)
        m_view.selectRow(row);
    return row;
}

void DatabaseEditor::DisableButtons()
{
    m_view.setButtonsEnabled(false);
}

void DatabaseEditor::EnableButtons()
{
    m_view.setButtonsEnabled(true);
}

void DatabaseEditor::Form_Activate()
{
    if (m_lists.DatabaseFile.isEmpty()) {
        list().clear();
        DisableButtons();
        ClearBoxes();
    } else {
        EnableButtons();
    }
    m_view.setSearchText(QString());
    m_view.showListPath(m_lists.DatabaseFile);
}

bool DatabaseEditor::KeyPreview(bool inSearchField)
{
    if (inSearchField || m_editing)
        return true;
    m_platform.beeper.beep();
    return false;
}

void DatabaseEditor::DatabaseBox_Click()
{
    const int row = m_view.selectedRow();
    WordListFile *file = m_lists.currentList();
    if (row < 0 || !file)
        return;
    Failure failure;
    const auto entry = file->read(list().at(row).recordNumber, &failure);
    if (entry && !m_editing)
        ShowEntry(*entry);
}

// Typing a word leaves no item selected until a command searches for it.
void DatabaseEditor::searchTextEdited()
{
    m_view.selectRow(-1);
}

void DatabaseEditor::AddButton_Click()
{
    if (!listWritable(AddLabel))
        return;
    FindWordInList(m_view.searchText());
    ClearBoxes();
    if (m_view.selectedRow() < 0)
        m_view.setWordText(m_view.searchText());
    EnterEditMode();
    EditingExisting = false;
    m_view.focusWordBox();
}

void DatabaseEditor::EditButton_Click()
{
    const int row = searchedOrSelectedRow();
    if (row < 0 || !listWritable(EditLabel))
        return;
    EnterEditMode();
    EditingExisting = true;
    EditRecordNumber = list().at(row).recordNumber;
}

void DatabaseEditor::DeleteButton_Click()
{
    const int row = searchedOrSelectedRow();
    if (row < 0)
        return;
    WordEntry entry;
    if (!ReadEntry(&entry, DeleteLabel))
        return;
    entry.Deleted = WordEntry::DeletedMark;
    // The item goes only once its record is marked: a failed write leaves the word in list and file.
    if (!writeRecord(list().at(row).recordNumber, entry, DeleteLabel))
        return;
    list().removeAt(row);
    const int next = qMax(row - 1, 0);
    if (next < list().count())
        m_view.selectRow(next);
}

void DatabaseEditor::OKButton_Click()
{
    if (!m_editing)
        return; // an edit given up at a reload: its record number belongs to another entry now
    if (trimSpaces(m_view.wordText()).isEmpty()) {
        EnterViewMode();
        return;
    }
    WordEntry entry;
    if (!ReadEntry(&entry, OKLabel))
        return;
    WordListFile *file = m_lists.currentList();
    const qint64 recordNumber = EditingExisting ? EditRecordNumber : (file ? file->appendPosition() : 0);
    const qint64 lengthBefore = file ? file->length() : 0;
    // On a failed write the window stays in edit mode with the typed text, and the list as it was.
    if (!writeRecord(recordNumber, entry, OKLabel)) {
        // Part of a record left at the end would read as a word of its own.
        Failure ignored;
        if (file && !EditingExisting && file->length() > lengthBefore)
            file->truncate(lengthBefore, &ignored);
        return;
    }
    if (EditingExisting)
        list().removeAt(rowOfRecord(EditRecordNumber));
    m_view.selectRow(AddWordToList(qint16(recordNumber)));
    EnterViewMode();
}

void DatabaseEditor::CancelButton_Click()
{
    EnterViewMode();
    if (EditingExisting)
        DatabaseBox_Click();
    else
        ClearBoxes();
}

void DatabaseEditor::OpenMenu_Click()
{
    abandonEdit();
    m_lists.closeCurrentList();
    m_resetBoard();
    const OpenFileResult chosen = m_platform.files.askWordList();
    if (chosen.cancelled) {
        list().clear();
        DisableButtons();
        ClearBoxes();
        m_view.showListPath(m_lists.DatabaseFile);
        return;
    }
    if (chosen.path.isEmpty())
        DisableButtons();
    else
        EnableButtons();
    m_resetBoard();
    m_lists.openCurrentList(chosen.path);
}

void DatabaseEditor::ExitMenu_Click()
{
    leave();
    m_view.hideWindow();
}

void DatabaseEditor::HelpMenu_Click()
{
    m_platform.help.showContext(HelpFileName, HelpContext);
}

void DatabaseEditor::Form_Unload()
{
    leave();
}

void DatabaseEditor::ClearBoxes()
{
    m_view.setWordText(QString());
    m_view.setDefinitionText(QString());
}

void DatabaseEditor::ShowEntry(const WordEntry &entry)
{
    m_view.setWordText(entry.wordText());
    m_view.setDefinitionText(entry.definitionText());
}

bool DatabaseEditor::ReadEntry(WordEntry *entry, const QString &label)
{
    if (entry->setText(m_view.wordText(), m_view.definitionText()))
        return true;
    m_errors.ReportError(label, Failure::unstorableText());
    return false;
}

// The item shows the word as a reload will: without spaces at its ends, so the list stays in the
// order the search relies on.
int DatabaseEditor::AddWordToList(qint16 recordNumber)
{
    return list().insert(trimSpaces(m_view.wordText()), recordNumber);
}

void DatabaseEditor::EnterEditMode()
{
    m_editing = true;
    m_view.showMode(true);
}

void DatabaseEditor::EnterViewMode()
{
    m_editing = false;
    m_view.showMode(false);
}

void DatabaseEditor::abandonEdit()
{
    if (m_editing)
        EnterViewMode();
    EditingExisting = false;
}

// A list that is not open, or open read-only, cannot have been changed here: there is nothing to save.
void DatabaseEditor::leave()
{
    abandonEdit();
    const WordListFile *file = m_lists.currentList();
    if (m_lists.DatabaseFile.isEmpty() || !file || !file->isWritable())
        return;
    // The save closes and reloads the list the game draws from.
    m_resetBoard();
    m_lists.SaveDatabase();
}

bool DatabaseEditor::listWritable(const QString &label)
{
    const WordListFile *file = m_lists.currentList();
    if (file && file->isWritable())
        return true;
    m_errors.ReportError(label, file ? Failure::permissionDenied(file->path()) : Failure::notOpen());
    return false;
}

bool DatabaseEditor::writeRecord(qint64 recordNumber, const WordEntry &entry, const QString &label)
{
    WordListFile *file = m_lists.currentList();
    Failure failure = Failure::notOpen();
    if (file && file->write(recordNumber, entry, &failure))
        return true;
    m_errors.ReportError(label, failure);
    return false;
}

// The item the search text names, else the selected one; -1, after a beep, when there is neither.
int DatabaseEditor::searchedOrSelectedRow()
{
    FindWordInList(m_view.searchText());
    const int row = m_view.selectedRow();
    if (row < 0)
        m_platform.beeper.beep();
    return row;
}

int DatabaseEditor::rowOfRecord(qint16 recordNumber) const
{
    for (int row = 0; row < list().count(); ++row) {
        if (list().at(row).recordNumber == recordNumber)
            return row;
    }
    return -1;
}
