#include "platform/InterfaceLanguage.h"
#include "Program.h"
#include "platform/qt/ProgramFolder.h"
#include "platform/qt/QtPlatform.h"
#include "presentation/forms/FormDefinition.h"
#include "presentation/ui/TitlePage.h"
#include "base/ErrorReporter.h"
#include "base/SettingsStore.h"
#include "wordlist/StartingList.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <cstdio>
#include <memory>

namespace {
// The usage that --help shows, and the line --version shows; on stdout, without a display.
const char Usage[] = QT_TRANSLATE_NOOP("wendle-hangman",
    "usage: wendle-hangman [--backups-in-data-folder] [LIST.DAT]\n"
    "\n"
    "  LIST.DAT           play this word list instead of the one played last; the game remembers it\n"
    "  --backups-in-data-folder\n"
    "                     keep the backups of saved lists in ~/.local/share/Hangman instead of the\n"
    "                     working directory (the desktop menu starts the game this way)\n"
    "  --help             show this text\n"
    "  --version          show the version\n");

int writeText(int argc, char **argv, StartOptions::Text text)
{
    QCoreApplication app(argc, argv);
    installInterfaceLanguage(app, QLocale::system().uiLanguages());
    const QString shown = text == StartOptions::Text::Usage
        ? QCoreApplication::translate("wendle-hangman", Usage)
        : QStringLiteral("wendle-hangman (Wendle Hangman) " HANGMAN_VERSION "\n");
    std::fputs(shown.toUtf8().constData(), stdout);
    return 0;
}

// The desktop's one name for the program: its desktop entry and icon are found by it, under Wayland
// (app_id) and under X, where Qt takes the first half of WM_CLASS from RESOURCE_NAME (the second half is
// the application name, which names the settings store and stays "Hangman").
void nameForTheDesktop()
{
    if (qEnvironmentVariableIsEmpty("RESOURCE_NAME"))
        qputenv("RESOURCE_NAME", HANGMAN_APP_ID);
    QGuiApplication::setDesktopFileName(QStringLiteral(HANGMAN_APP_ID));
}
} // namespace

int main(int argc, char **argv)
{
    // Answered before the windowing system is reached, so that they work without a display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const StartOptions::Text text = startOptions(arguments).text; text != StartOptions::Text::None)
        return writeText(argc, argv, text);

    nameForTheDesktop();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hangman"));
    QApplication::setApplicationDisplayName(QStringLiteral("Wendle Hangman"));
    QApplication::setApplicationVersion(QStringLiteral(HANGMAN_VERSION));
    installInterfaceLanguage(app, QLocale::system().uiLanguages());
    // Without the options Qt took for itself (-platform, -name).
    const StartOptions options = startOptions(QCoreApplication::arguments().mid(1));

    // The title page is what a person sees first: it is shown before anything else is built.
    QtPlatform platform;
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
