/*
 * The window in which words are transferred from a source list to a destination list. It makes no
 * decisions itself: clicks, typing and menu commands go to m_transfer, which answers through the
 * view functions below, setting names, rows and buttons. Both list controls show models that
 * belong to m_transfer, so rows passed either way are rows of those models. Each activation of the
 * window also has m_transfer refresh itself.
 */
#include "editors/ui/WordTransferWindow.h"

#include "editors/ui/WordNotFoundDialog.h"
#include "presentation/widgets/ActivationWatcher.h"
#include "presentation/forms/FormBuilder.h"
#include "presentation/forms/FormDefinitions.h"
#include "presentation/widgets/SimpleComboBox.h"
#include "presentation/widgets/SpokenControls.h"
#include "presentation/widgets/SpokenNotice.h"
#include "presentation/widgets/SortedListBox.h"
#include "presentation/widgets/StorableTextValidator.h"
#include "platform/Platform.h"
#include "base/ErrorReporter.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

WordTransferWindow::WordTransferWindow(ListState &lists, Platform &platform, ErrorReporter &errors,
                                                       QWidget *parent)
    : EditingDialog(parent),
      m_errors(errors),
      m_form(buildForm(customWordListEditorForm(), this)),
      m_transfer(lists, platform, *this),
      m_wordNotFound(std::make_unique<WordNotFoundDialog>(m_transfer, this))
{
    m_ui.sourceList = m_form->control<SimpleComboBox>(QStringLiteral("DatabaseListBox"));
    m_ui.destinationList = m_form->control<SortedListBox>(QStringLiteral("CustomWordListBox"));
    m_ui.sourceName = m_form->control<QLabel>(QStringLiteral("SourceName"));
    m_ui.destinationName = m_form->control<QLabel>(QStringLiteral("DestinationName"));
    m_ui.addButton = m_form->control<QAbstractButton>(QStringLiteral("AddButton"));
    m_ui.deleteButton = m_form->control<QAbstractButton>(QStringLiteral("DeleteButton"));
    m_ui.openSourceMenu = m_form->action(QStringLiteral("OpenSourceMenu"));
    m_ui.openDestinationMenu = m_form->action(QStringLiteral("OpenDestinationMenu"));
    m_ui.helpMenu = m_form->action(QStringLiteral("HelpMenu"));
    m_ui.exitMenu = m_form->action(QStringLiteral("ExitMenu"));

    // The models are attached once and stay; opening another list changes their contents, which
    // the controls follow through the model's signals.
    m_ui.sourceList->setModel(&m_transfer.source());
    m_notice = new SpokenNotice(this);
    m_ui.destinationList->setModel(&m_transfer.destination());
    connectControls();
    pressOnlyFocusedButtons();
    // Word Not Found is a child of this window: its boxes beep through here too.
    connectRefusedText(this, [&beeper = platform.beeper] { beeper.beep(); });
    m_activation = new ActivationWatcher(this);
    // Run from the event loop: the rebuild may report failures in message boxes.
    connect(m_activation, &ActivationWatcher::activated, this,
            [this] { QTimer::singleShot(0, this, [this] { m_transfer.activate(); }); });
}

WordTransferWindow::~WordTransferWindow() = default;

void WordTransferWindow::connectControls()
{
    connect(m_ui.sourceList, &SimpleComboBox::itemSelected, this, [this] { m_transfer.sourceClicked(); });
    connect(m_ui.destinationList, &SortedListBox::itemSelected, this, [this] { m_transfer.destinationClicked(); });
    // Clearing a combo box clears its edit field with its list.
    connect(&m_transfer.source(), &QAbstractItemModel::modelReset, m_ui.sourceList->lineEdit(), &QLineEdit::clear);
    // textEdited is sent for the user's typing only, not for setText or clear, so emptying the
    // field on a model reset does not come back as a search.
    connect(m_ui.sourceList->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString &text) { m_transfer.sourceTextEdited(text); });

    // The handler is captured by value, as the connection outlives this function. Each button thus
    // needs just its member function named.
    const auto onClick = [this](QAbstractButton *button, void (WordTransfer::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] { (m_transfer.*handler)(); });
    };
    onClick(m_ui.addButton, &WordTransfer::AddButton_Click);
    onClick(m_ui.deleteButton, &WordTransfer::DeleteButton_Click);
    const auto onMenu = [this](QAction *action, void (WordTransfer::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { (m_transfer.*handler)(); });
    };
    onMenu(m_ui.openSourceMenu, &WordTransfer::OpenSourceMenu_Click);
    onMenu(m_ui.openDestinationMenu, &WordTransfer::OpenDestinationMenu_Click);
    onMenu(m_ui.helpMenu, &WordTransfer::HelpMenu_Click);
    onMenu(m_ui.exitMenu, &WordTransfer::ExitMenu_Click);
}

void WordTransferWindow::showSourceName(const QString &path)
{
    // The format is read from m_transfer and not passed in, so m_transfer must already hold the
    // new list's format when it calls this. The same goes for showDestinationName.
    m_ui.sourceName->setText(m_transfer.sourceFormat().captionOf(path));
    // The source's field searches its words, in whatever letters they are.
    takeAnyText(this, m_transfer.sourceFormat().isUnicode());
    // Comes after the label is set, because the spoken text is read back from the labels.
    showPathsToListeners();
}

void WordTransferWindow::showDestinationName(const QString &path)
{
    m_ui.destinationName->setText(m_transfer.destinationFormat().captionOf(path));
    showPathsToListeners();
}

// The paths stand in labels Tab never reaches: each list says its own, and the window both.
void WordTransferWindow::showPathsToListeners()
{
    // Reading both labels lets a change of either list renew the whole sentence, without the other
    // path being passed along.
    const QString source = m_ui.sourceName->text();
    const QString destination = m_ui.destinationName->text();
    setSpokenDescription(m_ui.sourceList, source);
    setSpokenDescription(m_ui.destinationList, destination);
    const QString none = QCoreApplication::translate("CustomWordListEditor", "none");
    // With a source captioned "A" and no destination this gives "Source word list, A. Destination
    // word list, none." Both values go into one arg() call, so a path that itself contains "%2" is
    // not taken for a place to fill.
    setAccessibleDescription(QCoreApplication::translate("CustomWordListEditor", "Source word list, %1. Destination word list, %2.")
                                 .arg(source.isEmpty() ? none : source, destination.isEmpty() ? none : destination));
}

void WordTransferWindow::setButtonsEnabled(bool add, bool remove)
{
    m_ui.addButton->setEnabled(add);
    m_ui.deleteButton->setEnabled(remove);
}

int WordTransferWindow::sourceRow() const
{
    return m_ui.sourceList->currentRow();
}

int WordTransferWindow::destinationRow() const
{
    return m_ui.destinationList->currentRow();
}

void WordTransferWindow::selectSource(int row)
{
    m_ui.sourceList->setCurrentRow(row);
}

void WordTransferWindow::selectDestination(int row)
{
    m_ui.destinationList->setCurrentRow(row);
}

QString WordTransferWindow::sourceText() const
{
    return m_ui.sourceList->text();
}

void WordTransferWindow::showWordNotFound(const QString &word)
{
    // Blocks until the dialog is closed. If the user presses OK, the dialog calls
    // m_transfer.addNewWord while m_transfer is still waiting here, so its lists may have changed
    // by the time this returns.
    m_wordNotFound->ask(word);
}

void WordTransferWindow::tell(const Notices &notices)
{
    m_errors.tell(notices);
}

void WordTransferWindow::hideWindow()
{
    // If the window was opened with showModal, hiding it also ends that exec() and lets the caller
    // go on.
    hide();
}

void WordTransferWindow::confirm(const QString &sentence)
{
    m_notice->say(sentence);
}
