#include "editors/DatabaseEditor.h"

#include "platform/Platform.h"
#include "base/ErrorReporter.h"
#include "wordlist/WordFit.h"
#include "wordlist/ListState.h"
#include "base/Translated.h"
#include "wordlist/WordOrder.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
// Error-report labels, verbatim on purpose (see ErrorReporter).
const QString AddLabel = QStringLiteral("DatabaseEditor - AddButton_Click");
const QString EditLabel = QStringLiteral("DatabaseEditor - EditButton_Click");
const QString DeleteLabel = QStringLiteral("DatabaseEditor - DeleteButton_Click");
const QString OKLabel = QStringLiteral("DatabaseEditor - OKButton_Click");
const QString SelectLabel = QStringLiteral("DatabaseEditor - DatabaseBox_Click");
constexpr int HelpContext = 4;
} // namespace

DatabaseEditor::DatabaseEditor(ListState &lists, Platform &platform, DatabaseEditorView &view)
    : m_lists(lists), m_platform(platform), m_view(view)
{
    // A reload renumbers the records and replaces the items: an edit begun before it has lost its entry.
    m_reloads = QObject::connect(&list(), &QAbstractItemModel::modelReset, [this] {
        abandonEdit();
        m_shownRecord = 0;
    });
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
    if (m_lists.currentListPath().isEmpty()) {
        list().clear();
        DisableButtons();
        ClearBoxes();
    } else {
        EnableButtons();
        claimList();
    }
    m_view.setSearchText(QString());
    m_view.showListPath(m_lists.currentListPath());
}

// While this window is open its list is claimed: a second copy of the program then opens it for playing only.
void DatabaseEditor::claimList()
{
    m_view.tell(m_lists.claimForEditing(ListRole::Current, this));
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
    const qint16 recordNumber = list().at(row).recordNumber;
    const auto entry = file->read(recordNumber, &failure);
    if (m_editing)
        return;
    if (!entry) {
        // The boxes would show the previous word under this one's name, and Edit would write it.
        m_shownRecord = 0;
        ClearBoxes();
        reportFailure(SelectLabel, failure);
        return;
    }
    ShowEntry(*entry);
    m_shownRecord = recordNumber;
}

// What Edit and Delete will act on is always in view: the entry the search text names, or none.
void DatabaseEditor::searchTextEdited()
{
    m_view.selectRow(list().FindWordInList(m_view.searchText()));
}

// A match is heard as its entry being selected; no match would be silence.
void DatabaseEditor::searchPaused()
{
    if (m_view.selectedRow() < 0 && !trimSpaces(m_view.searchText()).isEmpty())
        m_view.confirm(QCoreApplication::translate("DatabaseEditor", "No match."));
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
    m_editingExisting = false;
    m_view.focusWordBox();
}

void DatabaseEditor::EditButton_Click()
{
    const int row = searchedOrSelectedRow();
    if (row < 0)
        return;
    if (m_shownRecord != list().at(row).recordNumber) {
        m_platform.beeper.beep(); // its record could not be read: there is nothing to edit
        return;
    }
    if (!listWritable(EditLabel))
        return;
    EnterEditMode();
    m_editingExisting = true;
    m_editRecordNumber = list().at(row).recordNumber;
}

void DatabaseEditor::DeleteButton_Click()
{
    const int row = searchedOrSelectedRow();
    if (row < 0)
        return;
    if (m_shownRecord != list().at(row).recordNumber) {
        m_platform.beeper.beep(); // the boxes hold no text of this record to write back
        return;
    }
    if (!listWritable(DeleteLabel))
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
    m_view.confirm(QCoreApplication::translate("DatabaseEditor", "%1 deleted.").arg(entry.wordText()));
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
    // On a failed write the window stays in edit mode with the typed text, and the list as it was.
    const qint64 recordNumber =
        m_editingExisting ? (writeRecord(m_editRecordNumber, entry, OKLabel) ? m_editRecordNumber : 0)
                        : appendRecord(entry, OKLabel);
    if (recordNumber == 0)
        return;
    if (m_editingExisting)
        list().removeAt(rowOfRecord(m_editRecordNumber));
    m_view.selectRow(AddWordToList(qint16(recordNumber)));
    EnterViewMode();
    const QString word = entry.wordText();
    m_view.confirm(m_editingExisting ? QCoreApplication::translate("DatabaseEditor", "%1 changed.").arg(word)
                                     : QCoreApplication::translate("DatabaseEditor", "%1 added to %2.")
                                           .arg(word, QFileInfo(m_lists.currentListPath()).fileName()));
}

void DatabaseEditor::CancelButton_Click()
{
    EnterViewMode();
    if (m_editingExisting)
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
        m_view.showListPath(m_lists.currentListPath());
        return;
    }
    if (chosen.path.isEmpty())
        DisableButtons();
    else
        EnableButtons();
    m_resetBoard();
    m_view.tell(m_lists.openCurrentList(chosen.path));
    claimList();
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
    m_shownRecord = 0;
    m_view.setWordText(QString());
    m_view.setDefinitionText(QString());
}

void DatabaseEditor::ShowEntry(const WordEntry &entry)
{
    m_view.setWordText(entry.wordText());
    m_view.setDefinitionText(entry.definitionText());
}

ListFormat DatabaseEditor::listFormat() const
{
    return m_lists.currentFormat();
}

// In the list's own kind; a Unicode list refuses what does not fit, saying why.
bool DatabaseEditor::ReadEntry(WordEntry *entry, const QString &label)
{
    const ListFormat format = m_lists.currentFormat();
    *entry = WordEntry::blank(format.kind);
    if (entry->setText(m_view.wordText(), m_view.definitionText()))
        return true;
    if (format.isUnicode())
        m_view.tell({Notice::message(unfitReason(format, trimSpaces(m_view.wordText()), m_view.definitionText()))});
    else
        m_view.tell({Notice::report(label, Failure::unstorableText())});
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
    m_editingExisting = false;
}

// A list that is not open, or open read-only, cannot have been changed here: there is nothing to save.
void DatabaseEditor::leave()
{
    abandonEdit();
    const WordListFile *file = m_lists.currentList();
    if (!m_lists.currentListPath().isEmpty() && file && file->isWritable()) {
        // The save closes and reloads the list the game draws from.
        m_resetBoard();
        m_view.tell(m_lists.SaveDatabase());
    }
    m_lists.releaseClaims(this);
}

bool DatabaseEditor::listWritable(const QString &label)
{
    WordListFile *file = m_lists.currentList();
    if (!file) {
        // Another window closed it (the transfer's Open Source, for one): an error number would not say so.
        m_view.tell({Notice::message(translated("DatabaseEditor", NoListText))});
        return false;
    }
    Failure failure;
    if (file->mayWrite(&failure))
        return true;
    reportFailure(label, failure);
    return false;
}

bool DatabaseEditor::writeRecord(qint64 recordNumber, const WordEntry &entry, const QString &label)
{
    WordListFile *file = m_lists.currentList();
    Failure failure = Failure::notOpen();
    if (file && file->write(recordNumber, entry, &failure))
        return true;
    reportFailure(label, failure);
    return false;
}

qint64 DatabaseEditor::appendRecord(const WordEntry &entry, const QString &label)
{
    WordListFile *file = m_lists.currentList();
    Failure failure = Failure::notOpen();
    const qint64 recordNumber = file ? file->append(entry, &failure) : 0;
    if (recordNumber == 0)
        reportFailure(label, failure);
    return recordNumber;
}

// A list another program replaced or shortened can be loaded again as it is now; the words shown
// are from the file as it was.
void DatabaseEditor::reportFailure(const QString &label, const Failure &failure)
{
    if (failure.cause == Failure::Cause::Unfit) {
        m_view.tell({Notice::message(failure.description)});
        return;
    }
    if (failure.cause != Failure::Cause::Replaced && failure.cause != Failure::Cause::CutShort) {
        m_view.tell({Notice::report(label, failure)});
        return;
    }
    const QString question = ErrorReporter::reportText(label, failure) + QChar(13)
                             + QCoreApplication::translate("DatabaseEditor", "Load the word list again, as it is now?");
    if (!m_view.askYesNo(question))
        return;
    abandonEdit();
    m_resetBoard();
    m_view.tell(m_lists.LoadWordList());
    claimList();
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
