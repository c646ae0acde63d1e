#pragma once

#include "game/Alphabet.h"
#include "game/GameView.h"
#include "game/Match.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

// Keeps what the rules last did to each control, a log of tile reveals, and the results.
class RecordingGameView : public GameView
{
public:
    struct Tile
    {
        QString caption = QStringLiteral("   ");
        bool visible = false;
    };
    struct Result
    {
        bool won = false;
        QString word;
        QString definition;
        qint64 filledAt = 0;
        qint64 shownAt = -1; // -1 until shown
    };

    static constexpr int ClassicTiles = 11;
    std::array<Tile, 20> tiles;
    std::array<bool, 80> letters{}; // as many as the longest alphabet
    QStringList alphabet;           // the keys' letters, from the last showAlphabet()
    int tilesLaidOut = 0;
    std::array<bool, 10> gallows{};
    bool lettersShown = false;
    bool hintVisible = false;
    bool restartEnabled = true;
    QStringList log; // "tile N C" for each caption set on a shown tile
    std::vector<Result> results;
    QStringList spoken; // every sentence handed to the screen reader
    int countdown = -1;
    QList<int> countdownShown; // every value shown
    QString match;           // "turn 0: 1 0", empty without teams

    std::function<qint64()> clock = [] { return qint64(0); };
    // Runs when the result window is shown, as the player's OK would.
    std::function<void()> onResultShown;

    // One character a tile, the classic board's eleven and any further one shown: '.' hidden, '_'
    // shown but not guessed, else its caption.
    QString board() const
    {
        QString b;
        for (size_t i = 0; i < tiles.size(); ++i) {
            const Tile &t = tiles[i];
            if (i >= ClassicTiles && !t.visible)
                break;
            b += !t.visible ? QStringLiteral(".") : t.caption == QStringLiteral("   ") ? QStringLiteral("_") : t.caption;
        }
        return b;
    }
    int gallowsShown() const
    {
        int n = 0;
        for (bool v : gallows)
            n += v;
        return n;
    }
    int lettersEnabled() const
    {
        int n = 0;
        for (bool v : letters)
            n += v;
        return n;
    }

    void clearTiles() override { tiles.fill(Tile{}); }
    void layOutTiles(int count) override { tilesLaidOut = count; }
    void showAlphabet(const Alphabet &a) override
    {
        alphabet = a.letters();
        letters.fill(false);
    }
    void setTile(int position, const QString &caption, bool visible) override
    {
        tiles[size_t(position)] = {caption, visible};
        if (visible && caption != QStringLiteral("   "))
            log << QStringLiteral("tile %1 %2").arg(position).arg(caption);
    }
    void setLetterEnabled(int index, bool enabled) override { letters[size_t(index)] = enabled; }
    void setLettersShown(bool shown) override { lettersShown = shown; }
    void setGallowsPartVisible(int order, bool visible) override { gallows[size_t(order)] = visible; }
    void setHintButtonVisible(bool visible) override { hintVisible = visible; }
    void setRestartGameEnabled(bool enabled) override { restartEnabled = enabled; }
    void say(const QString &text) override { spoken << text; }
    void setCountdown(int secondsLeft) override
    {
        countdown = secondsLeft;
        countdownShown << secondsLeft;
    }
    void showMatch(const Match &m) override
    {
        match.clear();
        if (!m.hasTeams())
            return;
        match = QStringLiteral("turn %1:").arg(m.turn());
        for (int i = 0; i < m.teams().size(); ++i)
            match += QStringLiteral(" %1").arg(m.score(i));
    }
    void fillResult(bool won, const QString &word, const QString &definition) override
    {
        results.push_back({won, word, definition, clock(), -1});
    }
    void showResult(bool won) override
    {
        if (results.empty() || results.back().shownAt >= 0 || results.back().won != won)
            results.push_back({won, QStringLiteral("(not filled)"), QString(), -1, -1});
        results.back().shownAt = clock();
        if (onResultShown)
            onResultShown();
    }
};
