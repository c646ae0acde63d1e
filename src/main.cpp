#include "platform/InterfaceLanguage.h"
#include "Program.h"
#include "platform/qt/ProgramFolder.h"
#include "platform/qt/QtPlatform.h"
#include "presentation/forms/FormDefinition.h"
#include "presentation/ui/TitlePage.h"
#include "presentation/widgets/StorableTextValidator.h"
#include "base/ErrorReporter.h"
#include "base/SettingsStore.h"
#include "wordlist/StartingList.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLineEdit>
#include <QLocale>
#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hangman"));
    QApplication::setApplicationVersion(QStringLiteral(HANGMAN_VERSION));
    installInterfaceLanguage(app, QLocale::system().uiLanguages());

    const StartOptions options = startOptions(QCoreApplication::arguments().mid(1));

    // The title page is what a person sees first: it is shown before anything else is built.
    QtPlatform platform([](QLineEdit *box) { takeOnlyStorableText(box, [] { QApplication::beep(); }); });
    TitlePage title(platform.platform().clock);
    std::unique_ptr<IniSettingsStore> settings;
    std::unique_ptr<Program> program;
    const auto build = [&] {
        if (program)
            return;
        QApplication::setWindowIcon(QIcon(Pictures::ProgramIcon));
        settings = std::make_unique<IniSettingsStore>();
        program = std::make_unique<Program>(platform.platform(), *settings, programDataFolder());
        if (options.backupsInDataFolder) {
            QDir().mkpath(userDataFolder());
            program->lists().setBackupFolder(userDataFolder());
        }
    };
    title.setPrepareMainWindow(build);
    // "wendle-hangman FILE.DAT" plays that list instead of the remembered one.
    title.setShowMainWindow([&] {
        build();
        if (!options.namedList.isEmpty())
            program->openNamedList(options.namedList);
        program->start();
        // The game runs on its defaults all the same; the user hears why once the window is up.
        if (!settings->problem().isEmpty())
            platform.platform().messages.showMessage(settings->problem(), ProgramTitle);
    });
    title.show();
    title.activateWindow();
    return app.exec();
}
