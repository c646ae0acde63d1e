#pragma once

#include <QChar>
#include <QString>

// How a word stands on the board, shared by the game and the worksheets that print its blanks.
namespace TileRules {

// The letters the alphabet buttons offer, in their order.
inline const QString PlainAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// A character of the word as its tile holds it: upper case within the lists' character set.
QChar tileLetter(QChar c);
// Whether the player uncovers the tile by a guess (a letter of the alphabet), or is shown it from the start.
bool isToGuess(QChar tile, const QString &alphabet = PlainAlphabet);
// The definition with every case-insensitive occurrence of the word blanked; always ends. With
// plainLetters an accented letter also matches its plain letter and the other accents on it.
QString blankWord(const QString &definition, const QString &word, bool plainLetters = false);

} // namespace TileRules
