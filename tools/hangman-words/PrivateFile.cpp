#include "PrivateFile.h"

#include <QCoreApplication>
#include <QDir>

QString privateFile(const QString &name)
{
    const QDir tool(QCoreApplication::applicationDirPath());
    if (tool.exists(name))
        return tool.filePath(name);
    // HANGMAN_PRIVATE_FROM_PROGRAM: the installed private folder, relative to the installed tool.
    return QDir::cleanPath(tool.filePath(QStringLiteral(HANGMAN_PRIVATE_FROM_PROGRAM "/") + name));
}
