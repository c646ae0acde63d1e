#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

class Clock;
class ClockTimer;

// Waits measured from a mark on the millisecond clock. A wait is a timer: the caller returns at once,
// and what follows the wait runs from the event loop when it is over.
class Pacing
{
public:
    explicit Pacing(Clock &clock);
    ~Pacing();

    void MarkTime();
    // Arms the wait: then runs once msec have passed since the mark, or as soon as the event loop
    // runs when they already have. A wait armed again replaces the one before.
    void DelayFromMark(qint16 msec, std::function<void()> then);
    void cancel(); // what was to follow the wait never runs
    bool waiting() const;
    qint32 startTime() const { return m_startTime; }

private:
    qint32 now() const;

    Clock &m_clock;
    qint32 m_startTime = 0;
    std::function<void()> m_then;
    std::unique_ptr<ClockTimer> m_timer;
};
