#pragma once

#include <QChar>
#include <QString>
#include <optional>

// The plain letters that the accented letters of the lists' character set are built on, for the setting
// "Accented letters are guessed with their plain letter".
namespace BaseLetter {

// The plain letter (A to Z or a to z, in the same case) that c is written with: É gives E, ñ gives n,
// a plain letter gives itself. Nothing for every other character: ß, Æ, Ø, Œ, Ð, Þ have no plain letter
// of their own, and digits, spaces and marks are no letters.
std::optional<QChar> of(QChar c);

// text with each accented letter that has a plain letter replaced by it; the length stays.
QString folded(const QString &text);

} // namespace BaseLetter
