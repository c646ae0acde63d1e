// libFuzzer target over the settings file: any bytes as Hangman.ini, read as the game reads it at load;
// what it then writes at exit reads back the same.
#include "FuzzCheck.h"
#include "base/GameSettings.h"
#include "base/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("Hangman.ini"));
    static const QString written = dir.filePath(QStringLiteral("written.ini"));
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                && file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size),
            "the input is written");
    file.close();
    QFile::remove(written);

    GameSettings read;
    {
        IniSettingsStore store(path);
        read = GameSettings::read(store);
    }
    {
        IniSettingsStore store(written);
        read.write(store);
    }
    IniSettingsStore again(written);
    const GameSettings back = GameSettings::read(again);
    require(back.Words == read.Words && back.ShowHints == read.ShowHints && back.hintThreshold == read.hintThreshold
                && back.Keyboard == read.Keyboard && back.PlainLetters == read.PlainLetters,
            "the settings written read back");
    return 0;
}
