#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The tool's command line: --help, --version and a table of commands, each with its arguments and options.
namespace CommandLine {

// The words after the command: options (--name, --name=value or --name value, anywhere before a "--")
// and the rest.
struct Invocation
{
    QStringList arguments;
    QMap<QString, QString> options; // by name, "--" included; a flag's value is empty

    bool has(const char *option) const { return options.contains(QLatin1String(option)); }
};

struct Command
{
    const char *name;
    const char *arguments; // as the usage names them
    int argumentCount;
    const char *options; // those it takes, space-separated, as the usage names them ("--force", "--to=LANG"):
                         // one named with "=" takes a value
    int (*run)(const Invocation &invocation);

    QString usage() const;
    // The option as declared ("--to=LANG" for "--to"); empty when the command does not take it.
    QString declared(const QString &option) const;
};


// The program's exit code for the command line of app (in the desktop's language): the tool's commands,
// and extra besides when it is given.
int main(QCoreApplication &app, int argc, char **argv, const Command *extra);

} // namespace CommandLine
