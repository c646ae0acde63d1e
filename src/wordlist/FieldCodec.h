#pragma once

#include "wordlist/ListFormat.h"

#include <QString>
#include <QStringView>

// The one codec of each list format between a record's text fields and Qt strings: Windows-1252 for
// a classic list, UTF-8 in NFC for a Unicode one. Fields are padded with spaces on the right.
namespace FieldCodec {

// The display text of a field: its characters with the spaces at both ends removed.
QString displayText(ListFormat::Kind kind, const char *field, int width);

// The text as it was stored: only the padding on the right removed, spaces typed first kept.
QString storedText(ListFormat::Kind kind, const char *field, int width);

// Characters as a reader sees them (grapheme clusters): "é" is one, written with one code point or two.
int characterCount(QStringView text);

enum class Fit { Fits, Unencodable, TooLong };
// How the text fits a field of the format (limit in characters, width in bytes). A classic field
// is cut to its width on write; a Unicode one refuses what is too long.
Fit fitOf(ListFormat::Kind kind, QStringView text, int limit, int width);

// A Unicode field's bytes (width of them, when out is given) from the text, normalised, counted and
// encoded once: what every writer and every fit check of a Unicode list goes through.
Fit encodeUnicode(QStringView text, int limit, int width, QByteArray *out);

// The field's bytes, exactly width of them; false (out untouched) when the text does not fit. A
// classic field keeps the first width characters of a longer text.
bool encode(ListFormat::Kind kind, QStringView text, int width, QByteArray *out);

} // namespace FieldCodec
