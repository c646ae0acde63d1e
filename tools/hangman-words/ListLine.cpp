#include "ListLine.h"

#include "ExportLine.h"
#include "base/Windows1252.h"

#include <charconv>
#include <cstring>

namespace {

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

// As oneLine() would give the field's display text: a line break (CRLF once) and, in a word, a tab
// read as a space. At most three bytes out for each byte in.
char *putField(const Commands::ListRecord &record, int offset, int width, bool tabsToo, char *out)
{
    if (record.kind == ListFormat::Kind::Unicode) {
        // Stored bytes need not be valid UTF-8: decoding them is what replaces what is not.
        const QByteArray text = oneLine(FieldCodec::displayText(record.kind, record.bytes + offset, width), tabsToo).toUtf8();
        std::memcpy(out, text.constData(), size_t(text.size()));
        return out + text.size();
    }
    const char *begin = record.bytes + offset;
    const char *end = begin + width;
    while (begin < end && *begin == ' ')
        ++begin;
    while (end > begin && end[-1] == ' ')
        --end;
    for (const char *p = begin; p < end; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        if (b >= 0x20 && b < 0x80) { // nearly every byte: no break, no tab, one byte of UTF-8
            *out++ = char(b);
            continue;
        }
        if (b == '\r' && p + 1 < end && p[1] == '\n')
            ++p;
        if (b == '\r' || b == '\n' || (tabsToo && b == '\t'))
            *out++ = ' ';
        else if (b < 0x80)
            *out++ = char(b);
        else
            out = putUtf8(Windows1252::charOf(b), out);
    }
    return out;
}

char *put(const char *text, char *out)
{
    const size_t size = std::strlen(text);
    std::memcpy(out, text, size);
    return out + size;
}

} // namespace

void appendListLine(qint64 recordNumber, const Commands::ListRecord &record, QByteArray &out)
{
    const RecordLayout &layout = record.layout();
    const qsizetype at = out.size();
    out.resize(at + 32 + 3 * layout.recordSize());
    char *p = out.data() + at;
    p = std::to_chars(p, p + 20, recordNumber).ptr;
    p = put(record.isLive() ? "\tlive\t" : "\tdeleted\t", p);
    p = putField(record, 0, layout.wordBytes, true, p);
    *p++ = '\t';
    p = putField(record, layout.definitionOffset(), layout.definitionBytes, false, p);
    *p++ = '\n';
    out.resize(p - out.constData());
}
