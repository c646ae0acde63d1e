/*
 * Presents the form for starting a new word list and turns what is set on it into one call.
 * okClicked reads the option buttons and language controls and hands a way and a ListFormat to
 * m_create, which answers through the view functions further down: notices go to m_errors, and the
 * next window is opened through m_targets. Those targets are set after construction, so each is
 * tested before use.
 */
#include "editors/ui/CreateNewListWindow.h"

#include "presentation/forms/FormBuilder.h"
#include "presentation/forms/FormDefinitions.h"
#include "presentation/widgets/KeyboardGuards.h"
#include "base/ErrorReporter.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QComboBox>
#include <QEvent>
#include <QLocale>

CreateNewListWindow::CreateNewListWindow(ListState &lists, Platform &platform, ErrorReporter &errors, QWidget *parent)
    : QDialog(parent), m_errors(errors), m_form(buildForm(createNewListForm(), this)), m_create(lists, platform, *this)
{
    // Both options carry the same control name and differ only by index: 0 is entering words, 1 is
    // transferring them.
    m_ui.enterWordsOption = m_form->control<QAbstractButton>(QStringLiteral("CreateOption"), 0);
    m_ui.transferWordsOption = m_form->control<QAbstractButton>(QStringLiteral("CreateOption"), 1);
    m_ui.okButton = m_form->control<QAbstractButton>(QStringLiteral("OKCommand"));
    m_ui.cancelButton = m_form->control<QAbstractButton>(QStringLiteral("CancelCommand"));
    m_ui.languageCheck = m_form->control<QAbstractButton>(QStringLiteral("LanguageCheck"));
    m_ui.languageList = m_form->control<QComboBox>(QStringLiteral("LanguageList"));
    fillLanguages();

    // Hidden, never destroyed: the chosen way is still selected at the next opening.
    connect(m_ui.cancelButton, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_ui.okButton, &QAbstractButton::clicked, this, &CreateNewListWindow::okClicked);
    makeDefaultButton(m_ui.okButton);
    // The window opens on OK: a listener hears both ways with it, and which one OK takes.
    connect(m_ui.enterWordsOption, &QAbstractButton::toggled, this, &CreateNewListWindow::describeOptions);
    // toggled reports changes only, so the state at the first opening has to be described by hand.
    describeOptions();
}

// Each language by its own name, the interface's first and chosen; chosen from only for a list in a language.
void CreateNewListWindow::fillLanguages()
{
    for (const QString &tag : CreateNewList::languageChoices(QLocale::system().uiLanguages().value(0))) {
        const QString name = QLocale(tag).nativeLanguageName();
        // The tag is kept as the item's data, because okClicked needs it and not the caption. For
        // "de" the caption is "Deutsch (de)"; a language Qt has no name for shows its bare tag.
        m_ui.languageList->addItem(name.isEmpty() ? tag : QStringLiteral("%1 (%2)").arg(name, tag), tag);
    }
    m_ui.languageList->setEnabled(false);
    connect(m_ui.languageCheck, &QAbstractButton::toggled, m_ui.languageList, &QWidget::setEnabled);
}

void CreateNewListWindow::describeOptions()
{
    // The ampersand marks the shortcut letter in a caption and would be spoken or shown as a stray
    // sign. text() returns a copy, so the button keeps its own.
    const auto spoken = [](const QAbstractButton *option) { return option->text().remove(QLatin1Char('&')); };
    const QAbstractButton *chosen = m_ui.enterWordsOption->isChecked() ? m_ui.enterWordsOption : m_ui.transferWordsOption;
    setAccessibleDescription(QCoreApplication::translate("CreateNewList", "%1, or %2. Chosen, %3.")
                                 .arg(spoken(m_ui.enterWordsOption), spoken(m_ui.transferWordsOption), spoken(chosen)));
}

CreateNewListWindow::~CreateNewListWindow() = default;

bool CreateNewListWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        raise();
    return QDialog::event(event);
}

void CreateNewListWindow::okClicked()
{
    const bool entering = m_ui.enterWordsOption->isChecked();
    // The language counts only while its box is checked; a language left selected in the disabled
    // list is ignored.
    const ListFormat format = m_ui.languageCheck->isChecked() ? ListFormat::unicode(m_ui.languageList->currentData().toString())
                                                              : ListFormat::classic();
    m_create.OKCommand_Click(entering ? CreateNewList::Way::EnteringWords : CreateNewList::Way::TransferringWords, format);
}

void CreateNewListWindow::tell(const Notices &notices)
{
    m_errors.tell(notices);
}

void CreateNewListWindow::showEditorListPath(const QString &path)
{
    // Calling an empty std::function throws, so a target not yet set is passed over.
    if (m_targets.showEditorListPath)
        m_targets.showEditorListPath(path);
}

void CreateNewListWindow::showEditorModal()
{
    if (m_targets.showEditorModal)
        m_targets.showEditorModal();
}

void CreateNewListWindow::showTransferModal()
{
    if (m_targets.showTransferModal)
        m_targets.showTransferModal();
}
