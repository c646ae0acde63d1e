/*
 * Counts a word's time in milliseconds and reports it in whole seconds through two callbacks.
 * start() arms the timer; due() then subtracts the time that passed, reports and arms again until
 * nothing is left. Holds are counted apart from the run, so start() and stop() leave them as they
 * are.
 */
#include "game/WordCountdown.h"

#include "platform/Clock.h"

#include <QCoreApplication>
#include <QStringList>

WordCountdown::WordCountdown(Clock &clock, std::function<void(int)> shown, std::function<void()> ranOut)
    : m_clock(clock),
      m_timer(clock.newTimer([this] { due(); })),
      m_shown(std::move(shown)),
      m_ranOut(std::move(ranOut))
{
}

WordCountdown::~WordCountdown() = default;

void WordCountdown::start(int seconds)
{
    m_timer->stop();
    m_running = seconds > 0;
    m_leftMs = qint64(qMax(seconds, 0)) * 1000;
    if (!m_running)
        return;
    m_shown(seconds);
    // Started under a hold, the count waits for the last release() to arm it.
    if (!held())
        arm();
}

void WordCountdown::stop()
{
    m_timer->stop();
    m_running = false;
}

int WordCountdown::secondsLeft() const
{
    // Rounds up: 4200 ms left reads as 5, and 0 only when no time is left.
    return int((m_leftMs + 999) / 1000);
}

void WordCountdown::hold()
{
    if (m_holds++ == 0 && m_running && m_timer->isActive()) {
        spend();
        m_timer->stop();
    }
}

void WordCountdown::release()
{
    if (m_holds == 0)
        return;
    if (--m_holds == 0 && m_running)
        arm();
}

// The next wait ends where the shown second changes, so that a hold mid-second loses nothing.
void WordCountdown::arm()
{
    m_armedAt = m_clock.milliseconds();
    const qint64 intoSecond = m_leftMs % 1000;
    // With 4200 ms left the wait is 200 ms, ending at 4000, where 5 turns to 4.
    m_timer->start(int(intoSecond == 0 ? 1000 : intoSecond));
}

void WordCountdown::spend()
{
    // Measured on the clock, not taken from the requested wait, so a late timer does not lengthen
    // the limit.
    m_leftMs = qMax<qint64>(0, m_leftMs - (m_clock.milliseconds() - m_armedAt));
    m_armedAt = m_clock.milliseconds();
}

void WordCountdown::due()
{
    spend();
    if (m_leftMs > 0) {
        m_shown(secondsLeft());
        arm();
        return;
    }
    // Cleared before m_ranOut, so that a start() made from there stays in force.
    m_running = false;
    m_shown(0);
    m_ranOut();
}

QString WordCountdown::spokenAt(int secondsLeft)
{
    if (secondsLeft <= 0)
        return QString();
    if (secondsLeft <= 10)
        return QCoreApplication::translate("WordCountdown", "%n seconds left", nullptr, secondsLeft);
    // 90 is silent, 120 is said as 2 minutes.
    if (secondsLeft % 60 != 0)
        return QString();
    const int minutes = secondsLeft / 60;
    return QCoreApplication::translate("WordCountdown", "%n minutes left", nullptr, minutes);
}

QString WordCountdown::clockText(int secondsLeft)
{
    const int s = qMax(secondsLeft, 0);
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString WordCountdown::spokenClock(int secondsLeft)
{
    const int minutes = qMax(secondsLeft, 0) / 60;
    const int seconds = qMax(secondsLeft, 0) % 60;
    QStringList parts;
    if (minutes > 0)
        parts << QCoreApplication::translate("WordCountdown", "%n minutes", nullptr, minutes);
    if (seconds > 0 || minutes == 0)
        parts << QCoreApplication::translate("WordCountdown", "%n seconds", nullptr, seconds);
    return parts.join(QLatin1Char(' '));
}

int WordCountdown::limitFrom(int seconds)
{
    if (seconds <= 0)
        return 0;
    return qBound(MinSeconds, seconds, MaxSeconds);
}
