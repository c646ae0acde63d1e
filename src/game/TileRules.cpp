#include "game/TileRules.h"

#include "game/Alphabet.h"
#include "base/Windows1252.h"

#include <vector>

QChar TileRules::tileLetter(QChar c)
{
    // The micro sign, whose capital is Greek, stays as it is.
    const QChar upper = c.toUpper();
    return Windows1252::firstUnencodable(QString(upper)) < 0 ? upper : c;
}

bool TileRules::isToGuess(QChar tile, const QString &alphabet)
{
    return alphabet.contains(tile);
}

QString TileRules::blankWord(const QString &definition, const QString &word, const Alphabet &alphabet, bool plainLetters)
{
    const QStringList sought = alphabet.cellsOf(word);
    const qsizetype length = sought.size();
    if (length == 0)
        return definition;
    std::vector<qsizetype> ends;
    const QStringList cells = alphabet.cellsOf(definition, &ends);
    const auto keysOf = [&](const QStringList &of) {
        std::vector<int> keys;
        keys.reserve(size_t(of.size()));
        for (const QString &cell : of)
            keys.push_back(alphabet.keyOf(cell, plainLetters));
        return keys;
    };
    const std::vector<int> soughtKeys = keysOf(sought);
    const std::vector<int> keys = keysOf(cells);
    // One letter on the board: the same cell, or cells that one key uncovers.
    const auto sameLetter = [&](qsizetype cell, qsizetype of) {
        return cells.at(cell) == sought.at(of) || (keys[size_t(cell)] != Alphabet::NoKey && keys[size_t(cell)] == soughtKeys[size_t(of)]);
    };
    // A blank for each tile; the search goes on after each blanked place, so it always ends.
    const QString blank(length, QLatin1Char('_'));
    QString blanked;
    qsizetype copied = 0;
    for (qsizetype at = 0; at + length <= cells.size();) {
        qsizetype matched = 0;
        while (matched < length && sameLetter(at + matched, matched))
            ++matched;
        if (matched < length) {
            ++at;
            continue;
        }
        const qsizetype start = at == 0 ? 0 : ends[size_t(at - 1)];
        blanked.append(QStringView(definition).mid(copied, start - copied)).append(blank);
        copied = ends[size_t(at + length - 1)];
        at += length;
    }
    return blanked.append(QStringView(definition).mid(copied));
}
