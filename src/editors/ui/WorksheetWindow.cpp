/*
 * Builds the worksheet dialog and turns its boxes into a printed, previewed or PDF sheet.
 * showFor() stores the list's path and the selected record numbers, then blocks while the user
 * works. Print, preview and save each start with readSheet(), which reads the current list afresh
 * and tells the user itself when no sheet can be made. The finished sheet is then painted inside
 * withProgress(), whose callback both reports the page and says whether to go on. The path given
 * to showFor() must be that of the current list, since titles, missed words and the PDF name come
 * from the path but the words from ListState.
 */
#include "editors/ui/WorksheetWindow.h"

#include "editors/paper/WorksheetPainter.h"
#include "platform/Platform.h"
#include "wordlist/ListState.h"
#include "base/Translated.h"
#include "wordlist/WordEntry.h"
#include "wordlist/WordOrder.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

// Holds the untranslated source text, as a static is initialised before main() can install a
// translator. Each use passes it through translated().
const QString WorksheetWindow::Title = QT_TRANSLATE_NOOP("WorksheetWindow", "Print Word List");

namespace {
// Looks the text up at run time. Callers wrap their literals in QT_TRANSLATE_NOOP because the
// extraction tool cannot see a literal that only reaches translate() through a variable.
QString text(const char *source)
{
    return QCoreApplication::translate("WorksheetWindow", source);
}

QRadioButton *radio(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}
} // namespace

WorksheetWindow::WorksheetWindow(ListState &lists, Platform &platform, QWidget *parent)
    : QDialog(parent), m_lists(lists), m_platform(platform)
{
    setObjectName(QStringLiteral("WorksheetWindow"));
    setWindowTitle(translated("WorksheetWindow", Title));

    auto *kind = new QGroupBox(text(QT_TRANSLATE_NOOP("WorksheetWindow", "Worksheet")), this);
    // Radio buttons exclude each other only among those with the same parent, so the group box
    // passed here keeps the kind of sheet independent of the choice of words.
    m_ui.vocabulary = radio("vocabulary", text(QT_TRANSLATE_NOOP("WorksheetWindow", "Vocabulary: the words and their definitions")), kind);
    m_ui.puzzle = radio("puzzle", text(QT_TRANSLATE_NOOP("WorksheetWindow", "Puzzle: blanks and clues, with an answer key")), kind);
    m_ui.vocabulary->setChecked(true);
    auto *kinds = new QVBoxLayout(kind);
    kinds->addWidget(m_ui.vocabulary);
    kinds->addWidget(m_ui.puzzle);

    auto *words = new QGroupBox(text(QT_TRANSLATE_NOOP("WorksheetWindow", "Words")), this);
    m_ui.allWords = radio("allWords", text(QT_TRANSLATE_NOOP("WorksheetWindow", "All the words of the list")), words);
    m_ui.selectedWords = radio("selectedWords", QString(), words);
    // Gives the button its caption, which was left empty above, so that the wording lives in one
    // place.
    showSelectedCount(0);
    m_ui.randomWords = radio("randomWords", text(QT_TRANSLATE_NOOP("WorksheetWindow", "Words drawn at random")), words);
    m_ui.missedWords = radio("missedWords", text(QT_TRANSLATE_NOOP("WorksheetWindow", "The words the class missed most")), words);
    m_ui.allWords->setChecked(true);
    m_ui.count = new QSpinBox(words);
    m_ui.count->setObjectName(QStringLiteral("count"));
    // Starting at 1 means that a random or most-missed choice asks for at least one word.
    m_ui.count->setRange(1, int(MaxRecordCount));
    m_ui.count->setValue(10);
    auto *countLabel = new QLabel(text(QT_TRANSLATE_NOOP("WorksheetWindow", "How many:")), words);
    countLabel->setBuddy(m_ui.count);
    auto *countRow = new QHBoxLayout;
    countRow->addSpacing(20);
    countRow->addWidget(countLabel);
    countRow->addWidget(m_ui.count);
    countRow->addStretch();
    auto *choices = new QVBoxLayout(words);
    for (QRadioButton *b : {m_ui.allWords, m_ui.selectedWords, m_ui.randomWords, m_ui.missedWords})
        choices->addWidget(b);
    choices->addLayout(countRow);
    // Works from the buttons' present state and not from the signal's argument, so it does not
    // matter that one click toggles two buttons.
    const auto countMatters = [this, countLabel] {
        const bool on = m_ui.randomWords->isChecked() || m_ui.missedWords->isChecked();
        m_ui.count->setEnabled(on);
        countLabel->setEnabled(on);
    };
    for (QRadioButton *b : {m_ui.allWords, m_ui.selectedWords, m_ui.randomWords, m_ui.missedWords})
        connect(b, &QRadioButton::toggled, this, countMatters);
    // The first button was checked before the connections were made, so no signal has set the
    // count's state yet.
    countMatters();

    m_ui.title = new QLineEdit(this);
    m_ui.title->setObjectName(QStringLiteral("title"));
    m_ui.number = new QSpinBox(this);
    m_ui.number->setObjectName(QStringLiteral("number"));
    // A spin box holds an int, so the number stays between 0 and the largest int and converts to
    // quint32 in readSheet() without change.
    m_ui.number->setRange(0, std::numeric_limits<int>::max());
    m_ui.number->setToolTip(text(QT_TRANSLATE_NOOP("WorksheetWindow", "A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.")));
    auto *form = new QFormLayout;
    form->addRow(text(QT_TRANSLATE_NOOP("WorksheetWindow", "Title:")), m_ui.title);
    form->addRow(text(QT_TRANSLATE_NOOP("WorksheetWindow", "Sheet number:")), m_ui.number);

    auto *buttons = new QDialogButtonBox(this);
    const auto addButton = [&](const char *name, const QString &caption, QDialogButtonBox::ButtonRole role) {
        QPushButton *b = buttons->addButton(caption, role);
        b->setObjectName(QLatin1String(name));
        // Push buttons in a dialog are auto-default otherwise, and Enter in the title box would
        // then press one of them.
        b->setAutoDefault(false);
        return b;
    };
    // The action role neither accepts nor rejects the dialog, so the window stays open and the
    // same settings can be previewed, printed and saved in turn.
    connect(addButton("print", text(QT_TRANSLATE_NOOP("WorksheetWindow", "Print…")), QDialogButtonBox::ActionRole),
            &QPushButton::clicked, this, [this] { print(false); });
    connect(addButton("preview", text(QT_TRANSLATE_NOOP("WorksheetWindow", "Preview…")), QDialogButtonBox::ActionRole),
            &QPushButton::clicked, this, [this] { print(true); });
    connect(addButton("save", text(QT_TRANSLATE_NOOP("WorksheetWindow", "Save as PDF…")), QDialogButtonBox::ActionRole),
            &QPushButton::clicked, this, [this] { saveAsPdf(); });
    connect(addButton("close", text(QT_TRANSLATE_NOOP("WorksheetWindow", "Close")), QDialogButtonBox::RejectRole),
            &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(kind);
    layout->addWidget(words);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

// Resets the title, the number and the selection caption, but leaves the kind, the count and a
// random or missed choice as they were last time. With three records selected, the caption shows 3
// and that choice is checked. With one, the caption shows 1, and the choice falls back to all
// words only if it was on the selection.
void WorksheetWindow::showFor(const QString &listPath, const std::vector<qint16> &selectedRecords)
{
    m_listPath = listPath;
    m_selectedRecords = selectedRecords;
    m_ui.title->setText(Worksheet::defaultTitle(listPath));
    showSelectedCount(selectedRecords.size());
    // Several selected is a choice made for this sheet; one is only where the editor's list stands.
    if (selectedRecords.size() > 1)
        m_ui.selectedWords->setChecked(true);
    else if (m_ui.selectedWords->isChecked())
        m_ui.allWords->setChecked(true);
    // Drawn anew at each showing; typing an earlier number over it repeats that sheet's random
    // choices.
    m_ui.number->setValue(int(WorksheetWords::freshNumber(m_platform.random)));
    exec();
}

void WorksheetWindow::showSelectedCount(size_t count)
{
    m_ui.selectedWords->setText(text(QT_TRANSLATE_NOOP("WorksheetWindow", "The words selected in the editor: %1")).arg(count));
}

// Fills in only what the checked button needs. When all words are wanted, the default-constructed
// choice is returned untouched.
WordChoice WorksheetWindow::choice(const QLocale &order) const
{
    WordChoice choice;
    if (m_ui.selectedWords->isChecked()) {
        choice.from = WordChoice::From::Selected;
        choice.records = m_selectedRecords;
    } else if (m_ui.randomWords->isChecked()) {
        choice.from = WordChoice::From::Random;
        choice.count = m_ui.count->value();
    } else if (m_ui.missedWords->isChecked()) {
        choice.from = WordChoice::From::MostMissed;
        choice.count = m_ui.count->value();
        // Without a callback the missed list stays empty, and WorksheetWords::make() gets it that
        // way.
        if (m_missedWords)
            choice.missed = m_missedWords(m_listPath, order);
    }
    return choice;
}

// Writes to the sheet only on success. Each failure has been shown to the user before false is
// returned, so callers just stop.
bool WorksheetWindow::readSheet(Worksheet *sheet)
{
    Failure failure;
    WordListFile *list = m_lists.currentList();
    // With no list open nothing is read and failure stays unset, which is why the message below
    // picks its reason by the list pointer.
    const auto bytes = list ? list->readAll(&failure) : std::nullopt;
    if (!bytes) {
        const QString why = list ? failure.description : text(QT_TRANSLATE_NOOP("WorksheetWindow", "no word list is open."));
        m_platform.messages.showMessage(text(QT_TRANSLATE_NOOP("WorksheetWindow", "The word list cannot be read: %1")).arg(why),
                                        translated("WorksheetWindow", Title));
        return false;
    }
    WorksheetRequest request;
    request.kind = m_ui.puzzle->isChecked() ? Worksheet::Kind::Puzzle : Worksheet::Kind::Vocabulary;
    // Only the test is trimmed: a title of blanks gives the default, while " Unit 3" is printed
    // with its leading space.
    request.title = m_ui.title->text().trimmed().isEmpty() ? Worksheet::defaultTitle(m_listPath) : m_ui.title->text();
    request.choice = choice(orderLanguageOfList(*bytes));
    request.number = quint32(m_ui.number->value());
    WorksheetOutcome made = WorksheetWords::make(*bytes, request, m_platform.random);
    // An empty problem text is the sign of success.
    if (!made.problem.isEmpty()) {
        m_platform.messages.showMessage(made.problem, translated("WorksheetWindow", Title));
        return false;
    }
    *sheet = std::move(made.sheet);
    return true;
}

// Hands paint a callback to call for each page, and returns paint's own result. The callback
// refers to the dialog on this stack frame, so paint must not keep it after returning.
bool WorksheetWindow::withProgress(const std::function<bool(const std::function<bool(int, int)> &)> &paint)
{
    QProgressDialog progress(text(QT_TRANSLATE_NOOP("WorksheetWindow", "Preparing the pages…")),
                             text(QT_TRANSLATE_NOOP("WorksheetWindow", "Cancel")), 0, 1, this);
    progress.setObjectName(QStringLiteral("WorksheetProgress"));
    progress.setWindowTitle(translated("WorksheetWindow", Title));
    progress.setWindowModality(Qt::WindowModal);
    // In milliseconds: a job expected to finish sooner shows no progress window.
    progress.setMinimumDuration(500);
    return paint([&](int page, int pageCount) {
        // The page count is not known when the dialog is made, so the real maximum replaces the
        // placeholder 1 here, before the value is set. On page 3 of 5 the value becomes 2, the
        // pages already done. It thus stays below the maximum, where the dialog would reset and
        // hide itself while the last page is still being painted.
        progress.setMaximum(pageCount);
        progress.setLabelText(QCoreApplication::translate("WorksheetWindow", "Page %1 of %2").arg(page).arg(pageCount));
        // A modal progress dialog takes its own events in setValue(): its Cancel button works meanwhile.
        progress.setValue(page - 1);
        return !progress.wasCanceled();
    });
}

void WorksheetWindow::print(bool preview)
{
    Worksheet sheet;
    if (!readSheet(&sheet))
        return;
    const QSizeF paper = Worksheet::paperSize(Worksheet::paperFor(QLocale::system()));
    const PrintService::Outcome outcome =
        m_platform.printing.print(sheet.title, preview, paper, [&](QPagedPaintDevice &device) {
            // The service supplies the device and withProgress() the callback; the painter's
            // result passes back through both. The sheet is captured by reference, so painting has
            // to happen before print() returns.
            return withProgress([&](const WorksheetProgress &progress) { return paintWorksheet(device, sheet, progress); });
        });
    // Any other outcome ends without a message.
    if (outcome == PrintService::Outcome::Failed)
        m_platform.messages.showMessage(text(QT_TRANSLATE_NOOP("WorksheetWindow", "The worksheet could not be printed.")), translated("WorksheetWindow", Title));
}

void WorksheetWindow::saveAsPdf()
{
    Worksheet sheet;
    if (!readSheet(&sheet))
        return;
    // Proposes a file beside the list, dropping only the last suffix: "unit.one.lst" gives
    // "unit.one.pdf".
    const QFileInfo list(m_listPath);
    const OpenFileResult chosen = m_platform.files.askSaveFileName(
        {list.dir().filePath(list.completeBaseName() + QStringLiteral(".pdf")), text(QT_TRANSLATE_NOOP("WorksheetWindow", "PDF Files (*.pdf)|*.pdf")), 1,
         text(QT_TRANSLATE_NOOP("WorksheetWindow", "Save Worksheet as PDF"))});
    if (chosen.cancelled || chosen.path.isEmpty())
        return;
    QString path = chosen.path;
    // "sheet" becomes "sheet.pdf", but a name with any suffix, such as "sheet.txt", is kept as
    // typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    QString problem;
    // Saving has three results and withProgress() returns only a bool, so the outcome leaves the
    // lambda through this variable and the returned bool is ignored.
    PdfOutcome outcome = PdfOutcome::Cancelled;
    withProgress([&](const WorksheetProgress &progress) {
        outcome = writeWorksheetPdf(path, sheet, Worksheet::paperFor(QLocale::system()), progress, &problem);
        return outcome != PdfOutcome::Cancelled;
    });
    // A cancelled save says nothing, as the user has just asked for it.
    if (outcome == PdfOutcome::Failed)
        m_platform.messages.showMessage(problem, translated("WorksheetWindow", Title));
    else if (outcome == PdfOutcome::Written)
        m_platform.messages.showMessage(text(QT_TRANSLATE_NOOP("WorksheetWindow", "The worksheet was saved as %1."))
                                            .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
                                        translated("WorksheetWindow", Title));
}
