/*
 * Makes a worksheet from a word list and writes it as a PDF. run() first turns the options into a
 * request, so bad usage is told before the list is opened; then it reads the list, adds the missed
 * words if they are asked for, has the sheet made and writes it. The helpers tell their own
 * errors, and run() turns a false from them into the exit code for bad usage.
 */
#include "WorksheetCommand.h"

#include "Commands.h"
#include "Console.h"
#include "editors/WorksheetWords.h"
#include "editors/paper/WorksheetPainter.h"
#include "game/ScoreBook.h"
#include "platform/RandomSource.h"
#include "wordlist/FileSystem.h"
#include "wordlist/WordEntry.h"
#include "wordlist/WordOrder.h"

#include <QCoreApplication>
#include <QLocale>
#include <limits>

namespace WorksheetCommand {
namespace {
// A whole number from least to most; false once the reason has been told.
bool readNumber(const QString &option, const QString &value, qint64 least, qint64 most, qint64 *number)
{
    // The number is stored before it is checked, so on false it may hold 0 or a value out of range
    // and must not be used.
    bool ok = false;
    *number = value.toLongLong(&ok);
    if (ok && *number >= least && *number <= most)
        return true;
    Console::error(QCoreApplication::translate("hangman-words", "%1 takes a whole number from %2 to %3, not \"%4\"")
                       .arg(option, QString::number(least), QString::number(most), value));
    return false;
}

// The choice the options make; false once the reason has been told. The missed words are the list's
// to fill in, once it is read.
bool readChoice(const Options &options, WordChoice *choice)
{
    // Each option given adds 1, so a sum of 2 or 3 is a conflict. A sum of 0 is allowed and leaves
    // the choice as the caller made it.
    if (int(!options.words.isEmpty()) + int(!options.random.isEmpty()) + int(!options.missed.isEmpty()) > 1) {
        Console::error(QCoreApplication::translate("hangman-words", "give one of --words, --random and --missed, not more"));
        return false;
    }
    qint64 count = 0;
    if (!options.words.isEmpty()) {
        choice->from = WordChoice::From::Named;
        choice->names = WorksheetWords::namesOf(options.words);
    } else if (!options.random.isEmpty()) {
        // The range check comes before the narrowing to int below, so a larger number is refused
        // and not cut short.
        if (!readNumber(QStringLiteral("--random"), options.random, 1, MaxRecordCount, &count))
            return false;
        choice->from = WordChoice::From::Random;
        choice->count = int(count);
    } else if (!options.missed.isEmpty()) {
        if (!readNumber(QStringLiteral("--missed"), options.missed, 1, MaxRecordCount, &count))
            return false;
        // Only the count is known at this point; run() adds the words themselves after reading the
        // list.
        choice->from = WordChoice::From::MostMissed;
        choice->count = int(count);
    }
    return true;
}

// From the list's kept scores, words missed as often in the list's order.
QStringList missedWords(const QString &listPath, const QByteArray &list)
{
    FileSystem fileSystem;
    ScoreBook scores(ScoreBook::defaultFolder(), fileSystem);
    // The scores are kept per list, so the list must be chosen before mostMissed() is asked.
    scores.useList(listPath);
    QStringList words;
    for (const ScoreBook::Missed &m : scores.mostMissed(orderLanguageOfList(list)))
        words << m.word;
    return words;
}
} // namespace

int run(const QString &listPath, const QString &pdfPath, const Options &options)
{
    WorksheetRequest request;
    // An empty option keeps the request's default kind; the name is looked up only when one was
    // given.
    if (!options.kind.isEmpty() && !Worksheet::kindFromName(options.kind, &request.kind)) {
        Console::error(QCoreApplication::translate("hangman-words", "unknown kind \"%1\"; use vocabulary or puzzle").arg(options.kind));
        return Commands::BadUsage;
    }
    // Used for a fresh number when no seed is given, and passed to make() in either case.
    ClockSeededRandom random;
    if (options.seed.isEmpty()) {
        request.number = WorksheetWords::freshNumber(random);
    } else {
        qint64 seed = 0;
        // The upper limit is that of quint32, 4294967295, so the cast below loses nothing.
        if (!readNumber(QStringLiteral("--seed"), options.seed, 0, std::numeric_limits<quint32>::max(), &seed))
            return Commands::BadUsage;
        request.number = quint32(seed);
    }
    // The last of the usage checks; from here on a failure is reported as Failed, not BadUsage.
    if (!readChoice(options, &request.choice))
        return Commands::BadUsage;
    request.title = options.title.isEmpty() ? Worksheet::defaultTitle(listPath) : options.title;

    const auto bytes = Commands::readWholeList(listPath);
    if (!bytes)
        return Commands::Failed;
    // Needs both the path, which finds the scores, and the bytes, which give the language for the
    // word order.
    if (request.choice.from == WordChoice::From::MostMissed)
        request.choice.missed = missedWords(listPath, *bytes);
    // A problem is told with the list's path in front, and no PDF is started.
    const WorksheetOutcome made = WorksheetWords::make(*bytes, request, random);
    if (!made.problem.isEmpty()) {
        Console::error(listPath + QStringLiteral(": ") + made.problem);
        return Commands::Failed;
    }

    QString problem;
    // The paper follows the system's locale; there is no option for it. Any outcome but Written
    // counts as failure, with the reason in problem.
    if (writeWorksheetPdf(pdfPath, made.sheet, Worksheet::paperFor(QLocale::system()), {}, &problem) != PdfOutcome::Written) {
        Console::error(problem);
        return Commands::Failed;
    }
    return Commands::Succeeded;
}

} // namespace WorksheetCommand
