#pragma once

#include "presentation/forms/BuiltForm.h"
#include "presentation/forms/FormDefinition.h"

#include <QDialog>
#include <memory>

class QLabel;

// Congrats or Sorry: shows the word of a decided game and its definition until the player's OK.
// Closing only hides it; it is filled afresh before every showing.
class ResultWindow : public QDialog
{
    Q_OBJECT
public:
    // definition: congratsForm() or sorryForm()
    explicit ResultWindow(const FormDefinition &definition, QWidget *parent = nullptr);
    ~ResultWindow() override;

    // The word as stored in the list; an empty definition hides the "DEFINITION:" caption.
    void fill(const QString &word, const QString &definition);
    // The answer to the deciding guess, read first: this window takes the focus before a screen reader
    // has said it from the main window.
    void setLastGuess(const QString &sentence);

    const BuiltForm &form() const { return *m_form; }

private:
    // The controls the code reaches, found once in the constructor.
    struct Controls
    {
        QLabel *word = nullptr;
        QLabel *definitionCaption = nullptr; // "DEFINITION:"
        QLabel *definition = nullptr;
    };

    void describe();

    std::unique_ptr<BuiltForm> m_form;
    Controls m_ui;
    QString m_word;
    QString m_definition;
    QString m_lastGuess;
};
