#include "platform/qt/sound/QtSoundPlayer.h"

#include <QSoundEffect>
#include <QUrl>

namespace {
const char *const Files[] = {"qrc:/sounds/right.wav", "qrc:/sounds/wrong.wav", "qrc:/sounds/won.wav", "qrc:/sounds/lost.wav"};
} // namespace

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(Sound sound)
{
    // All four are loaded at the first sound, so that a game with sounds off never opens the sound
    // server and the later sounds come without a load's delay.
    if (!m_effects[0]) {
        for (size_t i = 0; i < m_effects.size(); ++i) {
            m_effects[i] = std::make_unique<QSoundEffect>();
            m_effects[i]->setSource(QUrl(QLatin1String(Files[i])));
        }
    }
    m_effects[size_t(sound)]->play(); // plays once loaded; a failed load or device stays silent
}
