#include "WorksheetProgram.h"

#include "Commands.h"
#include "Console.h"
#include "PrivateFile.h"
#include "platform/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <cerrno>
#include <unistd.h>

namespace WorksheetProgram {
int start(QCoreApplication &app, char **argv)
{
    const QString path = privateFile(QStringLiteral("hangman-words-worksheet"));
    // argv as it came, its first word too: the helper's messages and its PDF's producer stay the tool's.
    execv(QFile::encodeName(path).constData(), argv);
    const int reason = errno;
    installInterfaceLanguage(app, QLocale::system().uiLanguages());
    Console::error(QCoreApplication::translate("hangman-words", "cannot start %1: %2").arg(path, qt_error_string(reason)));
    return Commands::Failed;
}
} // namespace WorksheetProgram
