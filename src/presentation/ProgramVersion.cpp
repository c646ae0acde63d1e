/*
 * Takes the version from macros the build defines and formats it for display.
 */
#include "presentation/ProgramVersion.h"

#include <QCoreApplication>

ProgramVersion ProgramVersion::ofBuild()
{
    return {HANGMAN_VERSION_MAJOR, HANGMAN_VERSION_MINOR, HANGMAN_VERSION_PATCH,
            QStringLiteral(HANGMAN_BUILT_FOR)};
}

QString ProgramVersion::text() const
{
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString ProgramVersion::labelText() const
{
    // Both values go in with one arg() call, so a percent sign in the platform's name is not taken
    // for a placeholder.
    return QCoreApplication::translate("ProgramVersion", "Version %1 for %2").arg(text(), platform);
}
