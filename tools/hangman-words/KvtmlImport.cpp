#include "KvtmlImport.h"

#include "AppendRecords.h"
#include "CommandArguments.h"
#include "Commands.h"
#include "Console.h"
#include "ImportText.h"
#include "KvtmlDocument.h"

namespace {

QString entryName(const KvtmlEntry &entry)
{
    return entry.id.isEmpty() ? QStringLiteral("the entry without an id at line %1").arg(entry.line)
                              : QStringLiteral("entry %1 (line %2)").arg(entry.id).arg(entry.line);
}

QString countOf(qint64 count, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

} // namespace

namespace KvtmlImport {

int run(const QStringList &arguments)
{
    const QString translationOption = QStringLiteral("--translation");
    const QString skipUnfitOption = QStringLiteral("--skip-unfit");
    const CommandArguments args = CommandArguments::parse(arguments, 2, {translationOption}, {skipUnfitOption});
    if (!args.error.isEmpty()) {
        Console::error(QStringLiteral("%1; usage: hangman-words import-kvtml %2").arg(args.error, QLatin1String(Arguments)));
        return Commands::BadUsage;
    }
    QString summary;
    const int exitCode = importFile(args.positional.at(0), args.positional.at(1), args.values.value(translationOption),
                                    args.flags.contains(skipUnfitOption), &summary);
    if (exitCode == Commands::Succeeded)
        Console::out(summary);
    return exitCode;
}

int importFile(const QString &kvtmlPath, const QString &listPath, const QString &translation, bool skipUnfit,
               QString *summary)
{
    const auto bytes = Commands::readWhole(kvtmlPath);
    if (!bytes)
        return Commands::Failed;
    const KvtmlDocument document = KvtmlDocument::read(*bytes, translation);
    if (!document.error.isEmpty()) {
        Console::error(QStringLiteral("%1: %2; nothing was imported").arg(kvtmlPath, document.error));
        return Commands::Failed;
    }

    // Every entry is checked before the list is touched.
    std::vector<WordEntry> fitting;
    fitting.reserve(document.entries.size());
    qint64 inactive = 0;
    qint64 unfit = 0;
    for (const KvtmlEntry &entry : document.entries) {
        if (entry.inactive) {
            ++inactive;
            continue;
        }
        WordEntry record;
        const QString problem = entry.translated
                                    ? fitProblem(entry.text, entry.comment, &record)
                                    : QStringLiteral("it has no translation with id \"%1\"").arg(document.translation);
        if (problem.isEmpty()) {
            fitting.push_back(record);
        } else {
            ++unfit;
            Console::error(QStringLiteral("%1 %2: %3").arg(kvtmlPath, entryName(entry), problem));
        }
    }
    const QString skipped = inactive + unfit == 0
                                ? QStringLiteral("skipped 0")
                                : QStringLiteral("skipped %1: %2 inactive, %3 that %4 not fit")
                                      .arg(inactive + unfit)
                                      .arg(inactive)
                                      .arg(unfit)
                                      .arg(QLatin1String(unfit == 1 ? "does" : "do"));
    if (unfit > 0 && !skipUnfit) {
        Console::error(QStringLiteral("%1: %2 of %3 do not fit; nothing was imported (--skip-unfit adds the others)")
                           .arg(kvtmlPath, QString::number(unfit),
                                countOf(qint64(document.entries.size()), "entry", "entries")));
        return Commands::Failed;
    }
    if (fitting.empty()) {
        Console::error(QStringLiteral("%1: no words to add: %2; nothing was imported").arg(kvtmlPath, skipped));
        return Commands::Failed;
    }

    const std::optional<qint64> first = appendAllOrNothing(listPath, fitting);
    if (!first)
        return Commands::Failed;
    *summary = QStringLiteral("%1: added %2 as records %3 to %4; %5")
                   .arg(listPath, countOf(qint64(fitting.size()), "word", "words"), QString::number(*first),
                        QString::number(*first + qint64(fitting.size()) - 1), skipped);
    return Commands::Succeeded;
}

} // namespace KvtmlImport
