/*
 * A modal dialog that takes a word with its definition and two check box choices and passes them
 * to WordTransfer. Its controls come from a form definition and are found by name, so the names
 * here must match that form.
 */
#include "editors/AddToDatabaseWindow.h"

#include "editors/WordTransfer.h"
#include "presentation/FormBuilder.h"
#include "presentation/FormDefinitions.h"

#include <QAbstractButton>
#include <QLineEdit>

AddToDatabaseWindow::AddToDatabaseWindow(WordTransfer &transfer, QWidget *parent)
    : EditingDialog(parent), m_transfer(transfer), m_form(buildForm(addToDatabaseForm(), this))
{
    connect(m_form->control<QAbstractButton>(QStringLiteral("Command1")), &QAbstractButton::clicked, this,
            &AddToDatabaseWindow::Command1_Click);
    connect(m_form->control<QAbstractButton>(QStringLiteral("Command2")), &QAbstractButton::clicked, this,
            &QWidget::hide);
    pressOnlyFocusedButtons();
}

AddToDatabaseWindow::~AddToDatabaseWindow() = default;

void AddToDatabaseWindow::ask(const QString &word)
{
    auto *wordBox = m_form->control<QLineEdit>(QStringLiteral("WordBox"));
    wordBox->setText(word);
    wordBox->setFocus();
    // Returns once the dialog is hidden, which both buttons do.
    exec();
}

void AddToDatabaseWindow::Command1_Click()
{
    const auto checked = [this](int index) {
        // The check boxes share one name and are told apart by index; 0 and 1 go to addNewWord in
        // that order.
        return m_form->control<QAbstractButton>(QStringLiteral("AddCheckBox"), index)->isChecked();
    };
    m_transfer.addNewWord(m_form->control<QLineEdit>(QStringLiteral("WordBox"))->text(),
                          m_form->control<QLineEdit>(QStringLiteral("DefinitionBox"))->text(), checked(0), checked(1));
    hide();
}
