#pragma once

#include "platform/SoundPlayer.h"

#include <QtGlobal>

// The one name the sound module gives the game: a sound player it owns from then on.
extern "C" Q_DECL_EXPORT SoundPlayer *hangmanSoundPlayer();
