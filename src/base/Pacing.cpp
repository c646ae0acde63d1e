#include "base/Pacing.h"

#include "platform/Clock.h"

namespace {
// Short enough that the wait ends within a few milliseconds of its mark, long enough to leave the core idle.
constexpr int PollSleepMs = 2;
}

qint32 Pacing::now() const
{
    return static_cast<qint32>(static_cast<quint32>(m_clock.milliseconds()));
}

void Pacing::MarkTime()
{
    StartTime = now();
}

void Pacing::DelayFromMark(qint16 msec)
{
    waitFromMark(msec, PollSleepMs);
}

void Pacing::SleepFromMark(qint16 msec)
{
    waitFromMark(msec, msec);
}

void Pacing::waitFromMark(qint16 msec, qint32 longestSleep)
{
    // Unsigned difference: a clock that wraps past 2^32 or turns negative still ends the wait.
    for (;;) {
        const auto elapsed = static_cast<qint32>(static_cast<quint32>(now()) - static_cast<quint32>(StartTime));
        if (elapsed >= msec || elapsed < 0)
            return;
        m_clock.sleepMilliseconds(qMin<qint32>(longestSleep, msec - elapsed));
    }
}
