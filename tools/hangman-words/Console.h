#pragma once

#include <QString>

// UTF-8 output; errors carry the program's name so they read well in a build log.
namespace Console {
void out(const QString &line);   // one line on stdout
void error(const QString &line); // "hangman-words: " + line on stderr
void errorText(const QString &text); // text as it is on stderr
} // namespace Console
