#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

// A one-shot wait on a clock. It calls back from the event loop when it runs out; stopped or destroyed
// first, it never does.
class ClockTimer
{
public:
    virtual ~ClockTimer() = default;
    virtual void start(int ms) = 0; // again while running: from now
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// A monotonic millisecond clock, and the timers that run on it.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual qint64 milliseconds() = 0;
    virtual std::unique_ptr<ClockTimer> newTimer(std::function<void()> due) = 0;
};

// The clock of the machine: steady, never set back; its timers are the event loop's.
class SteadyClock : public Clock
{
public:
    qint64 milliseconds() override;
    std::unique_ptr<ClockTimer> newTimer(std::function<void()> due) override;
};
