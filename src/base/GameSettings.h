#pragma once

#include <QString>
#include <QtGlobal>

class SettingsStore;

// How the main window was last shown: its size when neither maximized nor full screen (0 for the
// designed size) and whether it was.
struct WindowPlacement
{
    enum class Shown { Normal, Maximized, FullScreen };
    qint16 width = 0;
    qint16 height = 0;
    Shown shown = Shown::Normal;
    bool operator==(const WindowPlacement &o) const { return width == o.width && height == o.height && shown == o.shown; }
};

// The remembered values, read once at load and written once at exit.
struct GameSettings
{
    QString Words;         // the current list's path; empty = none
    bool ShowHints = true;
    qint16 hintThreshold = 1;    // as stored; the game clamps it when it takes effect
    bool Keyboard = true;
    bool PlainLetters = false; // accented letters guessed with their plain letter; off keeps the old game
    // The classroom's board: both off keep the old look.
    bool ColourLetters = false; // used letters marked right or wrong
    bool GuessesLeft = false;   // the count of guesses left on the board
    WindowPlacement window;

    // Read in the fixed order of the table below; a value of the wrong form gives its default.
    static GameSettings read(SettingsStore &store);
    // Writes all of them in the same order; a failed write is passed over.
    void write(SettingsStore &store) const;
};

// One row per setting: where it lives and what it is when absent. Sections and keys are kept verbatim
// on purpose, even where the name misleads ("Guesses" holds the hint threshold): a settings file
// written by an earlier version must still be read.
struct SettingKey
{
    const char *section;
    const char *key;
    const char *defaultText;
};

namespace SettingKeys {
inline constexpr SettingKey Words{"Files", "Words", ""};
inline constexpr SettingKey ShowHints{"Settings", "ShowHints", "True"};
inline constexpr SettingKey Guesses{"Settings", "Guesses", "1"};
inline constexpr SettingKey Keyboard{"Settings", "Keyboard", "True"};
inline constexpr SettingKey PlainLetters{"Settings", "PlainLetters", "False"};
inline constexpr SettingKey ColourLetters{"Settings", "ColourLetters", "False"};
inline constexpr SettingKey GuessesLeft{"Settings", "GuessesLeft", "False"};
inline constexpr SettingKey WindowWidth{"Window", "Width", "0"};
inline constexpr SettingKey WindowHeight{"Window", "Height", "0"};
inline constexpr SettingKey WindowShown{"Window", "Shown", "Normal"}; // or "Maximized", "FullScreen"
} // namespace SettingKeys
