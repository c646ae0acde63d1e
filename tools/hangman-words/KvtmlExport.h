#pragma once

#include <QStringList>

// export-kvtml: the live records of a word list as a kvtml 2.0 document, one entry each.
namespace KvtmlExport {
inline constexpr char Arguments[] = "LIST.DAT FILE.kvtml [--title T] [--locale L]";
int run(const QStringList &arguments); // the program's exit code
} // namespace KvtmlExport
