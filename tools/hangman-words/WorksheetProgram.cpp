#include "WorksheetProgram.h"

#include "Commands.h"
#include "Console.h"
#include "platform/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cerrno>
#include <unistd.h>

namespace WorksheetProgram {
namespace {
const char ProgramName[] = "hangman-words-worksheet";

QString helperPath()
{
    const QDir tool(QCoreApplication::applicationDirPath());
    const QString beside = tool.filePath(QLatin1String(ProgramName));
    if (QFileInfo(beside).isExecutable())
        return beside;
    // HANGMAN_WORKSHEET_FROM_PROGRAM: the installed helpers' folder, relative to the installed tool.
    return QDir::cleanPath(tool.filePath(QStringLiteral(HANGMAN_WORKSHEET_FROM_PROGRAM "/") + QLatin1String(ProgramName)));
}
} // namespace

int start(QCoreApplication &app, char **argv)
{
    const QString path = helperPath();
    // argv as it came, its first word too: the helper's messages and its PDF's producer stay the tool's.
    execv(QFile::encodeName(path).constData(), argv);
    const int reason = errno;
    installInterfaceLanguage(app, QLocale::system().uiLanguages());
    Console::error(QCoreApplication::translate("hangman-words", "cannot start %1: %2").arg(path, qt_error_string(reason)));
    return Commands::Failed;
}
} // namespace WorksheetProgram
