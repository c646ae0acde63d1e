#include "Commands.h"
#include "Console.h"
#include "KvtmlExport.h"
#include "KvtmlImport.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
const char Usage[] =
    "usage: hangman-words COMMAND ARGUMENTS\n"
    "\n"
    "  list FILE          every record: number, live or deleted, word, definition (tab-separated)\n"
    "  export FILE        the live records as word<TAB>definition lines\n"
    "  import TEXT FILE   adds the word<TAB>definition lines of the UTF-8 file TEXT to the list FILE,\n"
    "                     creating it; a line that does not fit stops the import before anything is written\n"
    "  check FILE         reports a trailing fragment, flags other than 0 and -1, and more than 32767 records\n"
    "  compact FILE       drops the deleted records as the game's save does; the list as it was goes to\n"
    "                     DATABASE.BAK in the working directory\n"
    "  import-kvtml FILE.kvtml LIST.DAT [--translation N] [--skip-unfit]\n"
    "                     adds the active entries of a kvtml 2.0 document (KDE's word collections): the\n"
    "                     text of translation N (default: the first identifier's) as the word, its comment\n"
    "                     as the definition; an entry that does not fit stops the import before anything is\n"
    "                     written, unless --skip-unfit, which adds the others; each such entry is named\n"
    "  export-kvtml LIST.DAT FILE.kvtml [--title T] [--locale L]\n"
    "                     writes the live records as a kvtml 2.0 document titled T (default: the list's\n"
    "                     file name), its one identifier with locale L (default: en)\n"
    "\n"
    "Output is UTF-8; lists store Windows-1252. Exit status: 0 done, 1 failed or problems found, 2 bad usage.\n";

struct Command
{
    const char *name;
    const char *arguments; // as the usage names them
    int argumentCount; // -1: the command checks its own arguments and options
    int (*run)(const QStringList &arguments);
};

const Command CommandTable[] = {
    {"list", "FILE", 1, [](const QStringList &a) { return Commands::listRecords(a.at(0)); }},
    {"export", "FILE", 1, [](const QStringList &a) { return Commands::exportLive(a.at(0)); }},
    {"import", "TEXT FILE", 2, [](const QStringList &a) { return Commands::importText(a.at(0), a.at(1)); }},
    {"check", "FILE", 1, [](const QStringList &a) { return Commands::check(a.at(0)); }},
    {"compact", "FILE", 1, [](const QStringList &a) { return Commands::compact(a.at(0)); }},
    {"import-kvtml", KvtmlImport::Arguments, -1, KvtmlImport::run},
    {"export-kvtml", KvtmlExport::Arguments, -1, KvtmlExport::run},
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        Console::errorText(QString::fromLatin1(Usage));
        return args.isEmpty() ? Commands::BadUsage : Commands::Succeeded;
    }
    for (const Command &command : CommandTable) {
        if (args.first() != QLatin1String(command.name))
            continue;
        const QStringList arguments = args.mid(1);
        if (command.argumentCount >= 0 && arguments.size() != command.argumentCount) {
            Console::error(QStringLiteral("usage: hangman-words %1 %2").arg(args.first(), QLatin1String(command.arguments)));
            return Commands::BadUsage;
        }
        return command.run(arguments);
    }
    Console::error(QStringLiteral("unknown command \"%1\"; see hangman-words --help").arg(args.first()));
    return Commands::BadUsage;
}
