#pragma once

#include <QString>
#include <QStringList>

// import-kvtml: the entries of a kvtml 2.0 document added to a word list, all checked first.
namespace KvtmlImport {
inline constexpr char Arguments[] = "FILE.kvtml LIST.DAT [--translation N] [--skip-unfit]";
int run(const QStringList &arguments); // the program's exit code
// The command once its arguments are known; *summary is its last line when it added words.
int importFile(const QString &kvtmlPath, const QString &listPath, const QString &translation, bool skipUnfit,
               QString *summary);
} // namespace KvtmlImport
