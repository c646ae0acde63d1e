#include "wordlist/FieldCodec.h"

#include "base/Windows1252.h"

#include <QTextBoundaryFinder>
#include <cstring>

namespace FieldCodec {

QString displayText(ListFormat::Kind kind, const char *field, int width)
{
    // A space is one byte in both encodings: trimming first decodes only the text.
    int begin = 0;
    int end = width;
    while (begin < end && field[begin] == ' ')
        ++begin;
    while (end > begin && field[end - 1] == ' ')
        --end;
    return kind == ListFormat::Kind::Unicode ? QString::fromUtf8(field + begin, end - begin)
                                             : Windows1252::decode(field + begin, end - begin);
}

QString storedText(ListFormat::Kind kind, const char *field, int width)
{
    int end = width;
    while (end > 0 && field[end - 1] == ' ')
        --end;
    return kind == ListFormat::Kind::Unicode ? QString::fromUtf8(field, end) : Windows1252::decode(field, end);
}

int characterCount(QStringView text)
{
    // Below U+0300 every code unit but CR is a character of its own; only other text needs the finder.
    bool plain = true;
    for (const QChar c : text)
        plain = plain && c.unicode() < 0x300 && c != QLatin1Char('\r');
    if (plain)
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
    if (!text.isValidUtf16())
        return Fit::Unencodable;
    if (characterCount(text) > limit)
        return Fit::TooLong;
    const QString normal = text.toString().normalized(QString::NormalizationForm_C);
    return normal.toUtf8().size() > width ? Fit::TooLong : Fit::Fits;
}

bool encode(ListFormat::Kind kind, QStringView text, int width, QByteArray *out)
{
    QByteArray bytes(width, ' ');
    if (kind == ListFormat::Kind::Classic) {
        if (!Windows1252::encodeInto(text.left(width), bytes.data()))
            return false;
    } else {
        const QByteArray utf8 = text.toString().normalized(QString::NormalizationForm_C).toUtf8();
        if (utf8.size() > width || !text.isValidUtf16())
            return false;
        memcpy(bytes.data(), utf8.constData(), size_t(utf8.size()));
    }
    *out = bytes;
    return true;
}

} // namespace FieldCodec
