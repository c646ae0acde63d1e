#include "wordlist/WordOrder.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

namespace {
bool isPlainLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool plainOrEnd(QStringView text, qsizetype i)
{
    return i >= text.size() || isPlainLetter(text.at(i).unicode());
}

// The order of a and b where letters A to Z alone decide it, as case-folded code points; nullopt where
// another character has a say. The letter after the first difference must be plain too: a combining
// mark there would make another letter of it (Swedish "a" and U+030A is "å", after "z").
std::optional<int> plainLetterOrder(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a.at(i).unicode();
        const char16_t y = b.at(i).unicode();
        if (!isPlainLetter(x) || !isPlainLetter(y))
            return std::nullopt;
        const char16_t foldedX = x | 0x20;
        const char16_t foldedY = y | 0x20;
        if (foldedX != foldedY) {
            if (!plainOrEnd(a, i + 1) || !plainOrEnd(b, i + 1))
                return std::nullopt;
            return foldedX < foldedY ? -1 : 1;
        }
    }
    if (a.size() == b.size())
        return 0;
    if (!plainOrEnd(a, common) || !plainOrEnd(b, common))
        return std::nullopt;
    return a.size() < b.size() ? -1 : 1;
}

// Whether the collator orders words of the letters A to Z alone as their case-folded code points do,
// as most Latin alphabets do. Not so where the language joins letters (Czech "ch" after "h", Danish
// "aa" as "å") or moves one (Lithuanian "y" with "i"): every letter and pair of letters, in code point
// order, must come out in the same order.
bool ordersPlainLettersByCodePoint(const QCollator &collator)
{
    QStringList probes;
    for (char first = 'a'; first <= 'z'; ++first) {
        probes << QString(QLatin1Char(first));
        for (char second = 'a'; second <= 'z'; ++second)
            probes << QString(QLatin1Char(first)) + QLatin1Char(second);
    }
    for (qsizetype i = 1; i < probes.size(); ++i) {
        if (collator.compare(probes[i - 1], probes[i]) >= 0)
            return false;
    }
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        if (collator.compare(QString(QLatin1Char(letter)), QString(QLatin1Char(letter - 'a' + 'A'))) != 0)
            return false;
    }
    return true;
}

// The answer for each collator's locale, found once: lists are loaded again after every save.
bool plainLetterOrderOf(const QCollator &collator)
{
    static std::mutex guard;
    static std::map<QString, bool> known;
    const std::lock_guard<std::mutex> lock(guard);
    const QString name = collator.locale().bcp47Name();
    const auto found = known.find(name);
    if (found != known.end())
        return found->second;
    return known.emplace(name, ordersPlainLettersByCodePoint(collator)).first->second;
}
} // namespace

WordOrder::WordOrder(const QLocale &language)
    : m_language(language), m_collatorLanguage(language.language() == QLocale::C ? QLocale(QLocale::English) : language)
{
    // Plain words then skip the collator: most comparisons of most lists, at a fraction of its cost.
    // English keeps the root order, which has A to Z in turn and joins none of them: known without
    // opening the collator, whose data a game started on a plain English list never needs.
    m_plainLetterOrder = m_collatorLanguage.language() == QLocale::English || plainLetterOrderOf(collator());
}

const QCollator &WordOrder::collator() const
{
    if (!m_collator) {
        m_collator.emplace(m_collatorLanguage);
        m_collator->setCaseSensitivity(Qt::CaseInsensitive);
    }
    return *m_collator;
}

int WordOrder::compareIgnoringCase(QStringView a, QStringView b) const
{
    if (m_plainLetterOrder) {
        if (const std::optional<int> plain = plainLetterOrder(a, b))
            return *plain;
    }
    const int collated = collator().compare(a, b);
    if (collated != 0)
        return collated;
    // Alike to the collator yet other letters (one held a soft hyphen, a joiner): still two words.
    return a.compare(b, Qt::CaseInsensitive);
}

int WordOrder::compare(QStringView a, QStringView b) const
{
    const int caseless = compareIgnoringCase(a, b);
    if (caseless != 0)
        return caseless;
    return a.compare(b, Qt::CaseSensitive);
}

QLocale classicListLanguage()
{
    const QStringList languages = QLocale::system().uiLanguages();
    return languages.isEmpty() ? QLocale(QLocale::English) : QLocale(languages.first());
}

QLocale orderLanguageOf(const ListFormat &format)
{
    if (!format.isUnicode() || format.language.isEmpty() || format.language == QLatin1String("und"))
        return classicListLanguage();
    return QLocale(format.language);
}

QLocale orderLanguageOfList(QByteArrayView list)
{
    return orderLanguageOf(ListFormat::ofList(list));
}

QStringView trimSpaces(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.sliced(begin, end - begin);
}

QString trimSpaces(const QString &text)
{
    const QStringView trimmed = trimSpaces(QStringView(text));
    return trimmed.size() == text.size() ? text : trimmed.toString();
}
