/*
 * Asks for the definition of a word that was not found and which lists should get it. ask()
 * prepares the word box and blocks in exec(); OK passes the boxes to m_transfer and hides the
 * dialog, Cancel only hides it, and either way hiding ends exec().
 */
#include "editors/ui/WordNotFoundDialog.h"

#include "editors/WordTransfer.h"
#include "presentation/forms/FormBuilder.h"
#include "presentation/forms/FormDefinitions.h"
#include "presentation/widgets/StorableTextValidator.h"
#include "wordlist/WordEntry.h"

#include <QAbstractButton>
#include <QLineEdit>

WordNotFoundDialog::WordNotFoundDialog(WordTransfer &transfer, QWidget *parent)
    : EditingDialog(parent), m_transfer(transfer), m_form(buildForm(addToDatabaseForm(), this))
{
    m_ui.wordBox = m_form->control<QLineEdit>(QStringLiteral("WordBox"));
    m_ui.definitionBox = m_form->control<QLineEdit>(QStringLiteral("DefinitionBox"));
    // One control name for both check boxes: index 0 adds to the source, 1 to the destination.
    m_ui.addToSource = m_form->control<QAbstractButton>(QStringLiteral("AddCheckBox"), 0);
    m_ui.addToDestination = m_form->control<QAbstractButton>(QStringLiteral("AddCheckBox"), 1);
    m_ui.okButton = m_form->control<QAbstractButton>(QStringLiteral("Command1"));
    m_ui.cancelButton = m_form->control<QAbstractButton>(QStringLiteral("Command2"));

    connect(m_ui.okButton, &QAbstractButton::clicked, this, &WordNotFoundDialog::okClicked);
    connect(m_ui.cancelButton, &QAbstractButton::clicked, this, &QWidget::hide);
    pressOnlyFocusedButtons();
}

WordNotFoundDialog::~WordNotFoundDialog() = default;

void WordNotFoundDialog::ask(const QString &word)
{
    // A word for a Unicode list may hold any letters, each of one or more characters: the list refuses,
    // naming it, what is more than it holds.
    const bool unicode = m_transfer.sourceFormat().isUnicode() || m_transfer.destinationFormat().isUnicode();
    takeAnyText(this, unicode);
    // Set before the text, since QLineEdit cuts a text to its current maximum length: a limit left
    // from an earlier, classic list could shorten a long Unicode word.
    m_ui.wordBox->setMaxLength(unicode ? 2 * ListFormat::UnicodeWordLimit : WordEntry::WordWidth);
    m_ui.wordBox->setText(word);
    m_ui.wordBox->setFocus();
    exec();
}

void WordNotFoundDialog::okClicked()
{
    m_transfer.addNewWord(m_ui.wordBox->text(), m_ui.definitionBox->text(), m_ui.addToSource->isChecked(),
                          m_ui.addToDestination->isChecked());
    hide();
}
