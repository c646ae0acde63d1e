#pragma once

#include <QString>

// The tool's commands; each returns the program's exit code.
namespace Commands {

constexpr int Succeeded = 0;
constexpr int Failed = 1;   // a file that cannot be read or written, a refused import, a problem found
constexpr int BadUsage = 2;

int listRecords(const QString &listPath);
int exportLive(const QString &listPath);
int importText(const QString &textPath, const QString &listPath);
int check(const QString &listPath);
int compact(const QString &listPath, bool force); // force: even a file check finds problems in

} // namespace Commands
