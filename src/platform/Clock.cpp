/*
 * Reads a monotonic clock and makes one-shot timers that call back through Qt's event loop, so a
 * wait cannot end while that loop is blocked.
 */
#include "platform/Clock.h"

#include <QTimer>
#include <chrono>

namespace {
class EventLoopTimer : public ClockTimer
{
public:
    explicit EventLoopTimer(std::function<void()> due)
    {
        m_timer.setSingleShot(true);
        // Millisecond-exact: the pause before a result is held to a few milliseconds.
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(due));
    }
    // A negative wait counts as 0 and runs out as soon as the event loop gets to it.
    void start(int ms) override { m_timer.start(qMax(ms, 0)); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};
} // namespace

qint64 SteadyClock::milliseconds()
{
    using namespace std::chrono;
    // The starting point is arbitrary, so only differences between two readings mean anything.
    return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::unique_ptr<ClockTimer> SteadyClock::newTimer(std::function<void()> due)
{
    return std::make_unique<EventLoopTimer>(std::move(due));
}
