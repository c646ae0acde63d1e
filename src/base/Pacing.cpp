/*
 * Runs one callback a given time after a mark, using a single timer that is armed only for the
 * part of the wait still left.
 */
#include "base/Pacing.h"

#include "platform/Clock.h"

Pacing::Pacing(Clock &clock)
    : m_clock(clock), m_timer(clock.newTimer([this] {
          // Moved out and cleared before it runs, so that the callback may arm the next wait
          // without having it wiped afterwards.
          const std::function<void()> then = std::move(m_then);
          m_then = nullptr;
          if (then)
              then();
      }))
{
}

Pacing::~Pacing() = default;

qint32 Pacing::now() const
{
    return static_cast<qint32>(static_cast<quint32>(m_clock.milliseconds()));
}

void Pacing::MarkTime()
{
    m_startTime = now();
}

void Pacing::DelayFromMark(qint16 msec, std::function<void()> then)
{
    // Unsigned difference: a clock that wraps past 2^32 or turns negative still ends the wait.
    const auto elapsed = static_cast<qint32>(static_cast<quint32>(now()) - static_cast<quint32>(m_startTime));
    // With 30 ms gone of a 50 ms wait, 20 are left.
    const qint32 left = elapsed < 0 ? 0 : qMax<qint32>(0, msec - elapsed);
    m_then = std::move(then);
    m_timer->start(int(left));
}

void Pacing::cancel()
{
    m_timer->stop();
    m_then = nullptr;
}

bool Pacing::waiting() const
{
    return m_timer->isActive();
}
