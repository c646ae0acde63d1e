#include "game/TileRules.h"

#include "game/Alphabet.h"
#include "base/Windows1252.h"

#include <vector>

QChar TileRules::tileLetter(QChar c)
{
    // In every code page; asked of every character of every clue.
    if (c.unicode() < 0x80)
        return c.unicode() >= u'a' && c.unicode() <= u'z' ? QChar(c.unicode() - (u'a' - u'A')) : c;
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
    std::vector<qsizetype> soughtEnds;
    const std::vector<int> soughtKeys = alphabet.keysOf(word, plainLetters, &soughtEnds);
    const qsizetype length = qsizetype(soughtKeys.size());
    if (length == 0)
        return definition;
    std::vector<qsizetype> ends;
    ends.reserve(size_t(definition.size()));
    const std::vector<int> keys = alphabet.keysOf(definition, plainLetters, &ends);
    const auto cellAt = [&](const QString &text, const std::vector<qsizetype> &cellEnds, qsizetype cell) {
        const qsizetype start = cell == 0 ? 0 : cellEnds[size_t(cell - 1)];
        return alphabet.cellsOf(text.mid(start, cellEnds[size_t(cell)] - start)).join(QString());
    };
    // One letter on the board: cells that one key uncovers. A cell's key follows from the cell, so
    // only two cells without a key are compared as written.
    const auto sameLetter = [&](qsizetype cell, qsizetype of) {
        const int key = keys[size_t(cell)];
        if (key != Alphabet::NoKey || soughtKeys[size_t(of)] != Alphabet::NoKey)
            return key == soughtKeys[size_t(of)];
        return cellAt(definition, ends, cell) == cellAt(word, soughtEnds, of);
    };
    const auto startOf = [&](qsizetype cell) { return cell == 0 ? 0 : ends[size_t(cell - 1)]; };
    // A blank for each tile; the search goes on after each blanked place, so it always ends.
    const QString blank(length, QLatin1Char('_'));
    QString blanked;
    qsizetype copied = 0;
    const qsizetype cells = qsizetype(keys.size());
    for (qsizetype at = 0; at + length <= cells;) {
        qsizetype matched = 0;
        while (matched < length && sameLetter(at + matched, matched))
            ++matched;
        if (matched < length) {
            ++at;
            continue;
        }
        blanked.append(QStringView(definition).mid(copied, startOf(at) - copied)).append(blank);
        copied = ends[size_t(at + length - 1)];
        at += length;
    }
    return blanked.append(QStringView(definition).mid(copied));
}
