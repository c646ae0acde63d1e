#include "presentation/ui/AboutWindow.h"

#include "presentation/forms/FormBuilder.h"
#include "presentation/forms/FormDefinitions.h"
#include "presentation/ProgramVersion.h"
#include "presentation/widgets/SpokenControls.h"
#include "platform/qt/ServiceWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

AboutWindow::AboutWindow(QWidget *owner) : QWidget(owner, Qt::Window), m_form(buildForm(aboutForm(), this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Filled once, at load.
    m_form->control<QLabel>(QStringLiteral("VersionLabel"))->setText(ProgramVersion::ofBuild().labelText());
    m_form->control<QLabel>(QStringLiteral("CopyrightLabel"))
        ->setText(QCoreApplication::translate("AboutForm", "Copyright \u00A9 2026 %1").arg(MakerName));
    // Read as a dialog, not a filler; Tab walks its lines, so a screen reader reads each of them,
    // as their text alone (a label would end each of them in "label").
    setSpokenRole(this, QAccessible::Dialog);
    for (QLabel *line : findChildren<QLabel *>()) {
        if (line->text().isEmpty())
            continue;
        makeLineReadByTab(line, line->text());
    }
    // Heard as the window opens: the one key a listener needs during a game.
    setAccessibleDescription(QCoreApplication::translate("AboutForm", "During a game, F2 says the word so far, the wrong guesses and the letters used."));
    // Looking at it is no return to the game: closing it starts no new game, as with the help viewer.
    markServiceWindow(this);
}

void AboutWindow::keyPressEvent(QKeyEvent *event)
{
    // It has no buttons: Esc and Enter close it, as they would close a message.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

AboutWindow::~AboutWindow() = default;

void AboutBox::show()
{
    if (!m_window)
        m_window = new AboutWindow(m_owner);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
