#pragma once

#include <QtGlobal>

class Clock;

// Waits measured from a mark on the millisecond clock. The wait handles no window events.
class Pacing
{
public:
    explicit Pacing(Clock &clock) : m_clock(clock) {}

    void MarkTime();
    void DelayFromMark(qint16 msec);

    qint32 StartTime = 0;

private:
    qint32 now() const;
    Clock &m_clock;
};
