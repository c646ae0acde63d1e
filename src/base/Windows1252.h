#pragma once

#include <QByteArray>
#include <QString>

// The one codec between list files (single-byte Windows-1252) and Qt strings.
namespace Windows1252 {

// Every byte decodes; the five bytes the code page leaves undefined map to the C1 controls of the
// same value, so any file reads and writes back unchanged.
QString decode(const QByteArray &bytes);
QString decode(const char *bytes, qsizetype size);
// The character one byte stands for.
char16_t charOf(unsigned char byte);

// Index of the first character that has no single byte, or -1 when all of them can be stored.
int firstUnencodable(QStringView text);

// Never stores a character as something else: false and *bytes untouched when one cannot be held.
bool encode(const QString &text, QByteArray *bytes);
// The same into text.size() bytes at out, which may be left part written when it fails.
bool encodeInto(QStringView text, char *out);

} // namespace Windows1252
