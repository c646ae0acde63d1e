#pragma once

#include "support/ListFixture.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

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
    // No time limit of its own: on a loaded machine a run may take long, and CTest's time-out ends a
    // test whose tool hangs.
    const bool finished = process.waitForFinished(-1);
    ToolRun result;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    if (finished && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    else // what the checks on the output then show
        result.err += "\nthe tool did not end normally: " + process.errorString().toUtf8() + '\n';
    return result;
}

// A test of the word list tool: a fresh folder for each test function (init() and cleanup() make and
// remove it), the tool run there.
class ToolTest : public QObject
{
protected:
    QTemporaryDir *dir = nullptr;

    void makeFolder() { dir = new QTemporaryDir; }
    void removeFolder() { delete dir; }

    QString path(const QString &name) const { return dir->filePath(name); }
    QString listPath() const { return path(QStringLiteral("LIST.DAT")); }
    QString textPath() const { return path(QStringLiteral("words.txt")); }

    ToolRun run(const QStringList &args, const QString &workingDirectory = QString(), bool limitMemory = false) const
    {
        return runTool(QStringLiteral(HANGMAN_WORDS), args, workingDirectory.isEmpty() ? dir->path() : workingDirectory,
                       limitMemory);
    }
    // The text written to words.txt and imported into list.
    ToolRun importText(const QByteArray &text, const QString &list) const
    {
        writeBytes(textPath(), text);
        return run({QStringLiteral("import"), textPath(), list});
    }
};
