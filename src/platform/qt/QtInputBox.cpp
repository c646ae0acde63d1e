/*
 * Asks for text in modal dialogs built on the stack, so the caller waits until the user accepts or
 * cancels, and the child widgets go with the dialog. askWordAndDefinition() builds its own form,
 * applies a length limit and the storable text rule to both boxes, and keeps OK disabled while the
 * word is blank.
 */
#include "platform/qt/QtInputBox.h"

#include "platform/qt/ServiceWindow.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString QtInputBox::askText(const QString &prompt, const QString &title, const QString &preset)
{
    QInputDialog dialog;
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(preset);
    markServiceWindow(&dialog);
    // Cancelling gives a null string, whatever the box held.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

InputBoxService::WordAnswer QtInputBox::askWordAndDefinition(const QString &title, int wordWidth, int definitionWidth)
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("WordAndDefinitionBox"));
    dialog.setWindowTitle(title);
    auto *word = new QLineEdit(&dialog);
    word->setObjectName(QStringLiteral("word"));
    // Hidden from the class, who watch the screen while the teacher types.
    word->setEchoMode(QLineEdit::Password);
    word->setMaxLength(wordWidth);
    // The rule must hold a callable: calling an empty std::function throws std::bad_function_call.
    m_storableText(word);
    auto *definition = new QLineEdit(&dialog);
    definition->setObjectName(QStringLiteral("definition"));
    definition->setMaxLength(definitionWidth);
    m_storableText(definition);

    auto *form = new QFormLayout;
    form->addRow(QCoreApplication::translate("QtInputBox", "Word:"), word);
    form->addRow(QCoreApplication::translate("QtInputBox", "Definition (the hint, may be left empty):"), definition);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    const auto checkWord = [=] { ok->setEnabled(!word->text().trimmed().isEmpty()); };
    // Run once by hand, because textChanged does not fire for the empty text the box starts with.
    checkWord();
    QObject::connect(word, &QLineEdit::textChanged, &dialog, checkWord);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    dialog.setMinimumWidth(420);

    markServiceWindow(&dialog);
    // Checked again, so a blank word gives no answer however the dialog came to be accepted.
    if (dialog.exec() != QDialog::Accepted || word->text().trimmed().isEmpty())
        return WordAnswer{};
    // Trimming serves only the blank test: the word goes back as the box holds it.
    return WordAnswer{false, word->text(), definition->text()};
}
