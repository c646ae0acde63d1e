/*
 * Puts a form around a WordTransfer that it owns, and is at the same time the view this transfer
 * calls back. User actions go in through m_transfer; names, button states and selections come back
 * through the overrides.
 */
#pragma once

#include "editors/EditingDialog.h"
#include "editors/WordTransfer.h"
#include "editors/WordTransferView.h"
#include "presentation/BuiltForm.h"

#include <memory>

class ActivationWatcher;
class AddToDatabaseWindow;
class ErrorReporter;
class Hangman1;
class SimpleComboBox;
class SortedListBox;
struct Platform;

// The Word Transfer window: shows the transfer's two lists and hands clicks and commands to it.
class CustomWordListEditorWindow : public EditingDialog, public WordTransferView
{
    Q_OBJECT
public:
    CustomWordListEditorWindow(Hangman1 &lists, Platform &platform, ErrorReporter &errors, QWidget *parent = nullptr);
    ~CustomWordListEditorWindow() override;

    const BuiltForm &form() const { return *m_form; }
    WordTransfer &transfer() { return m_transfer; }
    AddToDatabaseWindow &wordNotFound() { return *m_wordNotFound; }

    // WordTransferView
    void showSourceName(const QString &path) override;
    void showDestinationName(const QString &path) override;
    void setButtonsEnabled(bool add, bool remove) override;
    int sourceRow() const override;
    int destinationRow() const override;
    void selectSource(int row) override;
    void selectDestination(int row) override;
    QString sourceText() const override;
    void showWordNotFound(const QString &word) override;
    void hideWindow() override;

private:
    void connectControls();
    SimpleComboBox *sourceList() const;
    SortedListBox *destinationList() const;

    std::unique_ptr<BuiltForm> m_form;
    // Keep it between its neighbours: members are built in declaration order, its view functions
    // use m_form, and m_wordNotFound is constructed with it.
    WordTransfer m_transfer;
    // Also a child widget of this window. Members go before the base class deletes its remaining
    // children, so it is deleted just once.
    std::unique_ptr<AddToDatabaseWindow> m_wordNotFound;
    ActivationWatcher *m_activation = nullptr;
};
