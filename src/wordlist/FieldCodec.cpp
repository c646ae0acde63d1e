#include "wordlist/FieldCodec.h"

#include "base/Windows1252.h"

#include <QTextBoundaryFinder>
#include <cstring>

namespace FieldCodec {

namespace {
// The end of the field's text: a Unicode word field is mostly padding, skipped eight bytes at a time.
int paddedEnd(const char *field, int begin, int end)
{
    constexpr quint64 Spaces = 0x2020202020202020;
    quint64 chunk;
    while (end - begin >= 8 && (memcpy(&chunk, field + end - 8, 8), chunk == Spaces))
        end -= 8;
    while (end > begin && field[end - 1] == ' ')
        --end;
    return end;
}
} // namespace

QString displayText(ListFormat::Kind kind, const char *field, int width)
{
    // A space is one byte in both encodings: trimming first decodes only the text.
    int begin = 0;
    while (begin < width && field[begin] == ' ')
        ++begin;
    const int end = paddedEnd(field, begin, width);
    return kind == ListFormat::Kind::Unicode ? QString::fromUtf8(field + begin, end - begin)
                                             : Windows1252::decode(field + begin, end - begin);
}

QString storedText(ListFormat::Kind kind, const char *field, int width)
{
    const int end = paddedEnd(field, 0, width);
    return kind == ListFormat::Kind::Unicode ? QString::fromUtf8(field, end) : Windows1252::decode(field, end);
}

namespace {
// Below U+0300 every code unit but CR is a character of its own, and already in NFC: only other text
// needs the boundary finder and the normalisation.
bool isPlain(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x300 || c == QLatin1Char('\r'))
            return false;
    return true;
}
} // namespace

int characterCount(QStringView text)
{
    if (isPlain(text))
        return int(text.size());
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    int count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

Fit fitOf(ListFormat::Kind kind, QStringView text, int limit, int width)
{
    if (kind == ListFormat::Kind::Classic) {
        if (Windows1252::firstUnencodable(text) >= 0)
            return Fit::Unencodable;
        return text.size() > limit ? Fit::TooLong : Fit::Fits;
    }
    return encodeUnicode(text, limit, width, nullptr);
}

Fit encodeUnicode(QStringView text, int limit, int width, QByteArray *out)
{
    const bool plain = isPlain(text);
    if (!plain && !text.isValidUtf16())
        return Fit::Unencodable;
    if ((plain ? int(text.size()) : characterCount(text)) > limit)
        return Fit::TooLong;
    QByteArray bytes = plain ? text.toUtf8() : text.toString().normalized(QString::NormalizationForm_C).toUtf8();
    if (bytes.size() > width)
        return Fit::TooLong;
    if (out) {
        bytes.append(width - bytes.size(), ' ');
        *out = std::move(bytes);
    }
    return Fit::Fits;
}

bool encode(ListFormat::Kind kind, QStringView text, int width, QByteArray *out)
{
    QByteArray bytes(width, ' ');
    if (kind == ListFormat::Kind::Classic) {
        if (!Windows1252::encodeInto(text.left(width), bytes.data()))
            return false;
    } else if (encodeUnicode(text, int(text.size()), width, &bytes) != Fit::Fits) {
        return false;
    }
    *out = bytes;
    return true;
}

} // namespace FieldCodec
