#pragma once

#include <QString>

// What a screen reader says during play: the same things a sighted player sees on the board.
// A board is the word's cells in upper case ("CAT", "ICE CREAM"); `guessed` holds the letters tried.
namespace GuessSpeech {

// The word so far, cell by cell: "C, blank, T"; a gap between words is "gap"; a run of blanks is
// counted: "C, 3 blanks, T".
QString wordSoFar(const QString &board, const QString &guessed);
QString newGame(const QString &board);
QString rightGuess(QChar letter, const QString &board, const QString &guessed, int wrongGuesses);
QString wrongGuess(QChar letter, const QString &board, const QString &guessed, int wrongGuesses);
QString alreadyUsed(QChar letter);
// Where the game stands, asked for with the status key: the word so far, the wrong guesses, the letters used.
QString status(const QString &board, const QString &guessed, const QString &wrongLetters, int wrongGuesses);
extern const QString HintAvailable;
extern const QString NoGame; // said in place of a game when the list cannot give one

} // namespace GuessSpeech
