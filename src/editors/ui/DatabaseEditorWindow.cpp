#include "editors/ui/DatabaseEditorWindow.h"

#include "presentation/widgets/ActivationWatcher.h"
#include "platform/Platform.h"
#include "presentation/forms/FormBuilder.h"
#include "presentation/forms/FormDefinitions.h"
#include "presentation/widgets/MultiLineTextBox.h"
#include "presentation/widgets/SimpleComboBox.h"
#include "presentation/widgets/StorableTextValidator.h"
#include "wordlist/ListState.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

namespace {
const QString SearchTag = QStringLiteral("SearchString");
} // namespace

DatabaseEditorWindow::DatabaseEditorWindow(ListState &lists, Platform &platform, ErrorReporter &errors, QWidget *parent)
    : EditingDialog(parent),
      m_platform(platform),
      m_form(buildForm(databaseEditorForm(), this)),
      m_editor(lists, platform, errors, *this)
{
    m_form->control<SimpleComboBox>(QStringLiteral("DatabaseBox"))->setModel(&lists.index());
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
        m_form->widget(QStringLiteral("DatabaseBox"))->setFocus(); // the search field
    EditingDialog::showEvent(event);
}

DatabaseEditorWindow::~DatabaseEditorWindow() = default;

void DatabaseEditorWindow::connectControls()
{
    const auto onClick = [this](const char *name, void (DatabaseEditor::*handler)()) {
        connect(m_form->control<QAbstractButton>(QLatin1String(name)), &QAbstractButton::clicked, this,
                [this, handler] { (m_editor.*handler)(); });
    };
    onClick("AddButton", &DatabaseEditor::AddButton_Click);
    onClick("EditButton", &DatabaseEditor::EditButton_Click);
    onClick("DeleteButton", &DatabaseEditor::DeleteButton_Click);
    onClick("OKButton", &DatabaseEditor::OKButton_Click);
    onClick("CancelButton", &DatabaseEditor::CancelButton_Click);

    const auto onMenu = [this](const char *name, void (DatabaseEditor::*handler)()) {
        connect(m_form->action(QLatin1String(name)), &QAction::triggered, this, [this, handler] { (m_editor.*handler)(); });
    };
    onMenu("OpenMenu", &DatabaseEditor::OpenMenu_Click);
    onMenu("ExitMenu", &DatabaseEditor::ExitMenu_Click);
    onMenu("HelpMenu", &DatabaseEditor::HelpMenu_Click);

    auto *databaseBox = m_form->control<SimpleComboBox>(QStringLiteral("DatabaseBox"));
    connect(databaseBox, &SimpleComboBox::itemSelected, this, [this] { m_editor.DatabaseBox_Click(); });
    connect(databaseBox->lineEdit(), &QLineEdit::textEdited, this, [this] { m_editor.searchTextEdited(); });
}

QString DatabaseEditorWindow::searchText() const
{
    return m_form->control<SimpleComboBox>(QStringLiteral("DatabaseBox"))->text();
}

void DatabaseEditorWindow::setSearchText(const QString &text)
{
    m_form->control<SimpleComboBox>(QStringLiteral("DatabaseBox"))->setText(text);
}

int DatabaseEditorWindow::selectedRow() const
{
    return m_form->control<SimpleComboBox>(QStringLiteral("DatabaseBox"))->currentRow();
}

void DatabaseEditorWindow::selectRow(int row)
{
    m_form->control<SimpleComboBox>(QStringLiteral("DatabaseBox"))->setCurrentRow(row);
}

QString DatabaseEditorWindow::wordText() const
{
    return m_form->control<QLineEdit>(QStringLiteral("WordBox"))->text();
}

QString DatabaseEditorWindow::definitionText() const
{
    return m_form->control<MultiLineTextBox>(QStringLiteral("DefinitionBox"))->text();
}

void DatabaseEditorWindow::setWordText(const QString &text)
{
    m_form->control<QLineEdit>(QStringLiteral("WordBox"))->setText(text);
}

void DatabaseEditorWindow::setDefinitionText(const QString &text)
{
    m_form->control<MultiLineTextBox>(QStringLiteral("DefinitionBox"))->setText(text);
}

void DatabaseEditorWindow::focusWordBox()
{
    m_form->widget(QStringLiteral("WordBox"))->setFocus();
}

void DatabaseEditorWindow::setButtonsEnabled(bool enabled)
{
    for (const char *name : {"AddButton", "EditButton", "DeleteButton"})
        m_form->widget(QLatin1String(name))->setEnabled(enabled);
}

// The one place that sets the controls from the mode, in the order of the view/edit table.
void DatabaseEditorWindow::showMode(bool editing)
{
    for (const char *name : {"AddButton", "EditButton", "DeleteButton"})
        m_form->widget(QLatin1String(name))->setVisible(!editing);
    for (const char *name : {"OKButton", "CancelButton"})
        m_form->widget(QLatin1String(name))->setVisible(editing);
    m_form->widget(QStringLiteral("DatabaseBox"))->setEnabled(!editing);
    for (const char *name : {"WordBox", "DefinitionBox"}) {
        QWidget *box = m_form->widget(QLatin1String(name));
        QPalette palette = box->palette();
        const FormColor back = editing ? FormColors::WindowBackground : FormColors::LightGrey;
        palette.setColor(QPalette::Base, toQColor(back, QApplication::palette(box)));
        box->setPalette(palette);
    }
    // Typing is refused by the key preview; read-only also keeps out the Delete key and the context menu.
    m_form->control<QLineEdit>(QStringLiteral("WordBox"))->setReadOnly(!editing);
    m_form->control<MultiLineTextBox>(QStringLiteral("DefinitionBox"))->setReadOnly(!editing);
}

void DatabaseEditorWindow::showListPath(const QString &path)
{
    m_form->control<QLabel>(QStringLiteral("Label4"))->setText(path);
}

void DatabaseEditorWindow::hideWindow()
{
    hide();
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
