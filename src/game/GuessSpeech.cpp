#include "game/GuessSpeech.h"

#include <QCoreApplication>
#include <QStringList>

#include "base/Translated.h"

namespace {

constexpr int AllowedWrongGuesses = 10;

bool isLetter(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

QString count(int wrongGuesses)
{
    return QCoreApplication::translate("GuessSpeech", "%1 of %2 wrong guesses.").arg(wrongGuesses).arg(AllowedWrongGuesses);
}

} // namespace

const QString GuessSpeech::HintAvailable = QT_TRANSLATE_NOOP("GuessSpeech", "Show Hint is available.");

QString GuessSpeech::wordSoFar(const QString &board, const QString &guessed)
{
    QStringList cells;
    for (QChar c : board) {
        if (c == QLatin1Char(' '))
            cells << QCoreApplication::translate("GuessSpeech", "gap");
        else if (isLetter(c) && !guessed.contains(c))
            cells << QCoreApplication::translate("GuessSpeech", "blank");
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
    QString text = letters == 1 ? QCoreApplication::translate("GuessSpeech", "New game: 1 letter")
                                : QCoreApplication::translate("GuessSpeech", "New game: %1 letters").arg(letters);
    if (words > 1)
        text += QCoreApplication::translate("GuessSpeech", " in %1 words").arg(words);
    return text + QStringLiteral(". ") + wordSoFar(board, QString()) + QLatin1Char('.');
}

QString GuessSpeech::rightGuess(const QString &board, const QString &guessed, int wrongGuesses)
{
    return QCoreApplication::translate("GuessSpeech", "Right: %1. ").arg(wordSoFar(board, guessed)) + count(wrongGuesses);
}

QString GuessSpeech::wrongGuess(QChar letter, const QString &board, const QString &guessed, int wrongGuesses)
{
    // The letter first: it is what changed; the word follows so the player need not ask for it.
    return QCoreApplication::translate("GuessSpeech", "Wrong: %1. Word so far: %2. ").arg(letter).arg(wordSoFar(board, guessed))
           + count(wrongGuesses);
}

QString GuessSpeech::alreadyUsed(QChar letter)
{
    return QCoreApplication::translate("GuessSpeech", "%1 is already used.").arg(letter);
}
