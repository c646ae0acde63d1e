#include "editors/WordTransfer.h"

#include "platform/Platform.h"
#include "base/Translated.h"
#include "base/Windows1252.h"
#include "wordlist/WordFit.h"
#include "wordlist/WordOrder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <utility>

const QString WordTransfer::NoDestinationText = QT_TRANSLATE_NOOP("WordTransfer", "You must select a destination word list.");
const QString WordTransfer::NoSourceText = QT_TRANSLATE_NOOP("WordTransfer", "You must select a source word list.");
const QString WordTransfer::SameAsDestinationText =
    QT_TRANSLATE_NOOP("WordTransfer", "Source file name must be different than destination file name.");
const QString WordTransfer::SameAsSourceText =
    QT_TRANSLATE_NOOP("WordTransfer", "Destination file name must be different than source file name.");

namespace {
// Error-report labels, verbatim on purpose (see ErrorReporter).
const QString SourceLoadLabel = QStringLiteral("CustomwordListEditor - LoadSourceDatabase");
const QString DestLoadLabel = QStringLiteral("CustomWordListEditor - LoadDestDatabase");
const QString AddLabel = QStringLiteral("CustomWordListEditor - AddButton_Click");
const QString DeleteLabel = QStringLiteral("CustomWordListEditor - DeleteButton.Click");
const QString NewWordLabel = QStringLiteral("AddToDatabase - Command1_Click");
} // namespace

// One of the two lists: its role in the shared state, its index, its controls.
struct WordTransfer::Role
{
    ListRole which;
    WordIndex &index;
    void (ListState::*close)(); // closes the list and forgets its name
    void (WordTransferView::*showName)(const QString &);
    void (WordTransferView::*select)(int);
    void (WordTransfer::*load)();
    const QString &loadLabel;
    bool isSource;
};

WordTransfer::WordTransfer(ListState &lists, Platform &platform, WordTransferView &view)
    : m_lists(lists), m_platform(platform), m_view(view)
{
}

WordTransfer::Role WordTransfer::sourceRole()
{
    return {ListRole::Current, m_source, &ListState::closeCurrentList,
            &WordTransferView::showSourceName, &WordTransferView::selectSource,
            &WordTransfer::LoadSourceDatabase, SourceLoadLabel, true};
}

WordTransfer::Role WordTransfer::destinationRole()
{
    return {ListRole::Destination, m_destination, &ListState::closeDestinationList,
            &WordTransferView::showDestinationName, &WordTransferView::selectDestination,
            &WordTransfer::LoadDestDatabase, DestLoadLabel, false};
}

void WordTransfer::activate()
{
    m_destination.clear();
    m_source.clear();
    if (!m_lists.currentListPath().isEmpty() && sameListFile(m_lists.currentListPath(), m_lists.destinationPath())) {
        // The list that became current at the last Exit is the destination again: it is open in one role only.
        m_lists.closeCurrentList();
    }
    if (!m_lists.currentListPath().isEmpty())
        LoadSourceDatabase();
    if (!m_lists.destinationPath().isEmpty())
        LoadDestDatabase();
    m_view.showSourceName(m_lists.currentListPath());
    m_view.showDestinationName(m_lists.destinationPath());
    m_view.setButtonsEnabled(false, false);
    claimLists();
}

// Both lists are written here: a second copy of the program opens them for playing only meanwhile.
void WordTransfer::claimLists()
{
    Notices told = m_lists.claimForEditing(ListRole::Current, this);
    append(told, m_lists.claimForEditing(ListRole::Destination, this));
    m_view.tell(told);
}

void WordTransfer::loadList(const Role &role)
{
    Notices told;
    const std::optional<Failure> failed = m_lists.reopen(role.which);
    // LoadWordList tells the user itself about a current list too long to open.
    if (failed && !(role.isSource && failed->number == Failure::TooManyRecords))
        told.push_back(Notice::report(role.loadLabel, *failed));
    role.index.clear();
    if (WordListFile *file = m_lists.list(role.which)) {
        Failure failure;
        if (!ListState::fillIndex(*file, role.index, orderLanguageOf(file->format()), &failure))
            told.push_back(Notice::report(role.loadLabel, failure));
    }
    (m_view.*role.showName)(m_lists.path(role.which));
    m_view.tell(told);
}

void WordTransfer::LoadSourceDatabase()
{
    loadList(sourceRole());
    m_resetBoard();
    m_view.tell(m_lists.LoadWordList());
}

void WordTransfer::LoadDestDatabase()
{
    loadList(destinationRole());
}

void WordTransfer::sourceClicked()
{
    if (m_busy)
        return;
    m_busy = true;
    m_view.selectDestination(-1);
    m_view.setButtonsEnabled(true, false);
    m_busy = false;
}

void WordTransfer::sourceTextEdited(const QString &text)
{
    const int row = m_source.FindWordInList(text);
    m_view.selectSource(row);
    // A typed word can be added as well, through Word Not Found when no entry has it; otherwise Add
    // would wait for a click in the list that the user has no reason to make.
    if (row < 0 && !text.trimmed().isEmpty())
        sourceClicked();
}

void WordTransfer::destinationClicked()
{
    if (m_busy)
        return;
    m_busy = true;
    m_view.selectSource(-1);
    m_view.setButtonsEnabled(false, true);
    m_busy = false;
}

// Written first, listed only once it is in the file: the list never shows a word the file lacks.
bool WordTransfer::appendEntry(const Role &role, const WordEntry &entry, Failure *failure)
{
    WordListFile *file = m_lists.list(role.which);
    if (!file) {
        *failure = Failure::notOpen();
        return false;
    }
    const qint64 recordNumber = file->append(entry, failure);
    if (recordNumber == 0)
        return false;
    const int row = role.index.insert(entry.wordText(), qint16(recordNumber));
    (m_view.*role.select)(row);
    return true;
}

void WordTransfer::endListCommand()
{
    m_view.selectSource(-1);
    m_view.selectDestination(-1);
    m_view.setButtonsEnabled(false, false);
}

void WordTransfer::AddButton_Click()
{
    if (m_lists.destinationPath().isEmpty()) {
        m_view.tell({Notice::message(translated("WordTransfer", NoDestinationText))});
        return;
    }
    if (m_lists.currentListPath().isEmpty()) {
        m_view.tell({Notice::message(translated("WordTransfer", NoSourceText))});
        return;
    }
    const int row = m_view.sourceRow();
    if (row < 0) {
        m_view.showWordNotFound(m_view.sourceText());
        return;
    }
    if (alreadyInDestination(m_source.at(row).text))
        return;
    Failure failure = Failure::notOpen();
    WordListFile *source = m_lists.currentList();
    // A record that could not be read is not written: the destination would get whatever was at hand.
    const auto entry = source ? source->read(m_source.at(row).recordNumber, &failure) : std::nullopt;
    if (!entry || !appendEntry(destinationRole(), *entry, &failure)) {
        report(AddLabel, failure);
        return;
    }
    endListCommand();
    m_view.confirm(addedText(entry->wordText(), m_lists.destinationPath()));
}

ListFormat WordTransfer::sourceFormat() const
{
    return m_lists.format(ListRole::Current);
}

ListFormat WordTransfer::destinationFormat() const
{
    return m_lists.format(ListRole::Destination);
}

QString WordTransfer::addedText(const QString &word, const QString &listPath)
{
    return QCoreApplication::translate("WordTransfer", "%1 added to %2.").arg(word, QFileInfo(listPath).fileName());
}

// A second copy of a word would be drawn twice as often and listed twice: it is refused, said and shown.
bool WordTransfer::alreadyInDestination(const QString &word)
{
    const int held = m_destination.FindWordInList(word);
    if (held < 0)
        return false;
    m_view.tell({Notice::message(QCoreApplication::translate("WordTransfer", "%1 is already in %2.")
                                     .arg(m_destination.at(held).text, QFileInfo(m_lists.destinationPath()).fileName()))});
    m_view.selectDestination(held);
    return true;
}

void WordTransfer::DeleteButton_Click()
{
    const int row = m_view.destinationRow();
    if (row < 0) {
        m_platform.beeper.beep();
        return;
    }
    const qint16 recordNumber = m_destination.at(row).recordNumber;
    Failure failure = Failure::notOpen();
    WordListFile *file = m_lists.destinationList();
    auto entry = file ? file->read(recordNumber, &failure) : std::nullopt;
    if (entry)
        entry->Deleted = WordEntry::DeletedMark;
    // The entry stays listed unless its record is marked in the file.
    if (!entry || !file->write(recordNumber, *entry, &failure)) {
        report(DeleteLabel, failure);
        return;
    }
    m_destination.removeAt(row);
    const int next = qMax(row - 1, 0);
    if (next < m_destination.count())
        m_view.selectDestination(next);
    endListCommand();
    m_view.confirm(QCoreApplication::translate("WordTransfer", "%1 deleted from %2.")
                       .arg(entry->wordText(), QFileInfo(m_lists.destinationPath()).fileName()));
}

void WordTransfer::openList(const Role &role, const QString &otherPath, const QString &refusal)
{
    (m_lists.*role.close)();
    if (role.isSource)
        m_resetBoard();
    const OpenFileResult chosen = m_platform.files.askWordList();
    if (!chosen.cancelled && !chosen.path.isEmpty()) {
        // Compared as files, not as names: one file under both roles would be read and written twice over.
        if (!sameListFile(chosen.path, otherPath)) {
            m_lists.nameList(role.which, chosen.path);
            (this->*role.load)();
            return;
        }
        m_view.tell({Notice::message(translated("WordTransfer", refusal))});
    }
    (m_view.*role.showName)(m_lists.path(role.which));
    role.index.clear();
}

void WordTransfer::OpenSourceMenu_Click()
{
    openList(sourceRole(), m_lists.destinationPath(), SameAsDestinationText);
}

void WordTransfer::OpenDestinationMenu_Click()
{
    openList(destinationRole(), m_lists.currentListPath(), SameAsSourceText);
}

void WordTransfer::ExitMenu_Click()
{
    // The save and the load both reload the current list, which ends any game on the board. A
    // destination open for playing only is another copy's to save.
    const WordListFile *destination = m_lists.destinationList();
    if (!m_lists.destinationPath().isEmpty() && (!destination || destination->isWritable())) {
        m_resetBoard();
        m_view.tell(m_lists.SaveDestFile());
    }
    m_lists.releaseClaims(this);
    m_resetBoard();
    m_view.tell(m_destination.count() > 1 ? m_lists.makeDestinationCurrent() : m_lists.LoadWordList());
    m_view.hideWindow();
}

void WordTransfer::HelpMenu_Click()
{
    m_platform.help.showContext(HelpFileName, HelpContext);
}

void WordTransfer::addNewWord(const QString &word, const QString &definition, bool toSource, bool toDestination)
{
    if (trimSpaces(word).isEmpty())
        return;
    Failure failure;
    QStringList added;
    // Each list takes the word in its own kind, or refuses it with a message that names it, never cut.
    // A character no classic list stores is reported once, as before there were other kinds.
    bool unstorableTold = false;
    const auto entryFor = [&](ListRole which, WordEntry *entry) {
        const ListFormat format = m_lists.format(which);
        *entry = WordEntry::blank(format.kind);
        const QString unfit = format.isUnicode() || Windows1252::firstUnencodable(word) < 0 ? unfitReason(format, trimSpaces(word), definition)
                                                                                          : QString();
        if (unfit.isEmpty() && entry->setText(word, definition))
            return true;
        if (!unfit.isEmpty())
            m_view.tell({Notice::message(unfit)});
        else if (!std::exchange(unstorableTold, true))
            m_view.tell({Notice::report(NewWordLabel, Failure::unstorableText())});
        return false;
    };
    // A failure on the source does not keep the word from the destination.
    WordEntry entry;
    if (toSource && entryFor(ListRole::Current, &entry)) {
        if (appendEntry(sourceRole(), entry, &failure))
            added << addedText(entry.wordText(), m_lists.currentListPath());
        else
            report(NewWordLabel, failure);
    }
    if (toDestination && !alreadyInDestination(trimSpaces(word)) && entryFor(ListRole::Destination, &entry)) {
        if (appendEntry(destinationRole(), entry, &failure))
            added << addedText(entry.wordText(), m_lists.destinationPath());
        else
            report(NewWordLabel, failure);
    }
    if (!added.isEmpty())
        m_view.confirm(added.join(QLatin1Char(' ')));
}

// A list another program replaced or shortened is shown again as it is now, after the report.
void WordTransfer::report(const QString &label, const Failure &failure)
{
    m_view.tell({failure.cause == Failure::Cause::Unfit ? Notice::message(failure.description) : Notice::report(label, failure)});
    if (failure.cause == Failure::Cause::Replaced || failure.cause == Failure::Cause::CutShort)
        activate();
}
