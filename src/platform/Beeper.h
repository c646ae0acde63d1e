/*
 * Declares a single beep, leaving how it sounds to the implementation.
 */
#pragma once

class Beeper
{
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};
