#include "game/BaseLetter.h"

namespace {
// The Windows-1252 letters made of a plain letter and a mark, each above its plain letter.
constexpr char16_t Accented[] = u"ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝŠŽŸ"
                                u"àáâãäåçèéêëìíîïñòóôõöùúûüýšžÿ";
constexpr char16_t Plain[] = u"AAAAAACEEEEIIIINOOOOOUUUUYSZY"
                             u"aaaaaaceeeeiiiinooooouuuuyszy";
static_assert(sizeof(Accented) == sizeof(Plain), "one plain letter for each accented letter");
} // namespace

namespace BaseLetter {

std::optional<QChar> of(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
        return c;
    for (size_t i = 0; Accented[i] != 0; ++i) {
        if (Accented[i] == u)
            return QChar(Plain[i]);
    }
    return std::nullopt;
}

QString folded(const QString &text)
{
    QString plain = text;
    for (QChar &c : plain)
        c = of(c).value_or(c);
    return plain;
}

} // namespace BaseLetter
