/*
 * Describes the two kinds of word list, classic and Unicode, and converts a Unicode format to and
 * from the header at the start of its file. header() writes the signature, the sizes and the
 * language tag, and ofHeader() checks the same places before it accepts them. languageTag() brings
 * tags to one spelling, which both directions depend on. A list without the signature counts as
 * classic, which has no header.
 */
#include "wordlist/ListFormat.h"

#include "base/Failure.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <iterator>

namespace {
// Bytes no classic list begins with in practice: a high byte, then line ends and an end-of-file
// mark that no typed word holds, so that a text or a classic list is never taken for a header.
constexpr char Signature[8] = {'\x89', 'W', 'H', 'L', '\r', '\n', '\x1A', '\n'};
constexpr quint16 Version = 1;
// The signature takes bytes 0 to 7 and six two-byte numbers take 8 to 19, so the tag begins at 20.
// With its 36 bytes the reserved part begins at 56.
constexpr int LanguageAt = 20;
constexpr int LanguageBytes = 36;
constexpr int ReservedAt = LanguageAt + LanguageBytes;

quint16 fieldAt(QByteArrayView bytes, int at)
{
    // Read as little-endian on every machine. The caller must have checked that two bytes are
    // there.
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

Failure badHeader(const QString &why)
{
    return {Failure::BadFileFormat, QCoreApplication::translate("ListFormat", "Bad file format (%1)").arg(why)};
}

bool isAlpha(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAlphanumeric(QChar c)
{
    return isAlpha(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}
} // namespace

ListFormat ListFormat::unicode(const QString &language)
{
    ListFormat format;
    format.kind = Kind::Unicode;
    const QString tag = languageTag(language);
    // A tag that languageTag() refuses does not fail the call; the format gets the undetermined
    // language instead.
    format.language = tag.isEmpty() ? UndeterminedLanguage : tag;
    format.wordLimit = UnicodeWordLimit;
    format.definitionLimit = UnicodeDefinitionLimit;
    return format;
}

QString ListFormat::languageTag(const QString &tag)
{
    // A language of 2 to 8 letters, then subtags of 1 to 8 letters or digits. The "@" modifiers of
    // KDE's Serbian collections name a script and a variant, as BCP 47 writes them.
    QStringList subtags = tag.section(QLatin1Char('@'), 0, 0).split(QRegularExpression(QStringLiteral("[-_]")));
    // Qt collection names can carry a modifier: "sr@ijekavianlatin" gives the subtags sr, Latn and
    // ijekavsk, joined as "sr-Latn-ijekavsk". A modifier that matches neither test is dropped.
    const QString modifier = tag.section(QLatin1Char('@'), 1);
    if (modifier.endsWith(QLatin1String("latin")))
        subtags.insert(1, QStringLiteral("Latn"));
    if (modifier.startsWith(QLatin1String("ijekavian")))
        subtags << QStringLiteral("ijekavsk");
    // At most 35 characters pass, which leaves room for a closing zero in the 36-byte field.
    // Replacing a modifier does not lengthen the tag.
    if (tag.size() >= LanguageBytes || subtags.isEmpty())
        return QString();
    for (int i = 0; i < subtags.size(); ++i) {
        QString &subtag = subtags[i];
        const bool fits = subtag.size() >= (i == 0 ? 2 : 1) && subtag.size() <= 8
                          && std::all_of(subtag.begin(), subtag.end(), i == 0 ? isAlpha : isAlphanumeric);
        if (!fits)
            return QString();
        // The case BCP 47 writes: language lower, script title, region upper.
        if (i == 0 || (subtag.size() != 4 && subtag.size() != 2))
            subtag = subtag.toLower();
        else if (subtag.size() == 4)
            subtag = subtag.left(1).toUpper() + subtag.mid(1).toLower();
        else
            subtag = subtag.toUpper();
    }
    // "PT_br" comes out as "pt-BR". A tag already in this form comes back unchanged, which
    // ofHeader() uses as its test.
    return subtags.join(QLatin1Char('-'));
}

QByteArray ListFormat::header() const
{
    if (!isUnicode())
        return QByteArray();
    const RecordLayout &l = layout();
    // Zero-filled, so the reserved bytes and the rest of the tag field are already as ofHeader()
    // demands.
    QByteArray bytes(l.headerSize, '\0');
    char *out = bytes.data();
    memcpy(out, Signature, sizeof Signature);
    const quint16 fields[] = {Version, quint16(l.headerSize), quint16(wordLimit), quint16(definitionLimit),
                              quint16(l.wordBytes), quint16(l.definitionBytes)};
    // Two bytes each from byte 8: version at 8, header size at 10, the limits at 12 and 14, the
    // field widths at 16 and 18. ofHeader() reads the same offsets, so a change here must be made
    // there too.
    for (size_t i = 0; i < std::size(fields); ++i)
        qToLittleEndian<quint16>(fields[i], out + 8 + 2 * int(i));
    const QByteArray tag = language.toLatin1();
    // Copies 35 bytes at most, so at least one zero ends the tag.
    memcpy(out + LanguageAt, tag.constData(), size_t(qMin<qsizetype>(tag.size(), LanguageBytes - 1)));
    return bytes;
}

bool ListFormat::beginsWithSignature(QByteArrayView bytes)
{
    return bytes.size() >= qsizetype(sizeof Signature) && memcmp(bytes.data(), Signature, sizeof Signature) == 0;
}

// No signature means a classic list and is no error. With the signature, the header must pass each
// check or the result is empty and failure is filled in, so failure must not be null.
std::optional<ListFormat> ListFormat::ofHeader(QByteArrayView start, Failure *failure)
{
    if (!beginsWithSignature(start))
        return classic();
    const RecordLayout &l = UnicodeLayout;
    // Must come before the field reads below, which would otherwise run past the end of a short
    // file.
    if (start.size() < l.headerSize) {
        *failure = badHeader(QCoreApplication::translate("ListFormat", "the list's header is cut short"));
        return std::nullopt;
    }
    if (fieldAt(start, 8) != Version || fieldAt(start, 10) != l.headerSize) {
        *failure = badHeader(QCoreApplication::translate("ListFormat", "the list was made by a later version of this program"));
        return std::nullopt;
    }
    const bool limitsKnown = fieldAt(start, 12) == UnicodeWordLimit && fieldAt(start, 14) == UnicodeDefinitionLimit
                             && fieldAt(start, 16) == l.wordBytes && fieldAt(start, 18) == l.definitionBytes;
    const QByteArrayView field = start.sliced(LanguageAt, LanguageBytes);
    const qsizetype end = field.indexOf('\0');
    // An empty tag gives end 0 and a field without a zero gives -1; both are refused, as is
    // anything but zeros after the tag.
    const bool padded = end > 0 && std::all_of(field.begin() + end, field.end(), [](char c) { return c == '\0'; });
    const QString tag = padded ? QString::fromLatin1(field.first(end)) : QString();
    const bool reservedClear = std::all_of(start.begin() + ReservedAt, start.begin() + l.headerSize,
                                           [](char c) { return c == '\0'; });
    // The tag must already be in the spelling header() writes: "pt-br" is refused, because
    // languageTag() turns it into "pt-BR".
    if (!limitsKnown || !reservedClear || tag.isEmpty() || languageTag(tag) != tag) {
        *failure = badHeader(QCoreApplication::translate("ListFormat", "the list's header is damaged"));
        return std::nullopt;
    }
    return unicode(tag);
}

ListFormat ListFormat::ofList(QByteArrayView list)
{
    Failure ignored;
    // Never fails: a list whose header is refused is treated as classic. The minimum keeps first()
    // within a list shorter than a header.
    return ofHeader(list.first(qMin<qsizetype>(list.size(), UnicodeLayout.headerSize)), &ignored).value_or(classic());
}

QString ListFormat::captionOf(const QString &listName) const
{
    if (!isUnicode() || listName.isEmpty())
        return listName;
    return QCoreApplication::translate("ListFormat", "%1, %2").arg(listName, description());
}

QString ListFormat::description() const
{
    if (!isUnicode())
        return QCoreApplication::translate("ListFormat", "classic list");
    if (language == UndeterminedLanguage)
        return QCoreApplication::translate("ListFormat", "Unicode list");
    const QString name = QLocale(language).nativeLanguageName();
    // QLocale falls back to the C locale for a language it does not know, and then the tag stands
    // alone. A known one shows both, as in "Unicode list: Deutsch (de)".
    return name.isEmpty() || QLocale(language).language() == QLocale::C
               ? QCoreApplication::translate("ListFormat", "Unicode list: %1").arg(language)
               : QCoreApplication::translate("ListFormat", "Unicode list: %1 (%2)").arg(name, language);
}
