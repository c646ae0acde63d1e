/*
 * Sorts a command's arguments in one pass into positional ones, flags and option values. The first
 * bad option ends the pass with error set, and the number of positional arguments is checked only
 * after a full pass.
 */
#include "CommandArguments.h"

CommandArguments CommandArguments::parse(const QStringList &arguments, int positionalCount,
                                         const QStringList &valueOptions, const QStringList &flagOptions)
{
    CommandArguments result;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!argument.startsWith(QLatin1String("--"))) {
            result.positional << argument;
        } else if (flagOptions.contains(argument)) {
            result.flags.insert(argument);
        } else if (!valueOptions.contains(argument)) {
            result.error = QStringLiteral("unknown option %1").arg(argument);
            return result;
        } else if (i + 1 == arguments.size() || arguments.at(i + 1).isEmpty()) {
            result.error = QStringLiteral("%1 needs a value").arg(argument);
            return result;
        } else {
            // The next argument is taken even if it starts with "--"; ++i keeps the loop from
            // reading it twice.
            result.values.insert(argument, arguments.at(++i));
        }
    }
    if (result.positional.size() != positionalCount)
        result.error = QStringLiteral("%1 file names wanted, %2 given").arg(positionalCount).arg(result.positional.size());
    return result;
}
