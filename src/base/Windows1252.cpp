/*
 * Converts between bytes and UTF-16 units one for one, so lengths and positions are the same on
 * both sides. Only 0x80 to 0x9F need the table; other bytes equal their character's code. Both
 * directions use that one table, which keeps them exact inverses.
 */
#include "base/Windows1252.h"

namespace {
// 0x80 to 0x9F; 0 marks the five bytes the code page leaves undefined.
constexpr char16_t HighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The characters of 0x80 to 0x9F, and those no byte holds: rare, so kept out of the inlined path.
[[gnu::noinline]] int highByteOf(char16_t u)
{
    for (int i = 0; i < 32; ++i) {
        // An undefined byte matches the control of its own value: U+0081 gives 0x81. U+0080 gives
        // -1, because byte 0x80 is taken by U+20AC.
        if (HighControls[i] == u || (HighControls[i] == 0 && u == 0x80 + i))
            return 0x80 + i;
    }
    return -1;
}

inline int byteOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    return highByteOf(u);
}
} // namespace

namespace Windows1252 {

QString decode(const QByteArray &bytes)
{
    return decode(bytes.constData(), bytes.size());
}

char16_t charOf(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 && HighControls[byte - 0x80] != 0 ? HighControls[byte - 0x80] : byte;
}

QString decode(const char *bytes, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < size; ++i) {
        // Made unsigned first: where char is signed, bytes from 0x80 up would be negative and miss
        // the table.
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80 && b < 0xA0 && HighControls[b - 0x80] != 0)
            *out++ = QChar(HighControls[b - 0x80]);
        else
            *out++ = QChar(b);
    }
    return text;
}

int firstUnencodable(QStringView text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (byteOf(text.at(i)) < 0)
            return i;
    }
    return -1;
}

bool encode(const QString &text, QByteArray *bytes)
{
    // Encoded into a separate array, so a failure halfway leaves the caller's bytes as they were.
    QByteArray result(text.size(), Qt::Uninitialized);
    if (!encodeInto(text, result.data()))
        return false;
    *bytes = result;
    return true;
}

bool encodeInto(QStringView text, char *out)
{
    for (const QChar c : text) {
        const int b = byteOf(c);
        if (b < 0)
            return false;
        *out++ = static_cast<char>(b);
    }
    return true;
}

} // namespace Windows1252
