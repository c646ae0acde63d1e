#include "support/ScriptedClock.h"

#include <QTimer>
#include <algorithm>
#include <optional>

class ScriptedClock::Timer : public ClockTimer
{
public:
    Timer(ScriptedClock &clock, std::function<void()> due) : m_clock(&clock), m_due(std::move(due)) {}
    ~Timer() override
    {
        if (!m_clock)
            return;
        auto &timers = m_clock->m_timers;
        timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
    }
    void start(int ms) override
    {
        if (!m_clock)
            return;
        m_dueAt = m_clock->m_now + qMax(ms, 0);
        m_order = ++m_clock->m_starts;
        if (m_clock->m_runAtOnce) {
            ScriptedClock &clock = *m_clock;
            const quint64 order = m_order;
            QTimer::singleShot(0, &clock.m_loop, [&clock, this, order] {
                // Only this start of this timer, if it is still there and running.
                const auto &timers = clock.m_timers;
                if (std::find(timers.begin(), timers.end(), this) != timers.end() && m_dueAt && m_order == order)
                    clock.advanceTo(*m_dueAt);
            });
        }
    }
    void stop() override { m_dueAt.reset(); }
    bool isActive() const override { return m_dueAt.has_value(); }

    ScriptedClock *m_clock; // null once the clock is gone: the timer never runs then
    std::function<void()> m_due;
    std::optional<qint64> m_dueAt;
    quint64 m_order = 0;
};

ScriptedClock::ScriptedClock() = default;

ScriptedClock::~ScriptedClock()
{
    // Timers that outlive the clock must not reach it.
    for (Timer *t : m_timers) {
        t->m_dueAt.reset();
        t->m_clock = nullptr;
    }
}

std::unique_ptr<ClockTimer> ScriptedClock::newTimer(std::function<void()> due)
{
    auto timer = std::make_unique<Timer>(*this, std::move(due));
    m_timers.push_back(timer.get());
    return timer;
}

ScriptedClock::Timer *ScriptedClock::nextDue(qint64 until) const
{
    Timer *next = nullptr;
    for (Timer *t : m_timers) {
        if (!t->m_dueAt || *t->m_dueAt > until)
            continue;
        if (!next || *t->m_dueAt < *next->m_dueAt || (*t->m_dueAt == *next->m_dueAt && t->m_order < next->m_order))
            next = t;
    }
    return next;
}

void ScriptedClock::advance(qint64 ms)
{
    advanceTo(m_now + qMax<qint64>(ms, 0));
}

void ScriptedClock::advanceTo(qint64 time)
{
    // A timer run on the way may start others; those that fall due before time run too.
    while (Timer *t = nextDue(time)) {
        m_now = qMax(m_now, *t->m_dueAt);
        t->m_dueAt.reset();
        const std::function<void()> due = t->m_due; // the call may destroy the timer
        due();
    }
    m_now = qMax(m_now, time);
}

int ScriptedClock::runningTimers() const
{
    return int(std::count_if(m_timers.begin(), m_timers.end(), [](const Timer *t) { return t->isActive(); }));
}
