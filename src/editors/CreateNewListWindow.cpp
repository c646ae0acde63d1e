/*
 * Builds the dialog's controls from the form definition and ties its two command buttons to the
 * dialog's result.
 */
#include "editors/CreateNewListWindow.h"

#include "presentation/FormBuilder.h"
#include "presentation/FormDefinitions.h"

#include <QAbstractButton>

CreateNewListWindow::CreateNewListWindow(QWidget *parent)
    : QDialog(parent), m_form(buildForm(createNewListForm(), this))
{
    connect(m_form->control<QAbstractButton>(QStringLiteral("CancelCommand")), &QAbstractButton::clicked, this,
            &QDialog::reject);
    // Accepting sets the result and hides the dialog; no list is created here.
    connect(m_form->control<QAbstractButton>(QStringLiteral("OKCommand")), &QAbstractButton::clicked, this,
            &QDialog::accept);
}

CreateNewListWindow::~CreateNewListWindow() = default;
