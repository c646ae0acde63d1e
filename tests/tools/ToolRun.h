#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#ifndef HANGMAN_SANITIZED
#include <sys/resource.h>
#endif

// One run of the word list tool through its real command line.
struct ToolRun
{
    int exitCode = -1; // -1 also when the tool crashed or did not finish
    QByteArray out;
    QByteArray err;
};

inline bool isOneLine(const QByteArray &text)
{
    return text.endsWith('\n') && text.count('\n') == 1;
}

// limitMemory: the tool gets 256 MB of address space, far less than the files some tests hand it.
// Builds with the address sanitizer reserve more than that up front, so there it is left out.
inline ToolRun runTool(const QString &program, const QStringList &args, const QString &workingDirectory,
                       bool limitMemory = false)
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
#ifndef HANGMAN_SANITIZED
    if (limitMemory)
        process.setChildProcessModifier([] {
            const rlimit limit{256u << 20, 256u << 20};
            setrlimit(RLIMIT_AS, &limit);
        });
#else
    Q_UNUSED(limitMemory);
#endif
    process.start(program, args);
    ToolRun result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}
