#pragma once

#include <QString>

// import-kvtml: the entries of a kvtml 2.0 document added to a word list, all checked first.
namespace KvtmlImport {
// Far more than a collection of the most words a list holds, each with a long comment.
inline constexpr qint64 MaxDocumentBytes = qint64(64) << 20;

// An empty translation asks for the one of locale, or without a locale either for the first identifier's; gives the program's exit code.
int run(const QString &kvtmlPath, const QString &listPath, const QString &translation, const QString &locale, bool skipUnfit);
// The command without its last line: *summary is that line when it added words.
int importFile(const QString &kvtmlPath, const QString &listPath, const QString &translation, const QString &locale, bool skipUnfit,
               QString *summary);
} // namespace KvtmlImport
