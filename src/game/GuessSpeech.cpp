/*
 * Builds the sentences for the screen reader from a board of cells, where an empty cell is a
 * hidden letter and a single space is a gap between words. The sentences that report a guess or
 * the standing of the game join wordSoFar() with the tally from count(), so the board and the
 * count are worded alike in each. Nothing is remembered between calls: the caller passes the whole
 * board and the counts each time.
 */
#include "game/GuessSpeech.h"

#include <QCoreApplication>
#include <QStringList>

#include "base/Translated.h"

namespace {

constexpr int AllowedWrongGuesses = 10;

const QString Gap = QStringLiteral(" ");

QString count(int wrongGuesses)
{
    // Qt fills %n from the number passed, and arg() then fills %1: three wrong guesses give "3 of
    // 10 wrong guesses."
    return QCoreApplication::translate("GuessSpeech", "%n of %1 wrong guesses.", nullptr, wrongGuesses).arg(AllowedWrongGuesses);
}

} // namespace

// Only marked for translation here, as this runs before a translator can be installed; the text is
// translated where it is said.
const QString GuessSpeech::HintAvailable = QT_TRANSLATE_NOOP("GuessSpeech", "Show Hint is available.");
const QString GuessSpeech::NoGame = QT_TRANSLATE_NOOP("GuessSpeech", "No game. The list needs at least two words.");

QString GuessSpeech::wordSoFar(const QStringList &board)
{
    QStringList cells;
    int blanks = 0; // a run of blanks is said as its count: ten "blank"s in a row are not read
    // Ends a run of hidden cells, if one is open, and starts the count again at 0. It has to run
    // before a shown cell is added, or the blanks would be read after it.
    const auto endRun = [&cells, &blanks] {
        if (blanks > 0)
            cells << QCoreApplication::translate("GuessSpeech", "%n blanks", nullptr, blanks);
        blanks = 0;
    };
    for (const QString &cell : board) {
        if (cell.isEmpty()) {
            ++blanks;
            continue;
        }
        endRun();
        cells << (cell == Gap ? QCoreApplication::translate("GuessSpeech", "gap") : cell);
    }
    // A board that ends in hidden cells still has a run open here; without this call "C", "", ""
    // would be read as just "C".
    endRun();
    return cells.join(QStringLiteral(", "));
}

QString GuessSpeech::newGame(const QStringList &board)
{
    // Counts the hidden cells, so gaps and characters shown from the start are not among the
    // letters announced.
    const int letters = int(board.count(QString()));
    int words = 0;
    // A word begins at a cell that is no gap and is either the first or follows a gap. "A", " ",
    // "B" counts at positions 0 and 2 and gives 2; two gaps in a row add no word.
    for (qsizetype i = 0; i < board.size(); ++i)
        words += board.at(i) != Gap && (i == 0 || board.at(i - 1) == Gap) ? 1 : 0;
    QString text = QCoreApplication::translate("GuessSpeech", "New game, %n letters", nullptr, letters);
    if (words > 1)
        text += QCoreApplication::translate("GuessSpeech", " in %n words", nullptr, words);
    return text + QStringLiteral(". ") + wordSoFar(board) + QLatin1Char('.');
}

QString GuessSpeech::rightGuess(const QString &letter, const QStringList &board, int wrongGuesses)
{
    return QCoreApplication::translate("GuessSpeech", "Right, %1. Word so far, %2. ").arg(letter, wordSoFar(board))
           + count(wrongGuesses);
}

QString GuessSpeech::wrongGuess(const QString &letter, const QStringList &board, int wrongGuesses)
{
    // The letter first: it is what changed; the word follows so the player need not ask for it.
    return QCoreApplication::translate("GuessSpeech", "Wrong, %1. Word so far, %2. ").arg(letter, wordSoFar(board))
           + count(wrongGuesses);
}

QString GuessSpeech::alreadyUsed(const QString &letter)
{
    return QCoreApplication::translate("GuessSpeech", "%1 is already used.").arg(letter);
}

QString GuessSpeech::status(const QStringList &board, const QStringList &guessed, const QStringList &wrongLetters, int wrongGuesses)
{
    const QString none = QCoreApplication::translate("GuessSpeech", "none");
    QString text = QCoreApplication::translate("GuessSpeech", "Word so far, %1. ").arg(wordSoFar(board)) + count(wrongGuesses);
    // Left out when no guess was wrong, while the letters used are always named, with "none" for
    // an empty list.
    if (!wrongLetters.isEmpty())
        text += QLatin1Char(' ') + QCoreApplication::translate("GuessSpeech", "Wrong, %1.").arg(wrongLetters.join(QStringLiteral(", ")));
    return text + QLatin1Char(' ')
           + QCoreApplication::translate("GuessSpeech", "Letters used, %1.").arg(guessed.isEmpty() ? none : guessed.join(QStringLiteral(", ")));
}
