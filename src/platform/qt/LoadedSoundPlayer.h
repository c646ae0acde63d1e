#pragma once

#include "platform/SoundPlayer.h"

#include <memory>

// The sounds from the sound module, loaded at the first sound: Qt Multimedia comes only with it.
class LoadedSoundPlayer : public SoundPlayer
{
public:
    // Silent, and says why on the log once, when the module cannot be loaded.
    void play(Sound sound) override;

private:
    std::unique_ptr<SoundPlayer> m_loaded;
    bool m_tried = false;
};
