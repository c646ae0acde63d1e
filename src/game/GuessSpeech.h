#pragma once

#include <QString>
#include <QStringList>

// What a screen reader says during play: the same things a sighted player sees on the board.
// A board is the word's cells in upper case ("C", "A", "T"): a cell still hidden is empty, and a gap
// between words is a space. No sentence has a colon: at their usual punctuation level, screen readers
// say it as a word ("Wrong colon").
namespace GuessSpeech {

// The word so far, cell by cell: "C, blank, T"; a gap between words is "gap"; a run of blanks is
// counted: "C, 3 blanks, T".
QString wordSoFar(const QStringList &board);
QString newGame(const QStringList &board);
QString rightGuess(const QString &letter, const QStringList &board, int wrongGuesses);
QString wrongGuess(const QString &letter, const QStringList &board, int wrongGuesses);
QString alreadyUsed(const QString &letter);
// Where the game stands, asked for with the status key: the word so far, the wrong guesses, the
// letters used (both in the alphabet's order).
QString status(const QStringList &board, const QStringList &guessed, const QStringList &wrongLetters, int wrongGuesses);
extern const QString HintAvailable;
extern const QString NoGame; // said in place of a game when the list cannot give one

} // namespace GuessSpeech
