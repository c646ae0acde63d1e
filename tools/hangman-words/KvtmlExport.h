#pragma once

#include <QString>

// export-kvtml: the live records of a word list as a kvtml 2.0 document, one entry each.
namespace KvtmlExport {
// An empty title is the list's file name, an empty locale "en"; gives the program's exit code.
int run(const QString &listPath, const QString &kvtmlPath, const QString &title, const QString &locale);
} // namespace KvtmlExport
