#pragma once

#include "editors/ui/EditingDialog.h"
#include "presentation/forms/BuiltForm.h"

#include <memory>

class QAbstractButton;
class QLineEdit;
class WordTransfer;

// The Word Not Found dialog: a word missing from the source, completed with its definition and added
// to either list or both. Hidden, not destroyed, so the definition and both check boxes stay as the
// user left them.
class WordNotFoundDialog : public EditingDialog
{
    Q_OBJECT
public:
    WordNotFoundDialog(WordTransfer &transfer, QWidget *parent);
    ~WordNotFoundDialog() override;

    const BuiltForm &form() const { return *m_form; }
    // Shown modal with the word box preset; returns once it has been closed.
    void ask(const QString &word);

private:
    // The controls the code reaches, found once in the constructor.
    struct Controls
    {
        QLineEdit *wordBox = nullptr;
        QLineEdit *definitionBox = nullptr;
        QAbstractButton *addToSource = nullptr;
        QAbstractButton *addToDestination = nullptr;
        QAbstractButton *okButton = nullptr;
        QAbstractButton *cancelButton = nullptr;
    };

    void okClicked();

    WordTransfer &m_transfer;
    std::unique_ptr<BuiltForm> m_form;
    Controls m_ui;
};
