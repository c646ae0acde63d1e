#include "game/Alphabet.h"

#include "game/BaseLetter.h"
#include "game/TileRules.h"
#include "base/Windows1252.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <memory>

#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/ulocdata.h>
#include <unicode/uset.h>
#include <unicode/ustring.h>

namespace {

// Past this many letters an exemplar set is a script's characters (kana, ideographs), no alphabet.
constexpr int AlphabetSizeLimit = 80;

const UChar *utf16(const QString &text)
{
    return reinterpret_cast<const UChar *>(text.utf16());
}

QString icuLocale(const QString &language)
{
    char id[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_forLanguageTag(language.toUtf8().constData(), id, sizeof id, nullptr, &status);
    return U_SUCCESS(status) ? QString::fromLatin1(id) : QString();
}

QStringList graphemeClusters(const QString &text)
{
    QStringList clusters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    for (qsizetype to = finder.toNextBoundary(); to > 0; to = finder.toNextBoundary()) {
        clusters << text.mid(from, to - from);
        from = to;
    }
    return clusters;
}

QString upperCase(const QString &text, const QByteArray &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    QString upper(text.size() * 3, Qt::Uninitialized);
    const int32_t length = u_strToUpper(reinterpret_cast<UChar *>(upper.data()), int32_t(upper.size()), utf16(text),
                                        int32_t(text.size()), locale.constData(), &status);
    if (U_FAILURE(status))
        return text;
    upper.truncate(length);
    return upper;
}

// The letter without its marks: É gives E, Ǻ gives A; a letter drawn as one shape (Ł, Ø) stays.
QString withoutMarks(const QString &cell)
{
    QString base;
    for (QChar c : cell.normalized(QString::NormalizationForm_D)) {
        const QChar::Category category = c.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining
            && category != QChar::Mark_Enclosing)
            base += c;
    }
    return base.normalized(QString::NormalizationForm_C);
}

struct CollatorCloser
{
    void operator()(UCollator *collator) const { ucol_close(collator); }
};
using Collator = std::unique_ptr<UCollator, CollatorCloser>;

Collator openCollator(const QString &locale, UCollationStrength strength)
{
    UErrorCode status = U_ZERO_ERROR;
    Collator collator(ucol_open(locale.toLatin1().constData(), &status));
    if (U_FAILURE(status))
        return nullptr;
    ucol_setStrength(collator.get(), strength);
    return collator;
}

// The single letters of a locale's exemplar set; digraphs such as Czech CH are two tiles of a word.
QStringList exemplarLetters(const QString &locale, ULocaleDataExemplarSetType type)
{
    UErrorCode status = U_ZERO_ERROR;
    ULocaleData *data = ulocdata_open(locale.toLatin1().constData(), &status);
    if (U_FAILURE(status))
        return {};
    USet *set = ulocdata_getExemplarSet(data, nullptr, 0, type, &status);
    ulocdata_close(data);
    if (U_FAILURE(status))
        return {};
    QStringList letters;
    const int32_t count = uset_getItemCount(set);
    for (int32_t i = 0; i < count && letters.size() <= AlphabetSizeLimit; ++i) {
        UChar32 start = 0;
        UChar32 end = 0;
        UChar text[16];
        UErrorCode itemStatus = U_ZERO_ERROR;
        const int32_t length = uset_getItem(set, i, &start, &end, text, 16, &itemStatus);
        if (U_FAILURE(itemStatus))
            continue;
        if (length > 0) {
            const QString item = QString::fromUtf16(reinterpret_cast<const char16_t *>(text), length);
            if (graphemeClusters(item).size() == 1)
                letters << item;
            continue;
        }
        for (UChar32 c = start; c <= end && letters.size() <= AlphabetSizeLimit; ++c) {
            // A modifier letter (the Ukrainian apostrophe) is written between letters, not guessed.
            if (QChar::isLetter(char32_t(c)) && QChar::category(char32_t(c)) != QChar::Letter_Modifier)
                letters << QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
        }
    }
    uset_close(set);
    return letters;
}

} // namespace

Alphabet::Alphabet() : m_letters(TileRules::PlainAlphabet.split(QString(), Qt::SkipEmptyParts)) {}

Alphabet::Alphabet(QString language, QStringList letters)
    : m_language(std::move(language)), m_locale(icuLocale(m_language).toLatin1()), m_letters(std::move(letters))
{
}

// The letters of the language's index (the heads a dictionary's sections start with), and the other
// letters of its alphabet that its order sorts as letters of their own: Polish Ą, Russian Ь, German ß.
// A letter it sorts with another one (Czech Á with A) has no key.
Alphabet Alphabet::ofLanguage(const QString &language)
{
    if (language.isEmpty())
        return Alphabet();
    Alphabet alphabet(language, {});
    const QString locale = QString::fromLatin1(alphabet.m_locale);
    for (const QString &letter : exemplarLetters(locale, ULOCDATA_ES_INDEX)) {
        const QString cell = alphabet.cellOf(letter);
        if (!alphabet.m_letters.contains(cell))
            alphabet.m_letters << cell;
    }
    const Collator primary = openCollator(locale, UCOL_PRIMARY);
    const QStringList standard = exemplarLetters(locale, ULOCDATA_ES_STANDARD);
    if (primary && standard.size() <= AlphabetSizeLimit) {
        for (const QString &letter : standard) {
            const QString cell = alphabet.cellOf(letter);
            const auto sameLetter = [&](const QString &key) {
                return ucol_equal(primary.get(), utf16(cell), int32_t(cell.size()), utf16(key), int32_t(key.size()));
            };
            if (std::none_of(alphabet.m_letters.begin(), alphabet.m_letters.end(), sameLetter))
                alphabet.m_letters << cell;
        }
    }
    if (alphabet.m_letters.isEmpty())
        alphabet.m_letters = Alphabet().m_letters;
    if (const Collator order = openCollator(locale, UCOL_DEFAULT_STRENGTH)) {
        std::stable_sort(alphabet.m_letters.begin(), alphabet.m_letters.end(), [&](const QString &a, const QString &b) {
            return ucol_strcoll(order.get(), utf16(a), int32_t(a.size()), utf16(b), int32_t(b.size())) == UCOL_LESS;
        });
    }
    return alphabet;
}

// Upper case as the language writes it (Turkish i is İ), unless that is no single character (ß).
QString Alphabet::cellOf(const QString &cluster) const
{
    const QString composed = cluster.normalized(QString::NormalizationForm_C);
    const QString upper = upperCase(composed, m_locale);
    return graphemeClusters(upper).size() == 1 ? upper : composed;
}

QStringList Alphabet::cellsOf(const QString &word, std::vector<qsizetype> *ends) const
{
    QStringList cells;
    if (isClassic()) {
        // A classic list's characters are one each, as its code page stores them.
        for (qsizetype i = 0; i < word.size(); ++i) {
            cells << QString(TileRules::tileLetter(word.at(i)));
            if (ends)
                ends->push_back(i + 1);
        }
        return cells;
    }
    // Each cluster is composed on its own (cellOf): the marks of a letter are never in another cluster.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    qsizetype from = 0;
    for (qsizetype to = finder.toNextBoundary(); to > 0; to = finder.toNextBoundary()) {
        cells << cellOf(word.mid(from, to - from));
        if (ends)
            ends->push_back(to);
        from = to;
    }
    return cells;
}

namespace {
// A classic cell's key: A to Z in order, so the key is the letter's place, found without a search.
int classicKey(QChar cell, bool plainLetters)
{
    const char16_t c = (plainLetters ? BaseLetter::of(cell).value_or(cell) : cell).unicode();
    return c >= u'A' && c <= u'Z' ? int(c - u'A') : Alphabet::NoKey;
}
} // namespace

int Alphabet::keyOf(const QString &cell, bool plainLetters) const
{
    if (isClassic())
        return cell.size() == 1 ? classicKey(cell.at(0), plainLetters) : NoKey;
    const qsizetype own = m_letters.indexOf(cell);
    if (own >= 0)
        return int(own);
    return int(m_letters.indexOf(withoutMarks(cell)));
}

std::vector<int> Alphabet::keysOf(const QString &text, bool plainLetters, std::vector<qsizetype> *ends) const
{
    std::vector<int> keys;
    if (isClassic()) {
        // No cell is made: a worksheet's clues ask for every character of every definition.
        keys.reserve(size_t(text.size()));
        for (qsizetype i = 0; i < text.size(); ++i) {
            keys.push_back(classicKey(TileRules::tileLetter(text.at(i)), plainLetters));
            if (ends)
                ends->push_back(i + 1);
        }
        return keys;
    }
    for (const QString &cell : cellsOf(text, ends))
        keys.push_back(keyOf(cell, plainLetters));
    return keys;
}

std::optional<int> Alphabet::keyOfTyped(const QString &text, bool plainLetters) const
{
    // A character a classic list cannot store is on none of its tiles (ı is no I there).
    if (isClassic() && Windows1252::firstUnencodable(text) >= 0)
        return std::nullopt;
    const QStringList cells = cellsOf(text);
    if (cells.size() != 1)
        return std::nullopt;
    const int key = keyOf(cells.first(), plainLetters);
    return key == NoKey ? std::nullopt : std::optional<int>(key);
}
