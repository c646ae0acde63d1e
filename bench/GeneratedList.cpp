/*
 * Generates a repeatable list of made-up words and definitions, keeps it in memory as record bytes
 * and writes it to disk. One seeded generator feeds the words, the sentences and the later choice
 * of queries, so adding, removing or moving a draw changes all that follows it. The constructor
 * fills the bytes first, writes them with restore(), then draws search words from the live
 * records. Benchmarks share the single instance and call restore() to undo what a save did to the
 * file.
 */
#include "GeneratedList.h"

#include "wordlist/WordEntry.h"

#include <QFile>
#include <QSet>
#include <random>

namespace {
const char *const Onsets[] = {"b", "br", "c", "ch", "cl", "d", "dr", "f", "fl", "g", "gr", "h", "j", "k",
                              "l", "m", "n", "p", "pl", "qu", "r", "s", "sh", "sl", "st", "t", "th", "tr",
                              "v", "w", "y", "z"};
const char *const Vowels[] = {"a", "e", "i", "o", "u", "ai", "ea", "ee", "oo", "ou", "ie"};
const char *const Codas[] = {"", "", "", "n", "r", "s", "t", "l", "m", "ck", "nd", "st", "ng"};
const char *const Vocabulary[] = {
    "a",      "an",     "the",    "small",   "large",   "animal", "bird",    "tool",   "plant",  "that",
    "lives",  "in",     "on",     "with",    "long",    "short",  "used",    "to",     "make",   "for",
    "people", "water",  "trees",  "kitchen", "house",   "garden", "often",   "found",  "near",   "its",
    "bright", "yellow", "green",  "soft",    "sharp",   "sweet",  "cold",    "warm",   "very",   "which",
    "eats",   "grows",  "moves",  "quickly", "slowly",  "river",  "mountain", "city",  "school", "game"};

template <size_t N>
const char *pick(std::mt19937 &random, const char *const (&items)[N])
{
    return items[std::uniform_int_distribution<size_t>(0, N - 1)(random)];
}

// Each syllable gives at least an onset letter and a vowel, so the word has two letters or more
// and word[0] exists. The final cut keeps it within the record's word field.
QString madeUpWord(std::mt19937 &random)
{
    QString word;
    const int syllables = std::uniform_int_distribution<int>(1, 4)(random);
    for (int i = 0; i < syllables; ++i)
        word += QLatin1String(pick(random, Onsets)) + QLatin1String(pick(random, Vowels));
    word += QLatin1String(pick(random, Codas));
    if (random() % 8 == 0)
        word[0] = word[0].toUpper();
    // With two letters or more the middle index is at least 1, so a capital at index 0 survives;
    // one letter replaces one, leaving the length as it was.
    if (random() % 40 == 0)
        word.replace(word.size() / 2, 1, QChar(0xE9)); // an accented letter now and then
    return word.left(WordEntry::WordWidth);
}

QString sentence(std::mt19937 &random)
{
    const int length = std::uniform_int_distribution<int>(30, WordEntry::DefinitionWidth)(random);
    QString text;
    while (text.size() < length)
        text += QLatin1String(pick(random, Vocabulary)) + QLatin1Char(' ');
    text[0] = text[0].toUpper();
    // Leaves room for the full stop: a length of 30 keeps 29 characters, or 28 if the cut falls
    // just after a word and the space is trimmed.
    text = text.left(length - 1).trimmed();
    return text + QLatin1Char('.');
}
} // namespace

const GeneratedList &GeneratedList::instance()
{
    static const GeneratedList list;
    return list;
}

GeneratedList::GeneratedList()
{
    std::mt19937 random(1252);
    QStringList words;
    m_bytes.reserve(qsizetype(Records) * WordEntry::RecordSize);
    for (int n = 1; n <= Records; ++n) {
        const QString word = madeUpWord(random);
        WordEntry entry;
        entry.setText(word, sentence(random));
        entry.Deleted = n % 10 == 0 ? WordEntry::DeletedMark : 0;
        m_bytes += entry.toRecord();
        // Only live words can become hits; records 10, 20 and so on are in the bytes but must not
        // be found.
        if (entry.isLive())
            words << word;
    }
    restore();

    QSet<QString> known; // folded, as the search compares
    for (const QString &word : words)
        known.insert(word.toLower());
    // Counts queries, not i, so a rejected miss does not leave the list short. i = 0 gives a
    // stored word in capitals, i = 2 one as stored, i = 1 and 3 words that are not in the list.
    for (int i = 0; m_queries.size() < 1000; ++i) {
        if (i % 2 == 0) {
            const QString hit = words.at(int(random() % words.size()));
            m_queries << (i % 4 == 0 ? hit.toUpper() : hit);
        } else if (const QString miss = madeUpWord(random) + QLatin1Char('x'); !known.contains(miss.toLower())) {
            m_queries << miss;
        }
    }
}

void GeneratedList::restore() const
{
    QFile file(path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(m_bytes) != m_bytes.size())
        qFatal("cannot write %s", qPrintable(path()));
}
