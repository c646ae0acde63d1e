#include "editors/ui/WordTransferWindow.h"

#include "editors/ui/WordNotFoundDialog.h"
#include "presentation/widgets/ActivationWatcher.h"
#include "presentation/forms/FormBuilder.h"
#include "presentation/forms/FormDefinitions.h"
#include "presentation/widgets/SimpleComboBox.h"
#include "presentation/widgets/SortedListBox.h"
#include "presentation/widgets/StorableTextValidator.h"
#include "platform/Platform.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

WordTransferWindow::WordTransferWindow(ListState &lists, Platform &platform, ErrorReporter &errors,
                                                       QWidget *parent)
    : EditingDialog(parent),
      m_form(buildForm(customWordListEditorForm(), this)),
      m_transfer(lists, platform, errors, *this),
      m_wordNotFound(std::make_unique<WordNotFoundDialog>(m_transfer, this))
{
    sourceList()->setModel(&m_transfer.source());
    destinationList()->setModel(&m_transfer.destination());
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

SimpleComboBox *WordTransferWindow::sourceList() const
{
    return m_form->control<SimpleComboBox>(QStringLiteral("DatabaseListBox"));
}

SortedListBox *WordTransferWindow::destinationList() const
{
    return m_form->control<SortedListBox>(QStringLiteral("CustomWordListBox"));
}

void WordTransferWindow::connectControls()
{
    connect(sourceList(), &SimpleComboBox::itemSelected, this, [this] { m_transfer.sourceClicked(); });
    connect(destinationList(), &SortedListBox::itemSelected, this, [this] { m_transfer.destinationClicked(); });
    // Clearing a combo box clears its edit field with its list.
    connect(&m_transfer.source(), &QAbstractItemModel::modelReset, sourceList()->lineEdit(), &QLineEdit::clear);
    connect(sourceList()->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString &text) { m_transfer.sourceTextEdited(text); });

    const auto onClick = [this](const char *name, void (WordTransfer::*handler)()) {
        connect(m_form->control<QAbstractButton>(QLatin1String(name)), &QAbstractButton::clicked, this,
                [this, handler] { (m_transfer.*handler)(); });
    };
    onClick("AddButton", &WordTransfer::AddButton_Click);
    onClick("DeleteButton", &WordTransfer::DeleteButton_Click);
    const auto onMenu = [this](const char *name, void (WordTransfer::*handler)()) {
        connect(m_form->action(QLatin1String(name)), &QAction::triggered, this,
                [this, handler] { (m_transfer.*handler)(); });
    };
    onMenu("OpenSourceMenu", &WordTransfer::OpenSourceMenu_Click);
    onMenu("OpenDestinationMenu", &WordTransfer::OpenDestinationMenu_Click);
    onMenu("HelpMenu", &WordTransfer::HelpMenu_Click);
    onMenu("ExitMenu", &WordTransfer::ExitMenu_Click);
}

void WordTransferWindow::showSourceName(const QString &path)
{
    m_form->control<QLabel>(QStringLiteral("SourceName"))->setText(path);
}

void WordTransferWindow::showDestinationName(const QString &path)
{
    m_form->control<QLabel>(QStringLiteral("DestinationName"))->setText(path);
}

void WordTransferWindow::setButtonsEnabled(bool add, bool remove)
{
    m_form->widget(QStringLiteral("AddButton"))->setEnabled(add);
    m_form->widget(QStringLiteral("DeleteButton"))->setEnabled(remove);
}

int WordTransferWindow::sourceRow() const
{
    return sourceList()->currentRow();
}

int WordTransferWindow::destinationRow() const
{
    return destinationList()->currentRow();
}

void WordTransferWindow::selectSource(int row)
{
    sourceList()->setCurrentRow(row);
}

void WordTransferWindow::selectDestination(int row)
{
    destinationList()->setCurrentRow(row);
}

QString WordTransferWindow::sourceText() const
{
    return sourceList()->text();
}

void WordTransferWindow::showWordNotFound(const QString &word)
{
    m_wordNotFound->ask(word);
}

void WordTransferWindow::hideWindow()
{
    hide();
}
