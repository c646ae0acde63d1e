#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// The arguments of a command that reads its own options: positional ones, "--name VALUE" options
// and "--flag" switches, in any order.
struct CommandArguments
{
    QStringList positional;
    QMap<QString, QString> values; // by option name, "--" included
    QSet<QString> flags;
    QString error; // empty when the arguments are as the command takes them

    static CommandArguments parse(const QStringList &arguments, int positionalCount, const QStringList &valueOptions,
                                  const QStringList &flagOptions);
};
