#include "Program.h"
#include "platform/qt/QtPlatform.h"
#include "presentation/FormDefinition.h"
#include "wordlist/SettingsStore.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hangman"));
    QApplication::setWindowIcon(QIcon(Pictures::ProgramIcon));

    QtPlatform platform;
    IniSettingsStore settings;
    Program program(platform.platform(), settings, QCoreApplication::applicationDirPath());
    program.start();
    return app.exec();
}
