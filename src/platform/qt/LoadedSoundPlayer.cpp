/*
 * Forwards each sound to a player from a separate module, which is loaded when the first sound is
 * asked for.
 */
#include "platform/qt/LoadedSoundPlayer.h"

#include "platform/qt/ProgramFolder.h"

#include <QLibrary>
#include <QtDebug>

namespace {
const char ModuleFile[] = "wendle-hangman-sound.so";
const char EntryName[] = "hangmanSoundPlayer";
using Entry = SoundPlayer *(*)();
} // namespace

void LoadedSoundPlayer::play(Sound sound)
{
    if (!m_tried) {
        // Set before the attempt, so a failed load is neither repeated nor logged again with each
        // later sound.
        m_tried = true;
        // Never unloaded: the player made by it lives until the program ends.
        QLibrary module(programPrivateFile(QLatin1String(ModuleFile)));
        // The player returned belongs to m_loaded, which deletes it.
        if (const auto entry = reinterpret_cast<Entry>(module.resolve(EntryName)))
            m_loaded.reset(entry());
        else
            qWarning().noquote() << "no sounds:" << module.errorString();
    }
    if (m_loaded)
        m_loaded->play(sound);
}
