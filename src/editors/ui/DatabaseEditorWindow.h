#pragma once

#include "editors/DatabaseEditor.h"
#include "editors/DatabaseEditorView.h"
#include "editors/ui/EditingDialog.h"
#include "presentation/forms/BuiltForm.h"

#include <functional>
#include <memory>

class ErrorReporter;
class ListState;
class MultiLineTextBox;
class QAbstractButton;
class QTimer;
class SpokenNotice;
class QAction;
class QLabel;
class QLineEdit;
class SimpleComboBox;
struct Platform;

// The word list editor's window: shows the editor's state and hands clicks, keys and menu commands to
// it. It lives from the program's start to its end; its list is the index of the current list.
class DatabaseEditorWindow : public EditingDialog, public DatabaseEditorView
{
    Q_OBJECT
public:
    DatabaseEditorWindow(ListState &lists, Platform &platform, ErrorReporter &errors, QWidget *parent = nullptr);
    ~DatabaseEditorWindow() override;

    const BuiltForm &form() const { return *m_form; }
    void setResetBoard(std::function<void()> reset) { m_editor.setResetBoard(std::move(reset)); }
    void setPrintWordList(std::function<void()> print) { m_printWordList = std::move(print); }
    // The record numbers of the words selected in the list (Ctrl or Shift with a click selects several).
    std::vector<qint16> selectedRecordNumbers() const;

    // DatabaseEditorView
    QString searchText() const override;
    void setSearchText(const QString &text) override;
    int selectedRow() const override;
    void selectRow(int row) override;
    QString wordText() const override;
    QString definitionText() const override;
    void setWordText(const QString &text) override;
    void setDefinitionText(const QString &text) override;
    void focusWordBox() override;
    void setButtonsEnabled(bool enabled) override;
    void showMode(bool editing) override;
    void showListPath(const QString &path) override;
    void hideWindow() override;
    void confirm(const QString &sentence) override;
    void tell(const Notices &notices) override;
    bool askYesNo(const QString &question) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The controls the code reaches, found once in the constructor.
    struct Controls
    {
        SimpleComboBox *wordList = nullptr; // the list's words under the search field
        QLabel *listPath = nullptr;
        QLineEdit *wordBox = nullptr;
        MultiLineTextBox *definitionBox = nullptr;
        QAbstractButton *addButton = nullptr;
        QAbstractButton *editButton = nullptr;
        QAbstractButton *deleteButton = nullptr;
        QAbstractButton *okButton = nullptr;
        QAbstractButton *cancelButton = nullptr;
        QAction *openMenu = nullptr;
        QAction *printWordListMenu = nullptr;
        QAction *exitMenu = nullptr;
        QAction *helpMenu = nullptr;
    };

    void connectControls();
    bool previewKey(QWidget *target, const QKeyEvent &event);

    Platform &m_platform;
    ErrorReporter &m_errors;
    std::unique_ptr<BuiltForm> m_form;
    Controls m_ui;
    DatabaseEditor m_editor;
    std::function<void()> m_printWordList;
    SpokenNotice *m_notice = nullptr;
    QTimer *m_searchPause = nullptr;
};
