#include "platform/qt/QtSoundPlayer.h"

#include <QSoundEffect>
#include <QUrl>

namespace {
const char *const Files[] = {"qrc:/sounds/right.wav", "qrc:/sounds/wrong.wav", "qrc:/sounds/won.wav", "qrc:/sounds/lost.wav"};
} // namespace

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(Sound sound)
{
    // Made at the first sound, so that a game with sounds off never opens the sound server.
    std::unique_ptr<QSoundEffect> &effect = m_effects[size_t(sound)];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl(QLatin1String(Files[int(sound)])));
    }
    effect->play(); // plays once loaded; a failed load or device stays silent
}
