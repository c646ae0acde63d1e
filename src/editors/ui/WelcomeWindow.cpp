#include "editors/ui/WelcomeWindow.h"

#include "platform/Platform.h"
#include "platform/qt/ProgramFolder.h"
#include "presentation/forms/FormBuilder.h"
#include "presentation/forms/FormDefinitions.h"
#include "presentation/widgets/KeyboardGuards.h"
#include "base/ErrorReporter.h"
#include "wordlist/ListState.h"
#include "wordlist/StartingList.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace {
const char *const CancelDescription = QT_TRANSLATE_NOOP("Welcome", "Cancel was selected.");
}

WelcomeWindow::WelcomeWindow(ListState &lists, Platform &platform, QString programFolder, QWidget *parent)
    : QDialog(parent),
      m_lists(lists),
      m_platform(platform),
      m_programFolder(std::move(programFolder)),
      m_form(buildForm(welcomeForm(), this))
{
    m_ui.sampleListOption = m_form->control<QAbstractButton>(QStringLiteral("Option1"));
    m_ui.selectListOption = m_form->control<QAbstractButton>(QStringLiteral("Option2"));
    m_ui.newListOption = m_form->control<QAbstractButton>(QStringLiteral("Option3"));
    m_ui.okButton = m_form->control<QAbstractButton>(QStringLiteral("Command1"));

    m_sampleListName = sampleListFileName(m_programFolder, QLocale::system().uiLanguages());
    m_ui.sampleListOption->setText(QCoreApplication::translate("Welcome", "Open the sample word list, %1").arg(m_sampleListName.toUpper()));
    connect(m_ui.okButton, &QAbstractButton::clicked, this, &WelcomeWindow::okClicked);
    makeDefaultButton(m_ui.okButton);
}

WelcomeWindow::~WelcomeWindow() = default;

QString WelcomeWindow::sampleListPath() const
{
    // Plain concatenation: a folder that already ends with a separator gets a second one, which is harmless here.
    return m_programFolder + QDir::separator() + m_sampleListName;
}

void WelcomeWindow::okClicked()
{
    // The list named becomes current; no name leaves none.
    const auto open = [this](const QString &path) {
        if (path.isEmpty()) {
            m_lists.closeCurrentList();
            return;
        }
        m_resetBoard();
        ErrorReporter(m_platform.messages).tell(m_lists.openCurrentList(path));
    };
    if (m_ui.sampleListOption->isChecked()) {
        // An installed program keeps its own list as shipped: the player gets a copy of the list to edit.
        const SampleListChoice sample = chooseSampleList(sampleListPath(), programIsInstalled(), userDataFolder());
        if (!sample.problem.isEmpty()) {
            m_platform.messages.showMessage(QStringLiteral("Welcome - ") + sample.problem, ProgramTitle);
            return;
        }
        open(sample.path);
    } else if (m_ui.selectListOption->isChecked()) {
        const OpenFileResult chosen = m_platform.files.askWordList();
        if (chosen.cancelled) {
            // Cancelling is reported as the dialog's failure, so the player can choose again.
            m_platform.messages.showMessage(QStringLiteral("Welcome - ") + QCoreApplication::translate("Welcome", CancelDescription), ProgramTitle);
            return;
        }
        open(chosen.path);
    } else if (m_ui.newListOption->isChecked()) {
        if (m_showCreateNewList)
            m_showCreateNewList();
    }
    hide();
}
