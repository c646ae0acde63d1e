#include "editors/ui/DatabaseEditorWindow.h"

#include "presentation/widgets/ActivationWatcher.h"
#include "platform/Platform.h"
#include "presentation/forms/FormBuilder.h"
#include "presentation/forms/FormDefinitions.h"
#include "presentation/widgets/MultiLineTextBox.h"
#include "presentation/widgets/SimpleComboBox.h"
#include "presentation/widgets/SpokenControls.h"
#include "presentation/widgets/SpokenNotice.h"
#include "presentation/widgets/SortedListBox.h"
#include "presentation/widgets/StorableTextValidator.h"
#include "wordlist/ListState.h"
#include "wordlist/WordIndex.h"
#include "base/ErrorReporter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTimer>

namespace {
const QString SearchTag = QStringLiteral("SearchString");
constexpr int SearchPauseMs = 800;
} // namespace

DatabaseEditorWindow::DatabaseEditorWindow(ListState &lists, Platform &platform, ErrorReporter &errors, QWidget *parent)
    : EditingDialog(parent),
      m_platform(platform),
      m_errors(errors),
      m_form(buildForm(databaseEditorForm(), this)),
      m_editor(lists, platform, *this)
{
    m_ui.wordList = m_form->control<SimpleComboBox>(QStringLiteral("DatabaseBox"));
    m_ui.listPath = m_form->control<QLabel>(QStringLiteral("Label4"));
    m_ui.wordBox = m_form->control<QLineEdit>(QStringLiteral("WordBox"));
    m_ui.definitionBox = m_form->control<MultiLineTextBox>(QStringLiteral("DefinitionBox"));
    m_ui.addButton = m_form->control<QAbstractButton>(QStringLiteral("AddButton"));
    m_ui.editButton = m_form->control<QAbstractButton>(QStringLiteral("EditButton"));
    m_ui.deleteButton = m_form->control<QAbstractButton>(QStringLiteral("DeleteButton"));
    m_ui.okButton = m_form->control<QAbstractButton>(QStringLiteral("OKButton"));
    m_ui.cancelButton = m_form->control<QAbstractButton>(QStringLiteral("CancelButton"));
    m_ui.openMenu = m_form->action(QStringLiteral("OpenMenu"));
    m_ui.printWordListMenu = m_form->action(QStringLiteral("PrintWordListMenu"));
    m_ui.exitMenu = m_form->action(QStringLiteral("ExitMenu"));
    m_ui.helpMenu = m_form->action(QStringLiteral("HelpMenu"));

    m_ui.wordList->setModel(&lists.index());
    m_notice = new SpokenNotice(this);
    // Long enough for the next key of a word typed at an ordinary pace.
    m_searchPause = new QTimer(this);
    m_searchPause->setSingleShot(true);
    m_searchPause->setInterval(SearchPauseMs);
    // Several words at once for a worksheet; the editor's commands act on the current one.
    m_ui.wordList->listBox()->allowSeveral();
    connectControls();
    pressOnlyFocusedButtons();
    connectRefusedText(this, [this] { m_platform.beeper.beep(); });
    showMode(false);
    if (m_form->definition().keyPreview)
        qApp->installEventFilter(this);
    auto *activation = new ActivationWatcher(this);
    connect(activation, &ActivationWatcher::activated, this, [this] { m_editor.Form_Activate(); });
}

void DatabaseEditorWindow::showEvent(QShowEvent *event)
{
    // Each opening starts in the search field: a button left with the focus would take a blind Enter.
    if (!event->spontaneous())
        m_ui.wordList->setFocus(); // the search field
    EditingDialog::showEvent(event);
}

DatabaseEditorWindow::~DatabaseEditorWindow() = default;

void DatabaseEditorWindow::connectControls()
{
    const auto onClick = [this](QAbstractButton *button, void (DatabaseEditor::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] { (m_editor.*handler)(); });
    };
    onClick(m_ui.addButton, &DatabaseEditor::AddButton_Click);
    onClick(m_ui.editButton, &DatabaseEditor::EditButton_Click);
    onClick(m_ui.deleteButton, &DatabaseEditor::DeleteButton_Click);
    onClick(m_ui.okButton, &DatabaseEditor::OKButton_Click);
    onClick(m_ui.cancelButton, &DatabaseEditor::CancelButton_Click);

    const auto onMenu = [this](QAction *action, void (DatabaseEditor::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { (m_editor.*handler)(); });
    };
    onMenu(m_ui.openMenu, &DatabaseEditor::OpenMenu_Click);
    onMenu(m_ui.exitMenu, &DatabaseEditor::ExitMenu_Click);
    onMenu(m_ui.helpMenu, &DatabaseEditor::HelpMenu_Click);
    connect(m_ui.printWordListMenu, &QAction::triggered, this, [this] {
        if (m_printWordList)
            m_printWordList();
    });

    connect(m_ui.wordList, &SimpleComboBox::itemSelected, this, [this] { m_editor.DatabaseBox_Click(); });
    connect(m_ui.wordList->lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_editor.searchTextEdited();
        m_searchPause->start();
    });
    connect(m_searchPause, &QTimer::timeout, this, [this] { m_editor.searchPaused(); });
}

QString DatabaseEditorWindow::searchText() const
{
    return m_ui.wordList->text();
}

void DatabaseEditorWindow::setSearchText(const QString &text)
{
    m_ui.wordList->setText(text);
}

int DatabaseEditorWindow::selectedRow() const
{
    return m_ui.wordList->currentRow();
}

std::vector<qint16> DatabaseEditorWindow::selectedRecordNumbers() const
{
    std::vector<qint16> records;
    const QAbstractItemModel *model = m_ui.wordList->model();
    for (int row : m_ui.wordList->listBox()->selectedRows())
        records.push_back(qint16(model->index(row, 0).data(WordIndex::RecordNumberRole).toInt()));
    return records;
}

void DatabaseEditorWindow::selectRow(int row)
{
    m_ui.wordList->setCurrentRow(row);
}

QString DatabaseEditorWindow::wordText() const
{
    return m_ui.wordBox->text();
}

QString DatabaseEditorWindow::definitionText() const
{
    return m_ui.definitionBox->text();
}

void DatabaseEditorWindow::setWordText(const QString &text)
{
    m_ui.wordBox->setText(text);
}

void DatabaseEditorWindow::setDefinitionText(const QString &text)
{
    m_ui.definitionBox->setText(text);
}

void DatabaseEditorWindow::focusWordBox()
{
    m_ui.wordBox->setFocus();
}

void DatabaseEditorWindow::setButtonsEnabled(bool enabled)
{
    for (QWidget *button : {m_ui.addButton, m_ui.editButton, m_ui.deleteButton})
        button->setEnabled(enabled);
}

// The one place that sets the controls from the mode, in the order of the view/edit table.
void DatabaseEditorWindow::showMode(bool editing)
{
    for (QWidget *button : {m_ui.addButton, m_ui.editButton, m_ui.deleteButton})
        button->setVisible(!editing);
    for (QWidget *button : {m_ui.okButton, m_ui.cancelButton})
        button->setVisible(editing);
    m_ui.wordList->setEnabled(!editing);
    for (QWidget *box : std::initializer_list<QWidget *>{m_ui.wordBox, m_ui.definitionBox}) {
        QPalette palette = box->palette();
        const FormColor back = editing ? FormColors::WindowBackground : FormColors::LightGrey;
        palette.setColor(QPalette::Base, toQColor(back, QApplication::palette(box)));
        box->setPalette(palette);
    }
    // Typing is refused by the key preview; read-only also keeps out the Delete key and the context menu.
    m_ui.wordBox->setReadOnly(!editing);
    m_ui.definitionBox->setReadOnly(!editing);
}

// A Unicode list's boxes take any letters, a word's up to twice its limit in characters (a letter
// may take more than one): the list refuses, saying why, what does not fit.
void DatabaseEditorWindow::showListPath(const QString &path)
{
    const ListFormat format = m_editor.listFormat();
    m_ui.listPath->setText(format.captionOf(path));
    takeAnyText(this, format.isUnicode());
    m_ui.wordBox->setMaxLength(format.isUnicode() ? 2 * format.wordLimit : WordEntry::WordWidth);
    m_ui.definitionBox->setMaxLength(format.isUnicode() ? 2 * format.definitionLimit : WordEntry::DefinitionWidth);
}

void DatabaseEditorWindow::hideWindow()
{
    hide();
}

void DatabaseEditorWindow::tell(const Notices &notices)
{
    m_errors.tell(notices);
}

bool DatabaseEditorWindow::askYesNo(const QString &question)
{
    return m_platform.messages.askYesNo(question, ProgramTitle);
}

bool DatabaseEditorWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget != QApplication::focusWidget() || widget->window() != this)
        return false; // the same key passed on to a parent, or typed in another window
    return !previewKey(widget, *static_cast<QKeyEvent *>(event));
}

// Keys that make a character; Tab moves the focus, Esc does nothing here, and Enter or Space press
// a focused button.
bool DatabaseEditorWindow::previewKey(QWidget *target, const QKeyEvent &event)
{
    const int key = event.key();
    if (event.text().isEmpty() || key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape)
        return true;
    const bool pressesButton = qobject_cast<QAbstractButton *>(target)
        && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
    if (pressesButton)
        return true;
    return m_editor.KeyPreview(m_form->tagOf(target) == SearchTag);
}

// No button of this window answers Esc, and Enter presses only the button that has the focus.
// The close box saves the list and hides the window; the window and its list live on, so the list
// still matches the current list when the window is shown again.
void DatabaseEditorWindow::closeEvent(QCloseEvent *event)
{
    m_editor.Form_Unload();
    event->accept();
}

void DatabaseEditorWindow::confirm(const QString &sentence)
{
    m_notice->say(sentence);
}
