#pragma once

#include <QByteArrayView>
#include <QString>

// UTF-8 output; errors carry the program's name so they read well in a build log.
namespace Console {
void bufferOutput();           // once, before the first line: stdout in large blocks unless it is a terminal
void out(QStringView line);    // one line on stdout
void text(QStringView text);   // text as it is on stdout
void bytes(QByteArrayView bytes); // UTF-8 already, as it is on stdout
void error(const QString &line); // "hangman-words: " + line on stderr, after all of stdout so far
void errorText(const QString &text); // text as it is on stderr
} // namespace Console
