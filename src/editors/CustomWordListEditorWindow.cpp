/*
 * Connects a built form to a WordTransfer. The constructor gives the two lists the transfer's
 * models and wires selections, typing, buttons and menu entries to its handlers. The transfer
 * answers through the view overrides, which read or set one or two controls and decide nothing
 * themselves. Window activation reaches the transfer too, but only on a later turn of the event
 * loop.
 */
#include "editors/CustomWordListEditorWindow.h"

#include "editors/AddToDatabaseWindow.h"
#include "game/ActivationWatcher.h"
#include "presentation/FormBuilder.h"
#include "presentation/FormDefinitions.h"
#include "presentation/SimpleComboBox.h"
#include "presentation/SortedListBox.h"
#include "presentation/StorableTextValidator.h"
#include "platform/Platform.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

// The transfer receives this window as its view while the window is still being built. m_form is
// ready by then but m_wordNotFound is not, so WordTransfer's constructor must not lead to
// showWordNotFound.
CustomWordListEditorWindow::CustomWordListEditorWindow(Hangman1 &lists, Platform &platform, ErrorReporter &errors,
                                                       QWidget *parent)
    : EditingDialog(parent),
      m_form(buildForm(customWordListEditorForm(), this)),
      m_transfer(lists, platform, errors, *this),
      m_wordNotFound(std::make_unique<AddToDatabaseWindow>(m_transfer, this))
{
    sourceList()->setModel(&m_transfer.source());
    destinationList()->setModel(&m_transfer.destination());
    connectControls();
    // Reaches only buttons that exist by now, so it follows the building of the form. The search
    // for children is recursive and takes in Word Not Found's buttons as well.
    pressOnlyFocusedButtons();
    // Word Not Found is a child of this window: its boxes beep through here too.
    connectRefusedText(this, [&beeper = platform.beeper] { beeper.beep(); });
    // The timer has this window as its context, so a rebuild still queued when the window is
    // destroyed never runs.
    m_activation = new ActivationWatcher(this);
    // Run from the event loop: the rebuild may report failures in message boxes.
    connect(m_activation, &ActivationWatcher::activated, this,
            [this] { QTimer::singleShot(0, this, [this] { m_transfer.activate(); }); });
}

// Defined here, where AddToDatabaseWindow is a complete type, as the unique_ptr needs to delete
// it.
CustomWordListEditorWindow::~CustomWordListEditorWindow() = default;

SimpleComboBox *CustomWordListEditorWindow::sourceList() const
{
    return m_form->control<SimpleComboBox>(QStringLiteral("DatabaseListBox"));
}

SortedListBox *CustomWordListEditorWindow::destinationList() const
{
    return m_form->control<SortedListBox>(QStringLiteral("CustomWordListBox"));
}

void CustomWordListEditorWindow::connectControls()
{
    connect(sourceList(), &SimpleComboBox::itemSelected, this, [this] { m_transfer.sourceClicked(); });
    connect(destinationList(), &SortedListBox::itemSelected, this, [this] { m_transfer.destinationClicked(); });
    // Clearing a combo box clears its edit field with its list.
    connect(&m_transfer.source(), &QAbstractItemModel::modelReset, sourceList()->lineEdit(), &QLineEdit::clear);
    // textEdited reports the user's typing only; textChanged would also fire for the clear above.
    connect(sourceList()->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString &text) { m_transfer.sourceTextEdited(text); });

    // The connection keeps its own copy of handler, because these locals are gone by the time a
    // click comes.
    const auto onClick = [this](const char *name, void (WordTransfer::*handler)()) {
        connect(m_form->control<QAbstractButton>(QLatin1String(name)), &QAbstractButton::clicked, this,
                [this, handler] { (m_transfer.*handler)(); });
    };
    onClick("AddButton", &WordTransfer::AddButton_Click);
    onClick("DeleteButton", &WordTransfer::DeleteButton_Click);
    // Menu entries are QActions, which signal triggered and not clicked, hence a second helper.
    const auto onMenu = [this](const char *name, void (WordTransfer::*handler)()) {
        connect(m_form->action(QLatin1String(name)), &QAction::triggered, this,
                [this, handler] { (m_transfer.*handler)(); });
    };
    onMenu("OpenSourceMenu", &WordTransfer::OpenSourceMenu_Click);
    onMenu("OpenDestinationMenu", &WordTransfer::OpenDestinationMenu_Click);
    onMenu("HelpMenu", &WordTransfer::HelpMenu_Click);
    onMenu("ExitMenu", &WordTransfer::ExitMenu_Click);
}

void CustomWordListEditorWindow::showSourceName(const QString &path)
{
    m_form->control<QLabel>(QStringLiteral("SourceName"))->setText(path);
}

void CustomWordListEditorWindow::showDestinationName(const QString &path)
{
    m_form->control<QLabel>(QStringLiteral("DestinationName"))->setText(path);
}

void CustomWordListEditorWindow::setButtonsEnabled(bool add, bool remove)
{
    m_form->widget(QStringLiteral("AddButton"))->setEnabled(add);
    m_form->widget(QStringLiteral("DeleteButton"))->setEnabled(remove);
}

int CustomWordListEditorWindow::sourceRow() const
{
    return sourceList()->currentRow();
}

int CustomWordListEditorWindow::destinationRow() const
{
    return destinationList()->currentRow();
}

void CustomWordListEditorWindow::selectSource(int row)
{
    sourceList()->setCurrentRow(row);
}

void CustomWordListEditorWindow::selectDestination(int row)
{
    destinationList()->setCurrentRow(row);
}

QString CustomWordListEditorWindow::sourceText() const
{
    return sourceList()->text();
}

void CustomWordListEditorWindow::showWordNotFound(const QString &word)
{
    // The one window built in the constructor serves each word asked about.
    m_wordNotFound->ask(word);
}

void CustomWordListEditorWindow::hideWindow()
{
    // Hiding keeps the window object, and with it the transfer and its lists.
    hide();
}
