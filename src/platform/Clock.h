#pragma once

#include <QtGlobal>

// A monotonic millisecond clock, and a way to wait on it without spinning a core.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual qint64 milliseconds() = 0;
    virtual void sleepMilliseconds(int ms) = 0;
};

// The clock of the machine: steady, never set back.
class SteadyClock : public Clock
{
public:
    qint64 milliseconds() override;
    void sleepMilliseconds(int ms) override;
};
