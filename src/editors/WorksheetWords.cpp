/*
 * Makes a worksheet's content from a list and a request: it reads the live words, picks some of
 * them, shuffles them for a puzzle and explains in words when there is nothing to print. The
 * picking and the shuffling draw from one random source that make() seeds with the request's
 * number, so the same list, request and number give the same sheet again. That holds only while
 * the draws keep their count and order. Picking marks positions in the sorted list, so chosen
 * words come out in list order however they were asked for.
 */
#include "editors/WorksheetWords.h"

#include "platform/RandomSource.h"
#include "wordlist/ListFormat.h"
#include "wordlist/WordOrder.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

namespace {
// 0 to below n, each as likely.
size_t below(size_t n, RandomSource &random)
{
    // n must be at least 1. The min keeps the index in range should the product come out as n
    // itself. For n = 5, a draw of 0.5 gives 2.
    return std::min(n - 1, size_t(random.nextUniform() * double(n)));
}

// Spaces around a word and its case do not count, so a typed " Cat" finds CAT.
bool sameWord(const QString &a, const QString &b)
{
    return trimSpaces(a).compare(trimSpaces(b), Qt::CaseInsensitive) == 0;
}

// The first word of live that is name and not taken yet; -1 when none is.
int findUntaken(const std::vector<WorksheetWord> &live, const QString &name, const std::vector<bool> &taken)
{
    for (size_t i = 0; i < live.size(); ++i)
        if (!taken[i] && sameWord(live[i].word, name))
            return int(i);
    return -1;
}

std::vector<WorksheetWord> takenOnes(const std::vector<WorksheetWord> &live, const std::vector<bool> &taken)
{
    std::vector<WorksheetWord> words;
    for (size_t i = 0; i < live.size(); ++i)
        if (taken[i])
            words.push_back(live[i]);
    return words;
}
} // namespace

namespace WorksheetWords {

void shuffle(std::vector<WorksheetWord> &words, RandomSource &random)
{
    // Each place from the last down swaps with one at or before it, itself included, which makes
    // every order equally likely. It uses one draw fewer than there are words.
    for (size_t i = words.size(); i > 1; --i)
        std::swap(words[i - 1], words[below(i, random)]);
}

// Only the Named case writes to unknown, and only the Random case draws from random.
std::vector<WorksheetWord> choose(const std::vector<WorksheetWord> &live, const WordChoice &choice, RandomSource &random,
                                  QStringList *unknown)
{
    std::vector<bool> taken(live.size(), false);
    switch (choice.from) {
    case WordChoice::From::All:
        return live;
    case WordChoice::From::Selected: {
        const QSet<qint16> records(choice.records.begin(), choice.records.end());
        for (size_t i = 0; i < live.size(); ++i)
            taken[i] = records.contains(live[i].record);
        break;
    }
    case WordChoice::From::Named:
        // A name given twice takes two equal entries if the list has them. With just one, the
        // repeat is ignored rather than reported, since the word is in the list.
        for (const QString &name : choice.names) {
            const int at = findUntaken(live, name, taken);
            if (at >= 0)
                taken[size_t(at)] = true;
            else if (std::none_of(live.begin(), live.end(), [&](const WorksheetWord &w) { return sameWord(w.word, name); }))
                *unknown << trimSpaces(name);
        }
        break;
    case WordChoice::From::Random: {
        // The first count places of a shuffled row of positions.
        std::vector<size_t> at(live.size());
        for (size_t i = 0; i < at.size(); ++i)
            at[i] = i;
        // A negative count picks nothing, and one beyond the list picks all of it.
        const size_t count = std::min(at.size(), size_t(std::max(0, choice.count)));
        // Only the places needed are shuffled: 2 of 5 words takes two draws, from 5 positions and
        // then from the remaining 4, so no position is picked twice.
        for (size_t i = 0; i < count; ++i)
            std::swap(at[i], at[i + below(at.size() - i, random)]);
        for (size_t i = 0; i < count; ++i)
            taken[at[i]] = true;
        break;
    }
    case WordChoice::From::MostMissed: {
        int left = choice.count;
        for (const QString &name : choice.missed) {
            if (left <= 0)
                break;
            // Names are tried in the order given. One that is no longer in the list is passed over
            // without using up the count.
            const int at = findUntaken(live, name, taken);
            if (at >= 0) {
                taken[size_t(at)] = true;
                --left;
            }
        }
        break;
    }
    }
    return takenOnes(live, taken);
}

// Whenever the outcome has a problem text, its sheet has no words; kind, title and language are
// filled in regardless.
WorksheetOutcome make(const QByteArray &list, const WorksheetRequest &request, RandomSource &random)
{
    WorksheetOutcome outcome;
    Worksheet &sheet = outcome.sheet;
    sheet.kind = request.kind;
    sheet.title = request.title;
    sheet.language = ListFormat::ofList(list).language;
    const std::vector<WorksheetWord> live = Worksheet::liveWordsInOrder(list, orderLanguageOfList(list));
    if (live.empty()) {
        outcome.problem = QCoreApplication::translate("WorksheetWords", "The list has no words to put on a worksheet.");
        return outcome;
    }
    // Must come before choose() and shuffle(), which both go on from this seed.
    random.seed(request.number);
    QStringList unknown;
    sheet.words = choose(live, request.choice, random, &unknown);
    // One unknown name refuses the whole sheet, even if the other names were found.
    if (!unknown.isEmpty()) {
        sheet.words.clear();
        outcome.problem = QCoreApplication::translate("WorksheetWords", "Not in the list: %1.").arg(unknown.join(QStringLiteral(", ")));
        return outcome;
    }
    if (sheet.words.empty()) {
        switch (request.choice.from) {
        case WordChoice::From::Selected:
            outcome.problem = QCoreApplication::translate("WorksheetWords", "No words are selected in the editor.");
            break;
        case WordChoice::From::MostMissed:
            outcome.problem = QCoreApplication::translate("WorksheetWords", "The class has missed no word of this list yet.");
            break;
        default:
            outcome.problem = QCoreApplication::translate("WorksheetWords", "No words were chosen for the worksheet.");
            break;
        }
        return outcome;
    }
    // A random choice that took in the whole list comes back in list order, so chance decided
    // nothing and a vocabulary sheet then carries no number.
    const bool drawn = request.choice.from == WordChoice::From::Random && sheet.words.size() < live.size();
    if (sheet.kind == Worksheet::Kind::Puzzle)
        shuffle(sheet.words, random);
    if (drawn || sheet.kind == Worksheet::Kind::Puzzle)
        sheet.number = request.number;
    return outcome;
}

// Empty parts are dropped and repeats kept: "cat, ,dog," gives cat and dog.
QStringList namesOf(const QString &commaSeparated)
{
    QStringList names;
    for (const QString &name : commaSeparated.split(QLatin1Char(',')))
        if (!trimSpaces(name).isEmpty())
            names << trimSpaces(name);
    return names;
}

quint32 freshNumber(RandomSource &random)
{
    random.seedFromClock();
    // From 1 up to 999999 for draws below 1: 0.0 gives 1 and 0.5 gives 500000.
    return 1 + quint32(random.nextUniform() * 999999.0);
}

} // namespace WorksheetWords
