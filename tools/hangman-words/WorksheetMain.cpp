#include "CommandLine.h"
#include "WorksheetCommand.h"

#include <QGuiApplication>

// The tool's worksheet command, started by the tool in its place with the same arguments.
int main(int argc, char **argv)
{
    // Fonts and the PDF writer need Qt Gui; drawing on no screen, it needs no display either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const CommandLine::Command worksheet = {
        WorksheetCommand::Name, "LIST.DAT OUT.pdf", 2, "--kind=KIND --title=T --words=W,W --random=N --missed=N --seed=N",
        [](const CommandLine::Invocation &i) {
            const auto value = [&](const char *option) { return i.options.value(QLatin1String(option)); };
            return WorksheetCommand::run(i.arguments.at(0), i.arguments.at(1),
                                         {value("--kind"), value("--title"), value("--words"), value("--random"),
                                          value("--missed"), value("--seed")});
        }};
    return CommandLine::main(app, argc, argv, &worksheet);
}
