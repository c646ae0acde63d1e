#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The tool's commands; each returns the program's exit code.
namespace Commands {

constexpr int Succeeded = 0;
constexpr int Failed = 1;   // a file that cannot be read or written, a refused import, a problem found
constexpr int BadUsage = 2;

// The whole file; nullopt once the reason it could not be read has been told.
std::optional<QByteArray> readWhole(const QString &path);

int listRecords(const QString &listPath);
int exportLive(const QString &listPath);
int importText(const QString &textPath, const QString &listPath);
int check(const QString &listPath);
int compact(const QString &listPath);

} // namespace Commands
