#include "KvtmlFieldText.h"

#include "KvtmlText.h"
#include "base/Windows1252.h"
#include "wordlist/FieldCodec.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

bool isControl(char16_t c)
{
    return c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
}

template<size_t N>
char *putLiteral(const char (&literal)[N], char *out)
{
    std::memcpy(out, literal, N - 1);
    return out + N - 1;
}

char *putUtf8(char16_t c, char *out)
{
    if (c < 0x800) {
        *out++ = char(0xC0 | (c >> 6));
    } else {
        *out++ = char(0xE0 | (c >> 12));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
    }
    *out++ = char(0x80 | (c & 0x3F));
    return out;
}

// What a byte of a field is to the writer; nearly all are copied as they stand.
enum ByteKind : unsigned char { Plain, Space, Markup, LineSpace, Control, High };

constexpr std::array<ByteKind, 256> byteKinds()
{
    std::array<ByteKind, 256> kinds{};
    for (int b = 0; b < 256; ++b)
        kinds[size_t(b)] = b >= 0x80 ? High : b < 0x20 ? Control : Plain;
    kinds[' '] = Space;
    kinds['\t'] = kinds['\n'] = kinds['\r'] = LineSpace;
    kinds['<'] = kinds['>'] = kinds['&'] = kinds['"'] = Markup;
    return kinds;
}
constexpr std::array<ByteKind, 256> ByteKinds = byteKinds();

// The bytes of a field between begin and end, no space at either end, as character data. A byte
// from 0x80 on is written by putHigh(p, end, out), which gives the end of what it wrote and moves p
// past what it took, or gives nullptr when the field is not one it writes; then so does this.
// isFolded and foldsToNothing are told as the bytes go, with no text made: every byte below 0x80 is
// a character.
template<typename PutHigh>
char *putBytes(const unsigned char *begin, const unsigned char *end, char *out, FieldText *found, PutHigh putHigh)
{
    bool folded = true;
    bool blank = true;
    bool lastSpace = false;
    for (const unsigned char *p = begin; p < end;) {
        // Letters and single spaces, nearly every byte, without a branch of their own.
        for (; p < end; ++p) {
            const ByteKind kind = ByteKinds[*p];
            if (kind > Space)
                break;
            const bool space = kind == Space;
            folded &= !(space && lastSpace);
            blank &= space;
            lastSpace = space;
            *out++ = char(*p);
        }
        if (p == end)
            break;
        const unsigned char b = *p;
        const ByteKind kind = ByteKinds[b];
        if (kind == LineSpace || kind == Control) {
            // A line space reads back as a space; a control character is written as one. The first
            // space, a line space or a space after another reads back otherwise.
            if (kind == LineSpace || p == begin || lastSpace)
                folded = false;
            found->control = found->control || kind == Control;
            *out++ = kind == Control ? ' ' : char(b);
            ++p;
            lastSpace = true;
            continue;
        }
        if (kind == Markup) {
            out = b == '<' ? putLiteral("&lt;", out) : b == '>' ? putLiteral("&gt;", out) : b == '&' ? putLiteral("&amp;", out) : putLiteral("&quot;", out);
            ++p;
        } else {
            out = putHigh(p, end, out);
            if (!out)
                return nullptr;
        }
        lastSpace = false;
        blank = false;
    }
    found->folded = folded && !lastSpace;
    found->blank = blank;
    found->empty = begin == end;
    return out;
}

// The bytes of one well-formed UTF-8 sequence of more than one byte at p, or 0.
int sequenceLength(const unsigned char *p, const unsigned char *end)
{
    const auto continues = [](unsigned char b) { return (b & 0xC0) == 0x80; };
    const unsigned char b = p[0];
    if (b >= 0xC2 && b <= 0xDF)
        return end - p >= 2 && continues(p[1]) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        if (end - p < 3 || !continues(p[1]) || !continues(p[2]))
            return 0;
        if ((b == 0xE0 && p[1] < 0xA0) || (b == 0xED && p[1] > 0x9F)) // too long a form; a surrogate
            return 0;
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (end - p < 4 || !continues(p[1]) || !continues(p[2]) || !continues(p[3]))
            return 0;
        if ((b == 0xF0 && p[1] < 0x90) || (b == 0xF4 && p[1] > 0x8F)) // too long a form; past U+10FFFF
            return 0;
        return 4;
    }
    return 0;
}

// The UTF-8 of each byte of Windows-1252 from 0x80 on, two or three bytes, its length in the fourth.
using HighByteTable = std::array<std::array<char, 4>, 128>;

const HighByteTable &highBytes()
{
    static const HighByteTable table = [] {
        HighByteTable made{};
        for (int b = 0x80; b <= 0xFF; ++b) {
            std::array<char, 4> &entry = made[size_t(b - 0x80)];
            entry[3] = char(putUtf8(Windows1252::charOf(uchar(b)), entry.data()) - entry.data());
        }
        return made;
    }();
    return table;
}

char *putWindows1252(const unsigned char *begin, const unsigned char *end, char *out, FieldText *found)
{
    const HighByteTable &high = highBytes();
    return putBytes(begin, end, out, found, [&high](const unsigned char *&p, const unsigned char *, char *at) {
        const std::array<char, 4> &utf8 = high[*p++ - 0x80];
        std::memcpy(at, utf8.data(), 3);
        return at + utf8[3];
    });
}

// Stored UTF-8 copied as it stands; nullptr when it is not text this can copy: bytes decoding
// replaces, a byte order mark decoding drops at the start, or U+FFFE or U+FFFF.
char *putUtf8Bytes(const unsigned char *begin, const unsigned char *end, char *out, FieldText *found)
{
    return putBytes(begin, end, out, found, [begin](const unsigned char *&p, const unsigned char *last, char *at) -> char * {
        const int length = sequenceLength(p, last);
        if (length == 0
            || (length == 3 && p[0] == 0xEF && ((p[1] == 0xBF && p[2] >= 0xBE) || (p == begin && p[1] == 0xBB && p[2] == 0xBF))))
            return nullptr;
        std::memcpy(at, p, size_t(length));
        p += length;
        return at + length;
    });
}

// Where the spaces that end a field begin; most of a field is often spaces.
const unsigned char *trimmedEnd(const unsigned char *begin, const unsigned char *end)
{
    constexpr std::uint64_t Spaces = 0x2020202020202020;
    while (end - begin >= 8) {
        std::uint64_t last;
        std::memcpy(&last, end - 8, 8);
        if (last != Spaces)
            break;
        end -= 8;
    }
    while (end > begin && end[-1] == ' ')
        --end;
    return end;
}

} // namespace

bool putEscaped(QStringView text, char **at)
{
    char *out = *at;
    bool written = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (isControl(c)) {
            written = false;
            break;
        }
        if (c < 0x80) {
            switch (c) {
            case u'<': out = putLiteral("&lt;", out); break;
            case u'>': out = putLiteral("&gt;", out); break;
            case u'&': out = putLiteral("&amp;", out); break;
            case u'"': out = putLiteral("&quot;", out); break;
            default: *out++ = char(c); break;
            }
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t u = QChar::surrogateToUcs4(c, text[++i].unicode());
            *out++ = char(0xF0 | (u >> 18));
            *out++ = char(0x80 | ((u >> 12) & 0x3F));
            *out++ = char(0x80 | ((u >> 6) & 0x3F));
            *out++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isSurrogate(c) || c == 0xFFFE || c == 0xFFFF) {
            written = false;
            break;
        } else {
            out = putUtf8(c, out);
        }
    }
    *at = out;
    return written;
}

char *putFieldText(ListFormat::Kind kind, const char *field, int width, char *out, FieldText *found)
{
    // A space is one byte in both encodings: the text is what lies between the spaces at the ends.
    const auto *begin = reinterpret_cast<const unsigned char *>(field);
    const unsigned char *end = trimmedEnd(begin, begin + width);
    while (begin < end && *begin == ' ')
        ++begin;

    *found = FieldText();
    if (kind == ListFormat::Kind::Classic)
        return putWindows1252(begin, end, out, found);
    if (char *written = putUtf8Bytes(begin, end, out, found))
        return written;

    // Decoded as everywhere else, so that what is replaced or dropped goes the same way.
    *found = FieldText();
    QString text = FieldCodec::displayText(kind, field, width);
    for (QChar &c : text) {
        if (isControl(c.unicode())) {
            c = QLatin1Char(' ');
            found->control = true;
        }
    }
    found->folded = isFolded(text);
    found->blank = foldsToNothing(text);
    found->empty = text.isEmpty();
    putEscaped(text, &out); // what follows a character XML cannot hold is left out
    return out;
}
