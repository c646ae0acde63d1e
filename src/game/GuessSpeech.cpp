#include "game/GuessSpeech.h"

#include <QStringList>

namespace {

constexpr int AllowedWrongGuesses = 10;

bool isLetter(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

QString count(int wrongGuesses)
{
    return QStringLiteral("%1 of %2 wrong guesses.").arg(wrongGuesses).arg(AllowedWrongGuesses);
}

} // namespace

const QString GuessSpeech::HintAvailable = QStringLiteral("Show Hint is available.");

QString GuessSpeech::wordSoFar(const QString &board, const QString &guessed)
{
    QStringList cells;
    for (QChar c : board) {
        if (c == QLatin1Char(' '))
            cells << QStringLiteral("gap");
        else if (isLetter(c) && !guessed.contains(c))
            cells << QStringLiteral("blank");
        else
            cells << QString(c);
    }
    return cells.join(QStringLiteral(", "));
}

QString GuessSpeech::newGame(const QString &board)
{
    int letters = 0;
    for (QChar c : board)
        letters += isLetter(c) ? 1 : 0;
    const int words = int(board.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
    QString text = QStringLiteral("New game: %1 %2").arg(letters).arg(letters == 1 ? "letter" : "letters");
    if (words > 1)
        text += QStringLiteral(" in %1 words").arg(words);
    return text + QStringLiteral(". ") + wordSoFar(board, QString()) + QLatin1Char('.');
}

QString GuessSpeech::rightGuess(const QString &board, const QString &guessed, int wrongGuesses)
{
    return QStringLiteral("Right: ") + wordSoFar(board, guessed) + QStringLiteral(". ") + count(wrongGuesses);
}

QString GuessSpeech::wrongGuess(QChar letter, const QString &board, const QString &guessed, int wrongGuesses)
{
    // The letter first: it is what changed; the word follows so the player need not ask for it.
    return QStringLiteral("Wrong: %1. Word so far: ").arg(letter) + wordSoFar(board, guessed) + QStringLiteral(". ")
           + count(wrongGuesses);
}

QString GuessSpeech::alreadyUsed(QChar letter)
{
    return QStringLiteral("%1 is already used.").arg(letter);
}
