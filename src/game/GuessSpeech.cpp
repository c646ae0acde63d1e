#include "game/GuessSpeech.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "base/Translated.h"

namespace {

constexpr int AllowedWrongGuesses = 10;

bool isLetter(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

QString count(int wrongGuesses)
{
    return QCoreApplication::translate("GuessSpeech", "%n of %1 wrong guesses.", nullptr, wrongGuesses).arg(AllowedWrongGuesses);
}

} // namespace

const QString GuessSpeech::HintAvailable = QT_TRANSLATE_NOOP("GuessSpeech", "Show Hint is available.");
const QString GuessSpeech::NoGame = QT_TRANSLATE_NOOP("GuessSpeech", "No game: the list needs at least two words.");

QString GuessSpeech::wordSoFar(const QString &board, const QString &guessed)
{
    QStringList cells;
    int blanks = 0; // a run of blanks is said as its count: ten "blank"s in a row are not read
    const auto endRun = [&cells, &blanks] {
        if (blanks > 0)
            cells << QCoreApplication::translate("GuessSpeech", "%n blanks", nullptr, blanks);
        blanks = 0;
    };
    for (QChar c : board) {
        if (isLetter(c) && !guessed.contains(c)) {
            ++blanks;
            continue;
        }
        endRun();
        cells << (c == QLatin1Char(' ') ? QCoreApplication::translate("GuessSpeech", "gap") : QString(c));
    }
    endRun();
    return cells.join(QStringLiteral(", "));
}

QString GuessSpeech::newGame(const QString &board)
{
    int letters = 0;
    for (QChar c : board)
        letters += isLetter(c) ? 1 : 0;
    const int words = int(board.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
    QString text = QCoreApplication::translate("GuessSpeech", "New game: %n letters", nullptr, letters);
    if (words > 1)
        text += QCoreApplication::translate("GuessSpeech", " in %n words", nullptr, words);
    return text + QStringLiteral(". ") + wordSoFar(board, QString()) + QLatin1Char('.');
}

QString GuessSpeech::rightGuess(QChar letter, const QString &board, const QString &guessed, int wrongGuesses)
{
    return QCoreApplication::translate("GuessSpeech", "Right: %1. Word so far: %2. ").arg(letter).arg(wordSoFar(board, guessed))
           + count(wrongGuesses);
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

QString GuessSpeech::status(const QString &board, const QString &guessed, const QString &wrongLetters, int wrongGuesses)
{
    const auto listed = [](const QString &letters) {
        QStringList list;
        for (QChar c : letters)
            list << QString(c);
        std::sort(list.begin(), list.end());
        return list;
    };
    const QStringList wrong = listed(wrongLetters);
    const QStringList used = listed(guessed);
    const QString none = QCoreApplication::translate("GuessSpeech", "none");
    QString text = QCoreApplication::translate("GuessSpeech", "Word so far: %1. ").arg(wordSoFar(board, guessed)) + count(wrongGuesses);
    if (!wrong.isEmpty())
        text += QLatin1Char(' ') + QCoreApplication::translate("GuessSpeech", "Wrong: %1.").arg(wrong.join(QStringLiteral(", ")));
    return text + QLatin1Char(' ')
           + QCoreApplication::translate("GuessSpeech", "Letters used: %1.").arg(used.isEmpty() ? none : used.join(QStringLiteral(", ")));
}
