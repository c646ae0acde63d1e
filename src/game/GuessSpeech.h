#pragma once

#include <QString>

// What a screen reader says during play: the same things a sighted player sees on the board.
// A board is the word's cells in upper case ("CAT", "ICE CREAM"); `guessed` holds the letters tried.
namespace GuessSpeech {

// The word so far, cell by cell: "C, blank, T"; a gap between words is "gap".
QString wordSoFar(const QString &board, const QString &guessed);
QString newGame(const QString &board);
QString rightGuess(const QString &board, const QString &guessed, int wrongGuesses);
QString wrongGuess(QChar letter, const QString &board, const QString &guessed, int wrongGuesses);
QString alreadyUsed(QChar letter);
extern const QString HintAvailable;

} // namespace GuessSpeech
