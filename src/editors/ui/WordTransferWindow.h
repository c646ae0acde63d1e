#pragma once

#include "editors/ui/EditingDialog.h"
#include "editors/WordTransfer.h"
#include "editors/WordTransferView.h"
#include "presentation/forms/BuiltForm.h"

#include <memory>

class ActivationWatcher;
class WordNotFoundDialog;
class ErrorReporter;
class ListState;
class SimpleComboBox;
class SortedListBox;
struct Platform;

// The Word Transfer window: shows the transfer's two lists and hands clicks and commands to it.
class WordTransferWindow : public EditingDialog, public WordTransferView
{
    Q_OBJECT
public:
    WordTransferWindow(ListState &lists, Platform &platform, ErrorReporter &errors, QWidget *parent = nullptr);
    ~WordTransferWindow() override;

    const BuiltForm &form() const { return *m_form; }
    WordTransfer &transfer() { return m_transfer; }
    WordNotFoundDialog &wordNotFound() { return *m_wordNotFound; }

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
    WordTransfer m_transfer;
    std::unique_ptr<WordNotFoundDialog> m_wordNotFound;
    ActivationWatcher *m_activation = nullptr;
};
