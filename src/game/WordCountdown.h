#pragma once

#include <QString>
#include <functional>
#include <memory>

class Clock;
class ClockTimer;

// The time limit of one word, counted down on the clock service a second at a time. It can be held
// (a window over the board, the pause before a result) and goes on from where it stood.
class WordCountdown
{
public:
    static constexpr int MinSeconds = 30;
    static constexpr int MaxSeconds = 300;

    // shown: the whole seconds left, each time they change; ranOut: once, when none are left.
    WordCountdown(Clock &clock, std::function<void(int)> shown, std::function<void()> ranOut);
    ~WordCountdown();

    void start(int seconds);
    void stop();
    bool running() const { return m_running; }
    int secondsLeft() const;

    // Holds nest: the count goes on when every hold is released.
    void hold();
    void release();
    bool held() const { return m_holds > 0; }

    // What a screen reader hears at a moment worth saying (each whole minute, the last ten seconds);
    // empty at the others.
    static QString spokenAt(int secondsLeft);
    // "1:05": minutes and seconds, as the board shows them.
    static QString clockText(int secondsLeft);
    // "1 minute 5 seconds": the clock as it is heard, where a screen reader would say "colon".
    static QString spokenClock(int secondsLeft);
    // A stored limit as the game takes it: off (0), or within the bounds.
    static int limitFrom(int seconds);

private:
    void arm();
    void spend();
    void due();

    Clock &m_clock;
    std::unique_ptr<ClockTimer> m_timer;
    std::function<void(int)> m_shown;
    std::function<void()> m_ranOut;
    qint64 m_leftMs = 0;
    qint64 m_armedAt = 0;
    bool m_running = false;
    int m_holds = 0;
};
