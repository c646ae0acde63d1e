#include "game/TileRules.h"

#include "game/BaseLetter.h"
#include "base/Windows1252.h"

#include <QTextBoundaryFinder>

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

QString TileRules::blankWord(const QString &definition, const QString &word, bool plainLetters)
{
    if (word.isEmpty())
        return definition;
    // Folding keeps every length, so a place found in the folded text is the definition's own.
    const QString searched = plainLetters ? BaseLetter::folded(definition) : definition;
    const QString sought = plainLetters ? BaseLetter::folded(word) : word;
    // A blank for each character as a reader sees it: a letter with a combining mark is one.
    int characters = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    while (finder.toNextBoundary() > 0)
        ++characters;
    const QString blank(characters, QLatin1Char('_'));
    // The search goes on after each blanked place: searching from the place itself would find a
    // word of "_" characters there again and never end.
    QString blanked;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = searched.indexOf(sought, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        blanked += definition.mid(from, at - from) + blank;
        from = at + word.size();
    }
    return blanked + definition.mid(from);
}
