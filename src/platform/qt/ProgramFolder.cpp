/*
 * Works out folders from where the program itself lies, with its own folder tried first and the
 * installed location second. Nothing is cached: each call looks at the disk again.
 */
#include "platform/qt/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString programDataFolder()
{
    const QDir program(QCoreApplication::applicationDirPath());
    // Either file is enough to mark the program's own folder as the data folder.
    if (program.exists(QStringLiteral("words.dat")) || program.exists(QStringLiteral("HANGMAN.HLP")))
        return program.path();
    // HANGMAN_DATA_FROM_PROGRAM: the installed data folder, relative to the installed program.
    const QString installed = QDir::cleanPath(program.filePath(QStringLiteral(HANGMAN_DATA_FROM_PROGRAM)));
    return QFileInfo(installed).isDir() ? installed : program.path();
}

QString programPrivateFile(const QString &name)
{
    // The installed path is returned without a check that the file exists; the caller finds out on
    // loading it.
    const QDir program(QCoreApplication::applicationDirPath());
    if (program.exists(name))
        return program.filePath(name);
    // HANGMAN_PRIVATE_FROM_PROGRAM: the installed private folder, relative to the installed program.
    return QDir::cleanPath(program.filePath(QStringLiteral(HANGMAN_PRIVATE_FROM_PROGRAM "/") + name));
}

bool programIsInstalled()
{
    // Also false when the installed folder is missing, since programDataFolder() then falls back
    // on the program's own.
    return programDataFolder() != QDir(QCoreApplication::applicationDirPath()).path();
}

QString userDataFolder()
{
    // The generic location does not include the program's name, hence the folder added here.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Hangman");
}
