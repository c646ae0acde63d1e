/*
 * Builds a dialog from a form definition and keeps its labels and its accessible description in
 * step. fill() stores the new word and definition and drops the earlier guess sentence, so
 * setLastGuess() has to come after it. Both end in describe(), which composes the description
 * again from the stored strings.
 */
#include "game/ui/ResultWindow.h"

#include "presentation/forms/FormBuilder.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

ResultWindow::ResultWindow(const FormDefinition &definition, QWidget *parent)
    : QDialog(parent), m_form(buildForm(definition, this))
{
    m_ui.word = m_form->control<QLabel>(QStringLiteral("WordLabel"));
    m_ui.definitionCaption = m_form->control<QLabel>(QStringLiteral("DefLabel"));
    m_ui.definition = m_form->control<QLabel>(QStringLiteral("DefinitionLabel"));
    connect(m_form->control<QPushButton>(QStringLiteral("OKButton")), &QPushButton::clicked, this,
            &QDialog::accept);
}

ResultWindow::~ResultWindow() = default;

void ResultWindow::fill(const QString &word, const QString &definition)
{
    m_ui.word->setText(word);
    m_ui.definitionCaption->setVisible(!definition.isEmpty());
    m_ui.definition->setText(definition);
    m_word = word;
    m_definition = definition;
    m_lastGuess.clear();
    describe();
}

void ResultWindow::setLastGuess(const QString &sentence)
{
    m_lastGuess = sentence;
    describe();
}

void ResultWindow::describe()
{
    // With the guess sentence "Yes.", the word "cat" and no definition, the description is "Yes.
    // The word, cat".
    const QString result = m_definition.isEmpty()
        ? QCoreApplication::translate("ResultWindow", "The word, %1").arg(m_word)
        : QCoreApplication::translate("ResultWindow", "The word, %1. Definition, %2").arg(m_word, m_definition);
    setAccessibleDescription(m_lastGuess.isEmpty() ? result : m_lastGuess + QLatin1Char(' ') + result);
}
