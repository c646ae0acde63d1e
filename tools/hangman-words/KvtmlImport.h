#pragma once

#include <QStringList>

// import-kvtml: the entries of a kvtml 2.0 document added to a word list, all checked first.
namespace KvtmlImport {
inline constexpr char Arguments[] = "FILE.kvtml LIST.DAT [--translation N] [--skip-unfit]";
int run(const QStringList &arguments); // the program's exit code
} // namespace KvtmlImport
