/*
 * Turns stored text settings into typed values and back, with one row of SettingKeys naming the
 * place and default of each. Reading passes through a small parser per type that falls back to a
 * usable value when the text has the wrong form, so a settings file edited by hand cannot stop the
 * load. Writing produces just the forms those parsers accept, so what is written reads back the
 * same.
 */
#include "base/GameSettings.h"

#include "base/SettingsStore.h"

namespace {
QString readText(SettingsStore &store, const SettingKey &key)
{
    return store.read(QLatin1String(key.section), QLatin1String(key.key), QLatin1String(key.defaultText));
}

bool readBoolean(SettingsStore &store, const SettingKey &key)
{
    // The match is exact and case-sensitive: "true" or "1" counts as neither word and gives the
    // row's default.
    const QString text = readText(store, key);
    if (text == QLatin1String("True"))
        return true;
    if (text == QLatin1String("False"))
        return false;
    return QLatin1String(key.defaultText) == QLatin1String("True");
}

qint16 readInt16(SettingsStore &store, const SettingKey &key)
{
    // Only the form the program writes: an optional minus and decimal digits, nothing around them.
    const QString text = readText(store, key);
    const int digitsFrom = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    // At least one digit and at most five, so an empty text or a lone "-" fails here, and toInt()
    // below cannot overflow.
    bool digitsOnly = text.size() > digitsFrom && text.size() <= digitsFrom + 5;
    for (int i = digitsFrom; digitsOnly && i < text.size(); ++i)
        digitsOnly = text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
    const int value = digitsOnly ? text.toInt() : 0;
    // Five digits can still be too large: "40000" passes the digit check, fails this range and
    // gives the default, while "-32768" is kept.
    if (digitsOnly && value >= -32768 && value <= 32767)
        return qint16(value);
    return qint16(QByteArray(key.defaultText).toInt());
}

// In the order of WindowPlacement::Shown: readShown casts an index to the enum and write casts the
// enum to an index, so a new state must be added at the same position in both, and to the loop's
// bound.
const char *const ShownTexts[] = {"Normal", "Maximized", "FullScreen"};

WindowPlacement::Shown readShown(SettingsStore &store)
{
    const QString text = readText(store, SettingKeys::WindowShown);
    for (int i = 0; i < 3; ++i) {
        if (text == QLatin1String(ShownTexts[i]))
            return WindowPlacement::Shown(i);
    }
    return WindowPlacement::Shown::Normal;
}

// A size that no window can have is the designed size.
qint16 readLength(SettingsStore &store, const SettingKey &key)
{
    const qint16 length = readInt16(store, key);
    // Zero stands for the designed size, so a stored "-5" becomes 0 here although readInt16
    // accepts it.
    return length > 0 ? length : 0;
}

QString booleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

void writeText(SettingsStore &store, const SettingKey &key, const QString &value)
{
    store.write(QLatin1String(key.section), QLatin1String(key.key), value);
}
} // namespace

GameSettings GameSettings::read(SettingsStore &store)
{
    GameSettings settings;
    settings.Words = readText(store, SettingKeys::Words);
    settings.ShowHints = readBoolean(store, SettingKeys::ShowHints);
    settings.hintThreshold = readInt16(store, SettingKeys::Guesses);
    settings.Keyboard = readBoolean(store, SettingKeys::Keyboard);
    settings.PlainLetters = readBoolean(store, SettingKeys::PlainLetters);
    settings.ColourLetters = readBoolean(store, SettingKeys::ColourLetters);
    settings.GuessesLeft = readBoolean(store, SettingKeys::GuessesLeft);
    settings.window.width = readLength(store, SettingKeys::WindowWidth);
    settings.window.height = readLength(store, SettingKeys::WindowHeight);
    settings.window.shown = readShown(store);
    return settings;
}

void GameSettings::write(SettingsStore &store) const
{
    writeText(store, SettingKeys::Words, Words);
    writeText(store, SettingKeys::ShowHints, booleanText(ShowHints));
    writeText(store, SettingKeys::Guesses, QString::number(hintThreshold));
    writeText(store, SettingKeys::Keyboard, booleanText(Keyboard));
    writeText(store, SettingKeys::PlainLetters, booleanText(PlainLetters));
    writeText(store, SettingKeys::ColourLetters, booleanText(ColourLetters));
    writeText(store, SettingKeys::GuessesLeft, booleanText(GuessesLeft));
    writeText(store, SettingKeys::WindowWidth, QString::number(window.width));
    writeText(store, SettingKeys::WindowHeight, QString::number(window.height));
    writeText(store, SettingKeys::WindowShown, QLatin1String(ShownTexts[int(window.shown)]));
}
