#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <vector>

// A clock that moves only when the test says: advance() runs every timer that falls due on the way, in
// the order they fall due, each at its own time. With runTimersAtOnce() the clock jumps to a timer's
// time by itself, from the event loop, as soon as the timer is started: a window test then sees every
// wait end (the scripted time still passes) without scripting it.
class ScriptedClock : public Clock
{
public:
    ScriptedClock();
    ~ScriptedClock() override;

    qint64 now() const { return m_now; }
    void advance(qint64 ms);
    void runTimersAtOnce(bool on) { m_runAtOnce = on; }
    int runningTimers() const;

    qint64 milliseconds() override { return m_now; }
    std::unique_ptr<ClockTimer> newTimer(std::function<void()> due) override;

private:
    class Timer;
    friend class Timer;
    void advanceTo(qint64 time);
    Timer *nextDue(qint64 until) const;

    qint64 m_now = 1000;
    quint64 m_starts = 0; // orders timers that fall due at the same time
    bool m_runAtOnce = false;
    std::vector<Timer *> m_timers;
    QObject m_loop; // what the jumps of runTimersAtOnce run on: gone with the clock
};
