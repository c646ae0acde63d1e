/*
 * Turns a kvtml document into records of a word list, all or nothing. importFile() reads and
 * parses the document, settles the format of the target list, fits the active entries to that
 * format in memory and then appends the fitting records with one call, so a return before that
 * call leaves the list as it was. run() wraps it and prints the summary on success; importFile()
 * itself hands the summary back and prints only problems.
 */
#include "KvtmlImport.h"

#include "AppendRecords.h"
#include "Commands.h"
#include "Console.h"
#include "ImportText.h"
#include "KvtmlDocument.h"
#include "KvtmlReader.h"
#include "ListKinds.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Both values of the second text go into one arg() call, which fills the markers in a single pass:
// an id that itself holds "%2" is shown as it stands.
QString entryName(const KvtmlEntry &entry)
{
    return entry.id.isEmpty() ? QCoreApplication::translate("hangman-words", "the entry without an id at line %1").arg(entry.line)
                              : QCoreApplication::translate("hangman-words", "entry %1 (line %2)").arg(entry.id, QString::number(entry.line));
}

} // namespace

namespace KvtmlImport {

int run(const QString &kvtmlPath, const QString &listPath, const QString &translation, const QString &locale, bool skipUnfit)
{
    QString summary;
    const int exitCode = importFile(kvtmlPath, listPath, translation, locale, skipUnfit, &summary);
    if (exitCode == Commands::Succeeded)
        Console::out(summary);
    return exitCode;
}

int importFile(const QString &kvtmlPath, const QString &listPath, const QString &translation, const QString &locale, bool skipUnfit,
               QString *summary)
{
    // A document is read whole; one far larger than any collection is refused before that.
    if (const qint64 size = QFileInfo(kvtmlPath).size(); size > MaxDocumentBytes) {
        Console::error(QCoreApplication::translate("hangman-words", "%1 has %2 bytes; a kvtml document of more than %3 MB is not read; "
                                      "nothing was imported")
                           .arg(kvtmlPath, QString::number(size), QString::number(MaxDocumentBytes >> 20)));
        return Commands::Failed;
    }
    // QFileInfo gives a missing file the size 0, so it gets past the check above and is left to
    // this read.
    const auto bytes = Commands::readWhole(kvtmlPath);
    if (!bytes)
        return Commands::Failed;
    KvtmlDocument document = readKvtmlDocument(*bytes, translation, locale);
    if (!document.error.isEmpty()) {
        Console::error(QCoreApplication::translate("hangman-words", "%1: %2; nothing was imported").arg(kvtmlPath, document.error));
        return Commands::Failed;
    }

    // A locale asked for makes a new list one of that language.
    std::optional<ListFormat> asked;
    // The locale is checked even when the list exists and keeps its own format; one that is no
    // language tag ends the command as bad usage.
    if (!locale.isEmpty() && !ListKinds::askedFormat(locale, true, &asked))
        return Commands::BadUsage;
    // No format is asked for here, so an existing list is not refused for differing from the
    // locale: its own format comes back.
    const std::optional<ListFormat> format = ListKinds::formatForWriting(listPath, std::nullopt);
    if (!format)
        return Commands::Failed;
    // An empty file counts as new, as it does in formatForWriting(). A new list without a locale
    // takes *format, which is classic then.
    const bool isNew = !QFileInfo(listPath).exists() || QFileInfo(listPath).size() == 0;
    const ListFormat target = isNew && asked ? *asked : *format;

    // Every entry is checked before the list is touched.
    std::vector<WordEntry> fitting;
    fitting.reserve(document.entries.size());
    qint64 inactive = 0;
    qint64 unfit = 0;
    for (KvtmlEntry &entry : document.entries) {
        // Tested before the translation is, so an inactive entry that lacks one is left out
        // without a message and does not count as unfit.
        if (entry.inactive) {
            ++inactive;
            continue;
        }
        WordEntry record;
        // An empty problem means that the entry fits and that record holds it.
        const QString problem = entry.translated
                                    ? fitProblem(entry.text, entry.comment, &record, target)
                                    : QCoreApplication::translate("hangman-words", "it has no translation with id \"%1\"").arg(document.translation);
        // The text is in the record now: its memory is taken by the records that follow, not fresh pages.
        entry.text = QString();
        entry.comment = QString();
        if (problem.isEmpty()) {
            fitting.push_back(record);
        } else {
            ++unfit;
            // Each unfit entry is named, with skipUnfit too, and the loop goes on, so one run
            // tells them all.
            Console::error(QStringLiteral("%1 %2: %3").arg(kvtmlPath, entryName(entry), problem));
        }
    }
    // The %n is the unfit count alone: 3 inactive and 2 unfit entries give "skipped 5: 3 inactive,
    // 2 that do not fit".
    const QString skipped = inactive + unfit == 0
                                ? QCoreApplication::translate("hangman-words", "skipped 0")
                                : QCoreApplication::translate("hangman-words", "skipped %1: %2 inactive, %n that do not fit", nullptr, int(unfit))
                                      .arg(QString::number(inactive + unfit), QString::number(inactive));
    // Inactive entries do not stop the import; a single unfit one does, unless skipUnfit is set.
    if (unfit > 0 && !skipUnfit) {
        Console::error(QCoreApplication::translate("hangman-words", "%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)",
                                                   nullptr, int(unfit))
                           .arg(kvtmlPath, QCoreApplication::translate("hangman-words", "%n entries", nullptr, int(document.entries.size()))));
        return Commands::Failed;
    }
    // Reached when the document has no entries, or when each one was inactive or skipped as unfit.
    if (fitting.empty()) {
        Console::error(QCoreApplication::translate("hangman-words", "%1: no words to add: %2; nothing was imported").arg(kvtmlPath, skipped));
        return Commands::Failed;
    }

    // The number of the first record added. The summary counts on from it: 3 words from record 11
    // are records 11 to 13.
    const std::optional<qint64> first = appendAllOrNothing(listPath, fitting, target);
    if (!first)
        return Commands::Failed;
    // As the text import says it: one word is one record; for more, each language's plural forms.
    const qint64 added = qint64(fitting.size());
    *summary = added == 1
        ? QCoreApplication::translate("hangman-words", "%1: added 1 word as record %2; %3").arg(listPath, QString::number(*first), skipped)
        : QCoreApplication::translate("hangman-words", "%1: added %n words as records %2 to %3; %4", nullptr, int(added))
              .arg(listPath, QString::number(*first), QString::number(*first + added - 1), skipped);
    return Commands::Succeeded;
}

} // namespace KvtmlImport
