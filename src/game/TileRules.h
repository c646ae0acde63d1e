#pragma once

#include <QChar>
#include <QString>

class Alphabet;

// How a word stands on the board, shared by the game and the worksheets that print its blanks.
namespace TileRules {

// The letters the alphabet buttons offer, in their order.
inline const QString PlainAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// A character of the word as its tile holds it: upper case within the lists' character set.
QChar tileLetter(QChar c);
// Whether the player uncovers the tile by a guess (a letter of the alphabet), or is shown it from the start.
bool isToGuess(QChar tile, const QString &alphabet = PlainAlphabet);
// The definition with every occurrence of the word blanked, its letters found as the board finds
// them: in any case, and a letter by any letter of the same key (a French E by É, a classic list's
// accented letters by their plain letter with plainLetters); always ends.
QString blankWord(const QString &definition, const QString &word, const Alphabet &alphabet, bool plainLetters = false);

} // namespace TileRules
