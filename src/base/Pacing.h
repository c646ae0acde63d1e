#pragma once

#include <QtGlobal>

class Clock;

// Waits measured from a mark on the millisecond clock. The wait handles no window events.
class Pacing
{
public:
    explicit Pacing(Clock &clock) : m_clock(clock) {}

    void MarkTime();
    // Polls the clock until msec have passed since the mark.
    void DelayFromMark(qint16 msec);
    // The same wait in one sleep for the time left (again only if the sleep ended early): for a run of
    // short steps, where polling would wake the core hundreds of times a second.
    void SleepFromMark(qint16 msec);

    qint32 StartTime = 0;

private:
    qint32 now() const;
    void waitFromMark(qint16 msec, qint32 longestSleep);
    Clock &m_clock;
};
