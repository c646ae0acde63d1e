/*
 * Declares the Beeper implementation that belongs to the Qt side.
 */
#pragma once

#include "platform/Beeper.h"

class QtBeeper : public Beeper
{
public:
    void beep() override;
};
