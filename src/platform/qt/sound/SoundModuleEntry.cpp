/*
 * Makes a new sound player on each call, for the caller to own.
 */
#include "platform/qt/sound/QtSoundPlayer.h"
#include "platform/qt/sound/SoundModuleEntry.h"

SoundPlayer *hangmanSoundPlayer()
{
    return new QtSoundPlayer;
}
