/*
 * Turns the program's arguments into one call of a command and its result into the exit status.
 * main sets up the language and the output, checks that the arguments survive as file names, and
 * hands them to run, which answers help and version itself or looks the command up in a table.
 * parse then sorts the remaining words by what the command's entry declares, and the entry's
 * function gets the filled Invocation. The same declaration also yields the usage line shown with
 * errors.
 */
#include "CommandLine.h"

#include "Commands.h"
#include "Console.h"
#include "KvtmlExport.h"
#include "KvtmlImport.h"
#include "platform/InterfaceLanguage.h"
#include "presentation/ProgramVersion.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <iterator>
#include <new>
#include <optional>

namespace CommandLine {
namespace {
// Also the source of the manual page (packaging/manual_page.cmake): a command starts two spaces in, its
// description at column 21.
const char Usage[] = QT_TRANSLATE_NOOP("hangman-words",
    "usage: hangman-words COMMAND ARGUMENTS\n"
    "\n"
    "  list FILE          every record: number, live or deleted, word, definition (tab-separated)\n"
    "  export FILE        the live records as word<TAB>definition lines; a warning for each record a line\n"
    "                     cannot carry exactly (a blank word is left out)\n"
    "  import TEXT FILE   adds the word<TAB>definition lines of the UTF-8 file TEXT to the list FILE,\n"
    "                     creating it; a line that does not fit stops the import before anything is written\n"
    "                     (lines end in LF, CRLF or CR)\n"
    "  check FILE         reports a trailing fragment, flags other than 0 and -1, and more than 32767 records\n"
    "  compact [--force] FILE\n"
    "                     drops the deleted records as the game's save does; the list as it was goes to\n"
    "                     DATABASE.BAK in the working directory; a file check finds problems in is left\n"
    "                     alone unless --force is given\n"
    "  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT\n"
    "                     adds the active entries of a kvtml 2.0 document (KDE's word collections): the\n"
    "                     text of translation N, or of the translation whose locale is L (--locale de also\n"
    "                     takes de_AT when no translation is just de), by default the first identifier's,\n"
    "                     as the word, its comment as the definition; an entry that does not fit stops the\n"
    "                     import before anything is written, unless --skip-unfit, which adds the others;\n"
    "                     each such entry is named\n"
    "  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml\n"
    "                     writes the live records as a kvtml 2.0 document titled T (default: the list's\n"
    "                     file name), its one identifier with locale L (default: en)\n"
    "  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf\n"
    "                     writes a worksheet of the list as a PDF on the locale's paper (Letter in the\n"
    "                     Americas and the Philippines, else A4), titled T (default: the list's name without\n"
    "                     its extension), each page with a line for a name and a date. KIND vocabulary (the\n"
    "                     default): a table of the words and their definitions, in the list's order; KIND\n"
    "                     puzzle: the words in a shuffled order, as blanks to write in with their definitions\n"
    "                     as clues, then a numbered answer key in the same order. The words are all the\n"
    "                     list's, or with --words those named (separated by commas, in any case; one the\n"
    "                     list lacks stops the command), with --random N drawn at random, with --missed the\n"
    "                     N the class missed most (from the game's scores). A sheet left to chance has a\n"
    "                     number at its foot: --seed with that number makes the same sheet again. A choice\n"
    "                     of no words stops the command\n"
    "\n"
    "An option that takes a value is given as --name=VALUE or --name VALUE; \"--\" ends the options.\n"
    "\n"
    "Output is UTF-8; lists store Windows-1252. Exit status: 0 done, 1 failed or problems found, 2 bad usage.\n"
    "\n"
    "Copyright (C) 2026 Larkspur. Free software under the GNU General Public License, version 3 or later\n"
    "(GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); there is NO WARRANTY.\n");

// An entry holds the name, the arguments as shown in the usage line, their exact number, the
// options and the function to run. The options are separated by spaces, and an "=" marks one that
// takes a value. The functions index the arguments without a check, so the number must cover the
// highest index they use; parse refuses any other count.
const Command CommandTable[] = {
    {"list", "FILE", 1, "", [](const Invocation &i) { return Commands::listRecords(i.arguments.at(0)); }},
    {"export", "FILE", 1, "", [](const Invocation &i) { return Commands::exportLive(i.arguments.at(0)); }},
    {"import", "TEXT FILE", 2, "",
     [](const Invocation &i) { return Commands::importText(i.arguments.at(0), i.arguments.at(1)); }},
    {"check", "FILE", 1, "", [](const Invocation &i) { return Commands::check(i.arguments.at(0)); }},
    {"compact", "FILE", 1, "--force",
     [](const Invocation &i) { return Commands::compact(i.arguments.at(0), i.has("--force")); }},
    {"import-kvtml", "FILE.kvtml LIST.DAT", 2, "--translation=N --locale=L --skip-unfit",
     [](const Invocation &i) {
         // parse knows the options one by one and can't tell that two exclude each other. The cast
         // gives the function's returns one type, as a lambda without a stated return type needs.
         if (i.has("--translation") && i.has("--locale")) {
             Console::error(QCoreApplication::translate("hangman-words", "give --translation or --locale, not both"));
             return int(Commands::BadUsage);
         }
         // An option not given is passed on as an empty string. That is unambiguous, since parse
         // refuses an empty value for an option that takes one.
         return KvtmlImport::run(i.arguments.at(0), i.arguments.at(1), i.options.value(QStringLiteral("--translation")),
                                 i.options.value(QStringLiteral("--locale")), i.has("--skip-unfit"));
     }},
    {"export-kvtml", "LIST.DAT FILE.kvtml", 2, "--title=T --locale=L",
     [](const Invocation &i) {
         return KvtmlExport::run(i.arguments.at(0), i.arguments.at(1), i.options.value(QStringLiteral("--title")),
                                 i.options.value(QStringLiteral("--locale")));
     }},
};

// False once the reason has been told.
bool parse(const Command &command, const QStringList &words, Invocation *invocation)
{
    // After a bare "--" each word is an argument, so a file whose name starts with two dashes can
    // still be given.
    bool optionsEnded = false;
    for (qsizetype at = 0; at < words.size(); ++at) {
        const QString &word = words.at(at);
        if (!optionsEnded && word == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && word.startsWith(QLatin1String("--"))) {
            const QString name = word.section(QLatin1Char('='), 0, 0);
            // The entry as declared, such as "--title=T" for "--title". Its "=" decides below
            // whether a value is wanted.
            const QString declared = command.declared(name);
            if (declared.isEmpty()) {
                Console::error(QCoreApplication::translate("hangman-words", "unknown option \"%1\"; %2").arg(name, command.usage()));
                return false;
            }
            // Only the first "=" splits: "--title=a=b" gives the value "a=b". Without one, the
            // next word becomes the value, whatever it starts with, and ++at keeps it from being
            // read again as an argument.
            QString value;
            if (word.contains(QLatin1Char('=')))
                value = word.section(QLatin1Char('='), 1);
            else if (declared.contains(QLatin1Char('=')) && at + 1 < words.size())
                value = words.at(++at);
            // Reached with no value by "--title=", by "--title" as the last word and by an empty
            // word after it. A plain switch passes with its empty value.
            if (declared.contains(QLatin1Char('=')) && value.isEmpty()) {
                Console::error(QCoreApplication::translate("hangman-words", "\"%1\" needs a value; %2").arg(name, command.usage()));
                return false;
            }
            invocation->options.insert(name, value);
        } else {
            invocation->arguments << word;
        }
    }
    // Too few and too many arguments are both refused, and the usage line tells what was wanted.
    if (invocation->arguments.size() == command.argumentCount)
        return true;
    Console::error(command.usage());
    return false;
}

// The arguments as the system names files: a name that is not valid UTF-8 would come back as another
// name (with U+FFFD in it), and that other file would be read or created instead.
std::optional<QStringList> fileNameArguments(int argc, char **argv)
{
    QStringList args;
    // Starts at 1 because argv[0] is the program's own name.
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString name = QFile::decodeName(bytes);
        // Decoding and encoding again must give the same bytes. In UTF-8 a lone E9 decodes to
        // U+FFFD, which encodes as EF BF BD, so the difference shows.
        if (QFile::encodeName(name) != bytes) {
            Console::error(QCoreApplication::translate("hangman-words",
                                                      "\"%1\" is not valid UTF-8; this tool cannot name that file "
                                                      "(rename it first)")
                               .arg(name));
            return std::nullopt;
        }
        args << name;
    }
    return args;
}

// extra is one more command the caller may add, or null. Its name is looked up after the table's,
// so it can't replace a command listed there.
int run(const QStringList &args, const Command *extra)
{
    // Asked for, the usage is the answer (stdout); given no command, it says what went wrong (stderr).
    if (args.isEmpty()) {
        Console::errorText(QCoreApplication::translate("hangman-words", Usage));
        return Commands::BadUsage;
    }
    // Help is recognised only as the first word. "list --help" goes to parse, which reports an
    // unknown option along with the usage of list.
    if (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        Console::text(QCoreApplication::translate("hangman-words", Usage));
        return Commands::Succeeded;
    }
    if (args.first() == QLatin1String("--version")) {
        Console::out(QStringLiteral("hangman-words (Wendle Hangman) ") + ProgramVersion::ofBuild().text());
        return Commands::Succeeded;
    }
    const auto runs = [&](const Command &command) { return args.first() == QLatin1String(command.name); };
    const Command *command = std::find_if(std::begin(CommandTable), std::end(CommandTable), runs);
    if (command == std::end(CommandTable) && extra && runs(*extra))
        command = extra;
    // Neither search matched if the pointer still stands at the table's end, which must not be
    // dereferenced.
    if (command != std::end(CommandTable)) {
        Invocation invocation;
        // The command's name is dropped, so that its first argument has index 0. parse has already
        // told the reason when it fails.
        if (!parse(*command, args.mid(1), &invocation))
            return Commands::BadUsage;
        return command->run(invocation);
    }
    Console::error(QCoreApplication::translate("hangman-words", "unknown command \"%1\"; see hangman-words --help").arg(args.first()));
    return Commands::BadUsage;
}
} // namespace

// Puts each declared option in brackets before the arguments, as in "usage: hangman-words compact
// [--force] FILE". Skipping empty parts matters for a command without options, which would
// otherwise show an empty pair of brackets.
QString Command::usage() const
{
    QString text = QCoreApplication::translate("hangman-words", "usage: hangman-words %1").arg(QLatin1String(name));
    for (const QString &option : QString::fromLatin1(options).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        text += QStringLiteral(" [") + option + QLatin1Char(']');
    return text + QLatin1Char(' ') + QLatin1String(arguments);
}

// Compares whole names up to the "=", so "--tit" does not find "--title=T". It returns the full
// declaration, because the caller needs to see whether a value belongs to it; an empty string
// means the command has no such option.
QString Command::declared(const QString &option) const
{
    for (const QString &known : QString::fromLatin1(options).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (known.section(QLatin1Char('='), 0, 0) == option)
            return known;
    return QString();
}

int main(QCoreApplication &app, int argc, char **argv, const Command *extra)
{
    // Comes first because messages are translated at the moment they are made, including those
    // about the arguments just below.
    installInterfaceLanguage(app, QLocale::system().uiLanguages());
    Console::bufferOutput();
    const auto args = fileNameArguments(argc, argv);
    // The reason has been told already. A name that can't be used counts as a failure, not as bad
    // usage.
    if (!args)
        return Commands::Failed;
    // Covers the commands of the table and extra alike, as both run inside this call. Only a
    // failed allocation is caught here; other exceptions pass through.
    try {
        return run(*args, extra);
    } catch (const std::bad_alloc &) {
        // A file far larger than any list can still reach a read; it ends with a message, not an abort.
        Console::error(QCoreApplication::translate("hangman-words", "out of memory"));
        return Commands::Failed;
    }
}

} // namespace CommandLine
