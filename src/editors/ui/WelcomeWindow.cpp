#include "editors/ui/WelcomeWindow.h"

#include "platform/Platform.h"
#include "platform/qt/ProgramFolder.h"
#include "presentation/forms/FormBuilder.h"
#include "presentation/forms/FormDefinitions.h"
#include "wordlist/ListState.h"
#include "wordlist/StartingList.h"

#include <QAbstractButton>
#include <QDir>

namespace {
const QString CancelDescription = QStringLiteral("Cancel was selected.");
}

WelcomeWindow::WelcomeWindow(ListState &lists, Platform &platform, QString programFolder, QWidget *parent)
    : QDialog(parent),
      m_lists(lists),
      m_platform(platform),
      m_programFolder(std::move(programFolder)),
      m_form(buildForm(welcomeForm(), this))
{
    connect(m_form->control<QAbstractButton>(QStringLiteral("Command1")), &QAbstractButton::clicked, this,
            &WelcomeWindow::Command1_Click);
}

WelcomeWindow::~WelcomeWindow() = default;

QString WelcomeWindow::sampleListPath() const
{
    // Plain concatenation: a folder that already ends with a separator gets a second one, which is harmless here.
    return m_programFolder + QDir::separator() + QStringLiteral("words.dat");
}

void WelcomeWindow::Command1_Click()
{
    const auto selected = [this](const char *name) {
        return m_form->control<QAbstractButton>(QLatin1String(name))->isChecked();
    };
    if (selected("Option1")) {
        // An installed program keeps its own list as shipped: the player gets a copy of the list to edit.
        const SampleListChoice sample = chooseSampleList(sampleListPath(), programIsInstalled(), userDataFolder());
        if (!sample.problem.isEmpty()) {
            m_platform.messages.showMessage(QStringLiteral("Welcome - ") + sample.problem, ProgramTitle);
            return;
        }
        m_lists.DatabaseFile = sample.path;
        if (!m_lists.DatabaseFile.isEmpty())
            m_lists.LoadWordList();
    } else if (selected("Option2")) {
        const OpenFileResult chosen = m_platform.files.askOpenFileName({QString(), WordListFilter, 1, QString()});
        if (chosen.cancelled) {
            // Cancelling is reported as the dialog's failure, so the player can choose again.
            m_platform.messages.showMessage(QStringLiteral("Welcome - ") + CancelDescription, ProgramTitle);
            return;
        }
        m_lists.DatabaseFile = chosen.path;
        if (!m_lists.DatabaseFile.isEmpty())
            m_lists.LoadWordList();
    } else if (selected("Option3")) {
        if (m_showCreateNewList)
            m_showCreateNewList();
    }
    hide();
}
