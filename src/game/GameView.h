#pragma once

#include <QString>

class Alphabet;
class Match;

// What the game's rules show on the main window; the window implements it, tests record it.
class GameView
{
public:
    virtual ~GameView() = default;
    virtual void clearTiles() = 0; // every tile blank and hidden
    // The tiles a word needs, laid out before the word is shown on them.
    virtual void layOutTiles(int count) = 0;
    virtual void setTile(int position, const QString &caption, bool visible) = 0; // tiles of the word
    // A key for each of the alphabet's letters, all disabled; the classic one at first.
    virtual void showAlphabet(const Alphabet &alphabet) = 0;
    virtual void setLetterEnabled(int index, bool enabled) = 0;                   // the game's alphabet
    virtual void setLettersShown(bool shown) = 0;
    virtual void setGallowsPartVisible(int order, bool visible) = 0;              // parts 0 to 9
    virtual void setHintButtonVisible(bool visible) = 0;
    virtual void setRestartGameEnabled(bool enabled) = 0;
    // The word's time limit: the whole seconds left; -1 when the word has none.
    virtual void setCountdown(int secondsLeft) = 0;
    // The teams, whose turn it is and the match's scores, after every change.
    virtual void showMatch(const Match &match) = 0;
    // Hands a sentence to the screen reader: what a sighted player has just seen change.
    virtual void say(const QString &text) = 0;
    // At the deciding guess.
    virtual void fillResult(bool won, const QString &word, const QString &definition) = 0;
    // Once the pause after it is over: the filled window, shown modally. Its closing goes to
    // HangmanGame::resultClosed().
    virtual void showResult(bool won) = 0;
};
