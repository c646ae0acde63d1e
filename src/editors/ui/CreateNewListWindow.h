#pragma once

#include "editors/CreateNewList.h"
#include "presentation/forms/BuiltForm.h"

#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class ErrorReporter;
class QAbstractButton;

// Starts a new word list, by typing words or by transferring them from another list.
class CreateNewListWindow : public QDialog, private CreateNewListView
{
    Q_OBJECT
public:
    // What the window reaches in the other windows; Program wires them.
    struct Targets
    {
        std::function<void(const QString &)> showEditorListPath;
        std::function<void()> showEditorModal;
        std::function<void()> showTransferModal;
    };

    CreateNewListWindow(ListState &lists, Platform &platform, ErrorReporter &errors, QWidget *parent = nullptr);
    ~CreateNewListWindow() override;

    void setTargets(Targets targets) { m_targets = std::move(targets); }
    void setResetBoard(std::function<void()> reset) { m_create.setResetBoard(std::move(reset)); }
    const BuiltForm &form() const { return *m_form; }

protected:
    bool event(QEvent *event) override;

private:
    // The controls the code reaches, found once in the constructor.
    struct Controls
    {
        QAbstractButton *enterWordsOption = nullptr;
        QAbstractButton *transferWordsOption = nullptr;
        QAbstractButton *okButton = nullptr;
        QAbstractButton *cancelButton = nullptr;
        QAbstractButton *languageCheck = nullptr;
        QComboBox *languageList = nullptr;
    };

    void okClicked();
    void describeOptions();
    void fillLanguages();

    // CreateNewListView
    void showEditorListPath(const QString &path) override;
    void showEditorModal() override;
    void showTransferModal() override;
    void hideWindow() override { hide(); }
    void tell(const Notices &notices) override;

    ErrorReporter &m_errors;
    std::unique_ptr<BuiltForm> m_form;
    Controls m_ui;
    CreateNewList m_create;
    Targets m_targets;
};
