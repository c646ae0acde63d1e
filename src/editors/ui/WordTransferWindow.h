/*
 * Declares a dialog that also serves as the view of a word transfer, and holds that transfer by
 * value so both live equally long. The WordTransferView overrides carry names, button states, rows
 * and messages to the screen, and hand the chosen rows and the source text back. The controls
 * behind them are plain pointers, filled once at construction, that own nothing.
 */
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
class QAbstractButton;
class SpokenNotice;
class QAction;
class QLabel;
class SimpleComboBox;
class SortedListBox;
struct Platform;

// The Word Transfer window: shows the transfer's two lists and hands clicks and commands to it.
class WordTransferWindow : public EditingDialog, public WordTransferView
{
    Q_OBJECT
public:
    WordTransferWindow(ListState &lists, Platform &platform, ErrorReporter &errors, QWidget *parent = nullptr);
    // Defined out of line because WordNotFoundDialog is only forward declared here, and unique_ptr
    // needs the complete type to delete it.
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
    void confirm(const QString &sentence) override;
    void tell(const Notices &notices) override;

private:
    // The controls the code reaches, found once in the constructor.
    struct Controls
    {
        SimpleComboBox *sourceList = nullptr;
        SortedListBox *destinationList = nullptr;
        QLabel *sourceName = nullptr;
        QLabel *destinationName = nullptr;
        QAbstractButton *addButton = nullptr;
        QAbstractButton *deleteButton = nullptr;
        QAction *openSourceMenu = nullptr;
        QAction *openDestinationMenu = nullptr;
        QAction *helpMenu = nullptr;
        QAction *exitMenu = nullptr;
    };

    void connectControls();
    void showPathsToListeners();

    ErrorReporter &m_errors;
    // Members are built in the order declared and destroyed in reverse, so the form exists before
    // the transfer is built, and the word-not-found dialog goes before either. Reordering these
    // lines changes that.
    std::unique_ptr<BuiltForm> m_form;
    Controls m_ui;
    WordTransfer m_transfer;
    std::unique_ptr<WordNotFoundDialog> m_wordNotFound;
    ActivationWatcher *m_activation = nullptr;
    SpokenNotice *m_notice = nullptr;
};
