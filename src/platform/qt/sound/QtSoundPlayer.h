#pragma once

#include "platform/SoundPlayer.h"

#include <array>
#include <memory>

class QSoundEffect;

// The game's four sounds through Qt Multimedia: loaded once, each played on the desktop's sound
// server without blocking. A missing server or device leaves them silent.
class QtSoundPlayer : public SoundPlayer
{
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void play(Sound sound) override;

private:
    std::array<std::unique_ptr<QSoundEffect>, 4> m_effects;
};
