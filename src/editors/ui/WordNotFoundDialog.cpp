#include "editors/ui/WordNotFoundDialog.h"

#include "editors/WordTransfer.h"
#include "presentation/forms/FormBuilder.h"
#include "presentation/forms/FormDefinitions.h"

#include <QAbstractButton>
#include <QLineEdit>

WordNotFoundDialog::WordNotFoundDialog(WordTransfer &transfer, QWidget *parent)
    : EditingDialog(parent), m_transfer(transfer), m_form(buildForm(addToDatabaseForm(), this))
{
    connect(m_form->control<QAbstractButton>(QStringLiteral("Command1")), &QAbstractButton::clicked, this,
            &WordNotFoundDialog::Command1_Click);
    connect(m_form->control<QAbstractButton>(QStringLiteral("Command2")), &QAbstractButton::clicked, this,
            &QWidget::hide);
    pressOnlyFocusedButtons();
}

WordNotFoundDialog::~WordNotFoundDialog() = default;

void WordNotFoundDialog::ask(const QString &word)
{
    auto *wordBox = m_form->control<QLineEdit>(QStringLiteral("WordBox"));
    wordBox->setText(word);
    wordBox->setFocus();
    exec();
}

void WordNotFoundDialog::Command1_Click()
{
    const auto checked = [this](int index) {
        return m_form->control<QAbstractButton>(QStringLiteral("AddCheckBox"), index)->isChecked();
    };
    m_transfer.addNewWord(m_form->control<QLineEdit>(QStringLiteral("WordBox"))->text(),
                          m_form->control<QLineEdit>(QStringLiteral("DefinitionBox"))->text(), checked(0), checked(1));
    hide();
}
