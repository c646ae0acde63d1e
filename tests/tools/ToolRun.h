#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// One run of the word list tool through its real command line.
struct ToolRun
{
    int exitCode = -1; // -1 also when the tool crashed or did not finish
    QByteArray out;
    QByteArray err;
};

inline ToolRun runTool(const QStringList &args, const QString &workingDirectory)
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.start(QStringLiteral(HANGMAN_WORDS), args);
    ToolRun result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

inline bool isOneLine(const QByteArray &text)
{
    return text.endsWith('\n') && text.count('\n') == 1;
}
