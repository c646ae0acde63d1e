#pragma once

// The game's sounds, played without waiting for them. With no sound device they are not heard and
// nothing else happens.
class SoundPlayer
{
public:
    enum class Sound { RightGuess, WrongGuess, Won, Lost };
    virtual ~SoundPlayer() = default;
    virtual void play(Sound sound) = 0;
};
