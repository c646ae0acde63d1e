#include "CommandLine.h"
#include "WorksheetProgram.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The worksheet alone needs Qt Gui: a program of its own, so that every other command starts on Qt Core.
    if (argc > 1 && qstrcmp(argv[1], WorksheetProgram::Command) == 0)
        return WorksheetProgram::start(app, argv);
    return CommandLine::main(app, argc, argv, nullptr);
}
