#include "game/HangmanGame.h"

#include "game/BaseLetter.h"
#include "game/GuessSpeech.h"
#include "game/NumberText.h"
#include "game/ScoreBook.h"
#include "platform/Platform.h"
#include "base/ErrorReporter.h"
#include "wordlist/ListState.h"
#include "base/Nearest.h"
#include "base/Pacing.h"
#include "base/Translated.h"
#include "base/Windows1252.h"
#include "wordlist/WordEntry.h"
#include "wordlist/WordOrder.h"

#include <cmath>
#include <limits>
#include <QCoreApplication>

const QString HangmanGame::NoHintText = QT_TRANSLATE_NOOP("HangmanGame", "No hint in database for this word.");
const QString HangmanGame::TooFewWordsText = QT_TRANSLATE_NOOP("HangmanGame",
    "Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.");
const QString HangmanGame::ThresholdPrompt = QT_TRANSLATE_NOOP("HangmanGame",
    "How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)");

namespace {
// Error-report labels, verbatim on purpose (see ErrorReporter).
const QString LoadWordLabel = QStringLiteral("Hangman - LoadNextGameWord");
const QString UnguessedTile = QStringLiteral("   ");
const QString SecretWordTitle = QT_TRANSLATE_NOOP("HangmanGame", "Enter a Secret Word");
} // namespace

QChar HangmanGame::tileLetter(QChar c)
{
    // Upper case within the lists' character set: the micro sign, whose capital is Greek, stays as it is.
    const QChar upper = c.toUpper();
    return Windows1252::firstUnencodable(QString(upper)) < 0 ? upper : c;
}

HangmanGame::HangmanGame(ListState &lists, Platform &platform, ErrorReporter &errors, Pacing &pacing,
                         GameView &view)
    : m_lists(lists), m_platform(platform), m_errors(errors), m_pacing(pacing), m_view(view)
{
}

void HangmanGame::ResetBoard()
{
    ++m_gameSerial;
    m_inProgress = false;
    hideGallows();
    LettersFound = 0;
    for (int i = 0; i < LetterCount; ++i)
        setLetterEnabled(i, false);
    clearTiles();
    UsedWordCount = 0;
    WrongGuesses = 0;
}

void HangmanGame::StartNewGame()
{
    if (m_lists.recordCount() < 2) {
        m_platform.messages.showMessage(translated("HangmanGame", TooFewWordsText), ProgramTitle);
        CurrentWord.clear();
        ResetBoard();
        return;
    }
    const quint64 serial = ++m_gameSerial;
    m_secret = false;
    clearBoardForGame();

    if (!LoadNextGameWord()) {
        // A list that cannot be read leaves no game to play; "Restart Game" tries again.
        if (serial == m_gameSerial)
            ResetBoard();
        return;
    }
    showWordTiles();
}

void HangmanGame::askSecretWord()
{
    const InputBoxService::WordAnswer answer =
        m_platform.input.askWordAndDefinition(translated("HangmanGame", SecretWordTitle), WordEntry::WordWidth, WordEntry::DefinitionWidth);
    if (!answer.cancelled)
        playSecretWord(SecretWord{answer.word, answer.definition});
}

bool HangmanGame::playSecretWord(const SecretWord &secret)
{
    if (!secret.playable())
        return false;
    ++m_gameSerial;
    m_secret = true;
    clearBoardForGame();
    CurrentWord = trimSpaces(secret.word);
    CurrentDefinition = trimSpaces(secret.definition);
    showWordTiles();
    return true;
}

void HangmanGame::clearBoardForGame()
{
    m_inProgress = false;
    hideGallows();
    if (hintThreshold < 10)
        setHintVisible(false);
    LettersFound = 0;
    for (int i = 0; i < LetterCount; ++i)
        setLetterEnabled(i, true);
    m_view.setLettersShown(true);
    clearTiles();
}

void HangmanGame::showWordTiles()
{
    m_gamePlainLetters = m_plainLetterGuessing;
    WordLength = qint16(qMin(CurrentWord.size(), qsizetype(TileCount)));
    for (int i = 0; i < WordLength; ++i) {
        const QChar cell = tileLetter(CurrentWord.at(i));
        WordLetters[size_t(i)] = cell;
        if (!isGuessed(cell)) {
            ++LettersFound;
            m_view.setTile(i, QString(cell), cell != QLatin1Char(' '));
        } else {
            m_view.setTile(i, UnguessedTile, true);
        }
    }
    WrongGuesses = 0;
    m_inProgress = true;
    m_view.say(GuessSpeech::newGame(board()));
}

bool HangmanGame::LoadNextGameWord()
{
    const quint64 serial = m_gameSerial;
    bool used = true;
    while (used) {
        m_platform.random.seedFromClock();
        const double r = m_platform.random.nextUniform();
        const qint64 count = m_lists.recordCount();
        const qint64 n = qBound<qint64>(1, qint64(std::floor(double(count) * r)) + 1, count);

        Failure failure;
        WordListFile *list = m_lists.currentList();
        std::optional<WordEntry> entry;
        if (list)
            entry = list->read(n, &failure);
        else
            failure = Failure::notOpen();
        if (!entry) {
            // Retrying would only repeat the same report; the draw ends with no word.
            m_errors.ReportError(LoadWordLabel, failure);
            CurrentWord.clear();
            CurrentDefinition.clear();
            return false;
        }
        CurrentWord = entry->wordText();
        CurrentDefinition = entry->definitionText();
        used = WordAlreadyUsed(CurrentWord);
        m_view.pumpEvents();
        if (serial != m_gameSerial)
            return false;
    }
    return true;
}

bool HangmanGame::WordAlreadyUsed(const QString &word)
{
    ++UsedWordChecks;
    if (UsedWordChecks >= 100) {
        for (int i = 0; i < UsedWordCount; ++i)
            UsedWords[size_t(i)].clear();
        UsedWordCount = 0;
        UsedWordChecks = 0;
    }
    for (int i = 0; i < UsedWordCount; ++i) {
        if (UsedWords[size_t(i)] == word)
            return true;
    }
    // Only games that end lower the count, so restarting again and again on a long list fills the
    // history; starting it afresh keeps the newest word and still avoids it in the next draws.
    if (UsedWordCount >= HistorySize) {
        for (QString &w : UsedWords)
            w.clear();
        UsedWordCount = 0;
    }
    UsedWords[size_t(UsedWordCount)] = word;
    ++UsedWordCount;
    return false;
}

void HangmanGame::startGameOnActivation()
{
    if (!m_lists.currentListPath().isEmpty())
        StartNewGame();
    else
        m_view.setRestartGameEnabled(false);
}

void HangmanGame::guessLetter(int index)
{
    if (index < 0 || index >= LetterCount || !m_inProgress)
        return;
    if (!m_letterEnabled[size_t(index)]) {
        // Only a key reaches here: a used letter's button takes no clicks.
        m_view.say(GuessSpeech::alreadyUsed(QLatin1Char(char('A' + index))));
        return;
    }
    const quint64 serial = m_gameSerial;
    const qint16 threshold = m_hintsEnabled ? hintThreshold : qint16(0);
    setLetterEnabled(index, false);

    const QChar letter(QLatin1Char(char('A' + index)));
    bool found = false;
    for (int p = 0; p < WordLength; ++p) {
        if (guessedWith(WordLetters[size_t(p)]) != letter)
            continue;
        m_view.setTile(p, QString(WordLetters[size_t(p)]), true); // an accented letter as stored
        m_view.pumpEvents();
        if (!isCurrent(serial))
            return;
        found = true;
        ++LettersFound;
        if (LettersFound >= WordLength) {
            m_view.say(GuessSpeech::rightGuess(board(), guessedLetters(), WrongGuesses));
            endGame(true);
            return;
        }
    }

    if (found) {
        m_view.say(GuessSpeech::rightGuess(board(), guessedLetters(), WrongGuesses));
    } else {
        const int k = WrongGuesses;
        if (k < GallowsPartCount - 1) {
            m_view.setGallowsPartVisible(k, true);
            WrongGuesses = qint16(k + 1);
            const bool hintAppeared = threshold == GallowsPartCount - 1 - k && setHintVisible(true);
            QString spoken = GuessSpeech::wrongGuess(letter, board(), guessedLetters(), WrongGuesses);
            if (hintAppeared)
                spoken += QLatin1Char(' ') + translated("GuessSpeech", GuessSpeech::HintAvailable);
            m_view.say(spoken);
        } else {
            m_view.setGallowsPartVisible(GallowsPartCount - 1, true);
            m_view.say(GuessSpeech::wrongGuess(letter, board(), guessedLetters(), GallowsPartCount));
            m_view.pumpEvents();
            if (!isCurrent(serial))
                return;
            endGame(false);
            return;
        }
    }
    m_view.pumpEvents();
}

std::optional<int> HangmanGame::letterIndexOfKey(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
        return int(u - u'A');
    if (u >= u'a' && u <= u'z')
        return int(u - u'a');
    return std::nullopt;
}

void HangmanGame::endGame(bool won)
{
    m_inProgress = false;
    // Kept before the result shows: a program closed meanwhile still counts the game.
    if (m_scores) {
        if (m_secret)
            m_scores->recordOffList(m_lists.currentListPath(), won);
        else
            m_scores->record(m_lists.currentListPath(), won, CurrentWord);
    }
    m_pacing.MarkTime();
    m_view.fillResult(won, CurrentWord, CurrentDefinition);
    m_pacing.DelayFromMark(ResultDelayMs);
    m_view.showResultModal(won);
    // The history's limit follows the draws; a secret word was not drawn.
    const qint16 count = m_lists.recordCount();
    if (!m_secret && ((count > 50 && UsedWordCount >= 50) || (count <= 50 && UsedWordCount >= count)))
        UsedWordCount = 0;
    m_view.pumpEvents();
}

void HangmanGame::hideGallows()
{
    for (int order = 0; order < GallowsPartCount; ++order)
        m_view.setGallowsPartVisible(order, false);
}

void HangmanGame::clearTiles()
{
    for (int i = 0; i < TileCount; ++i)
        m_view.setTile(i, UnguessedTile, false);
}

void HangmanGame::setLetterEnabled(int index, bool enabled)
{
    m_letterEnabled[size_t(index)] = enabled;
    m_view.setLetterEnabled(index, enabled);
}

bool HangmanGame::setHintVisible(bool visible)
{
    const bool appeared = visible && !m_hintVisible;
    m_hintVisible = visible;
    m_view.setHintButtonVisible(visible);
    return appeared;
}

// The board as the speech reads it: a cell still hidden stands as the letter that uncovers it, so an
// accented letter is not given away before its plain letter is guessed.
QString HangmanGame::board() const
{
    QString cells;
    for (int i = 0; i < WordLength; ++i) {
        const QChar cell = WordLetters[size_t(i)];
        const QChar key = guessedWith(cell);
        const bool hidden = isGuessed(cell) && m_letterEnabled[size_t(key.unicode() - 'A')];
        cells += hidden ? key : cell;
    }
    return cells;
}

QString HangmanGame::guessedLetters() const
{
    QString used;
    for (int i = 0; i < LetterCount; ++i) {
        if (!m_letterEnabled[size_t(i)])
            used += QLatin1Char(char('A' + i));
    }
    return used;
}

bool HangmanGame::isGuessed(QChar cell) const
{
    return isToGuess(guessedWith(cell));
}

// The alphabet button that uncovers a tile's letter; the letter itself when it is no plain letter.
QChar HangmanGame::guessedWith(QChar cell) const
{
    if (!m_gamePlainLetters)
        return cell;
    return BaseLetter::of(cell).value_or(cell);
}

void HangmanGame::applyThreshold(qint16 threshold)
{
    hintThreshold = threshold;
    if (hintThreshold >= 10) {
        hintThreshold = 10;
        if (setHintVisible(true) && m_inProgress)
            m_view.say(translated("GuessSpeech", GuessSpeech::HintAvailable));
    }
    if (hintThreshold <= 0) {
        hintThreshold = 0;
        setHintVisible(false);
    }
}

void HangmanGame::setHintsEnabled(bool enabled)
{
    m_hintsEnabled = enabled;
}

void HangmanGame::toggleHintsEnabled()
{
    m_hintsEnabled = !m_hintsEnabled;
    if (m_hintsEnabled && hintThreshold >= 10) {
        hintThreshold = 10;
        if (setHintVisible(true) && m_inProgress)
            m_view.say(translated("GuessSpeech", GuessSpeech::HintAvailable));
    } else if (!m_hintsEnabled && hintThreshold <= 0) {
        hintThreshold = 0;
        setHintVisible(false);
    }
}

void HangmanGame::askHintThreshold()
{
    enterThreshold(m_platform.input.askText(translated("HangmanGame", ThresholdPrompt), ProgramTitle, QString::number(hintThreshold)));
}

bool HangmanGame::enterThreshold(const QString &answer)
{
    const std::optional<double> value = parseNumberText(answer);
    if (!value)
        return false;
    // Beyond the 16-bit range the clamping below gives the same result as the extreme values.
    const std::optional<qint16> rounded = nearestInt16(*value);
    applyThreshold(rounded ? *rounded
                           : (*value > 0 ? std::numeric_limits<qint16>::max() : std::numeric_limits<qint16>::min()));
    return true;
}

void HangmanGame::showHint()
{
    m_platform.messages.showMessage(hintText(), ProgramTitle);
}

QString HangmanGame::hintText() const
{
    if (CurrentDefinition.isEmpty())
        return translated("HangmanGame", NoHintText);
    return blankWord(CurrentDefinition, CurrentWord, m_gamePlainLetters);
}

QString HangmanGame::blankWord(const QString &definition, const QString &word, bool plainLetters)
{
    QString text = definition;
    if (word.isEmpty())
        return text;
    // Folding keeps every length, so a place found in the folded text is the definition's own.
    const QString searched = plainLetters ? BaseLetter::folded(definition) : definition;
    const QString sought = plainLetters ? BaseLetter::folded(word) : word;
    const QString blank(word.size(), QLatin1Char('_'));
    // The search goes on after each blanked place: searching from the place itself would find a
    // word of "_" characters there again and never end.
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = searched.indexOf(sought, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        text.replace(at, word.size(), blank);
        from = at + word.size();
    }
    return text;
}
