#pragma once

#include <QString>

// What the game's rules do to the main window; the window implements it, tests record it.
class GameView
{
public:
    virtual ~GameView() = default;
    virtual void setTile(int position, const QString &caption, bool visible) = 0; // tiles 0 to 10
    virtual void setLetterEnabled(int index, bool enabled) = 0;                   // alphabet 0 to 25
    virtual void setLettersShown(bool shown) = 0;
    virtual void setGallowsPartVisible(int order, bool visible) = 0;              // parts 0 to 9
    virtual void setHintButtonVisible(bool visible) = 0;
    virtual void setRestartGameEnabled(bool enabled) = 0;
    virtual void pumpEvents() = 0;
    // Hands a sentence to the screen reader: what a sighted player has just seen change.
    virtual void say(const QString &text) = 0;
    virtual void fillResult(bool won, const QString &word, const QString &definition) = 0;
    // Returns when the player has closed it. The activation of the main window that follows belongs to
    // the next pumpEvents(): the history limit is applied in between.
    virtual void showResultModal(bool won) = 0;
};
