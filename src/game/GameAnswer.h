#pragma once

#include "base/Failure.h"

#include <QString>
#include <optional>

// What a command of the game did, for the window to apply: the outcome, and a message or an error
// report it shows (the board itself it has already been given through GameView).
struct GameAnswer
{
    enum class Outcome {
        Ignored,     // not taken: no game, a letter not offered, or the game is waiting for its result
        Started,     // a new game is on the board
        NoGame,      // no game could start: see message or failure
        Right,
        Wrong,
        AlreadyUsed, // a letter guessed before in this game
        Won,         // the result window follows once the pause is over
        Lost,
    };

    Outcome outcome = Outcome::Ignored;
    QString message;                // a message box with the program title; empty for none
    std::optional<Failure> failure; // an error report under errorLabel
    QString errorLabel;

    static GameAnswer of(Outcome outcome) { return GameAnswer{outcome, QString(), std::nullopt, QString()}; }
};
