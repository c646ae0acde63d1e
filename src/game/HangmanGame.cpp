/*
 * Takes a word from the draw or from a player, lays it out as tiles, judges the guesses and leads
 * the decided game through its pause to the result. Both ways of starting go through
 * clearBoardForGame() and showWordTiles(); a last guess, a revealed word and a run-out countdown
 * all finish in endGame(), and resultClosed() makes the board free for the next game. m_stage
 * decides which commands are taken. The letter switches in m_letterEnabled also serve as the
 * record of what was guessed: the spoken board and the status are worked out from them and from
 * m_cellKeys.
 */
#include "game/HangmanGame.h"

#include "game/GuessSpeech.h"
#include "game/NumberText.h"
#include "game/ScoreBook.h"
#include "base/Nearest.h"
#include "base/Translated.h"
#include "game/TileRules.h"
#include "platform/RandomSource.h"
#include "wordlist/ListState.h"
#include "wordlist/WordEntry.h"
#include "wordlist/WordOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <QCoreApplication>

const QString HangmanGame::NoHintText = QT_TRANSLATE_NOOP("HangmanGame", "No hint in database for this word.");
const QString HangmanGame::TooFewWordsText = QT_TRANSLATE_NOOP("HangmanGame",
    "Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.");
const QString HangmanGame::ThresholdPrompt = QT_TRANSLATE_NOOP("HangmanGame",
    "How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)");
const QString HangmanGame::SecretWordTitle = QT_TRANSLATE_NOOP("HangmanGame", "Enter a Secret Word");
// An error-report label, verbatim on purpose (see ErrorReporter).
const QString HangmanGame::LoadWordLabel = QStringLiteral("Hangman - LoadNextGameWord");

namespace {
// The caption of a tile still to be guessed. Such a tile is visible though blank, while the tile
// of a space in the word is hidden.
const QString UnguessedTile = QStringLiteral("   ");
} // namespace

// m_letterEnabled can take its size from m_alphabet because the class declares the alphabet before
// it. The countdown's callbacks hold this object's address.
HangmanGame::HangmanGame(ListState &lists, RandomSource &random, Clock &clock, GameView &view)
    : m_lists(lists),
      m_random(random),
      m_view(view),
      m_pacing(clock),
      m_letterEnabled(size_t(m_alphabet.size()), false),
      m_countdown(clock, [this](int left) { showCountdown(left); }, [this] { timeRanOut(); })
{
}

void HangmanGame::setListLanguage(const QString &language)
{
    if (language == m_alphabet.language())
        return;
    // The reset has to come before the alphabet is replaced: it switches off the letters of the
    // old alphabet by index, and the view still shows those keys.
    ResetBoard();
    m_alphabet = Alphabet::ofLanguage(language);
    m_letterEnabled.assign(size_t(m_alphabet.size()), false);
    m_view.showAlphabet(m_alphabet);
}

void HangmanGame::ResetBoard()
{
    // Cancelled first, so that the callback endGame() left waiting cannot open a result for a game
    // that is gone.
    m_pacing.cancel();
    m_countdown.stop();
    m_view.setCountdown(-1);
    // The word, its cells and its length stay as they were; it is this stage that keeps guesses,
    // the spoken board and the status from using them.
    m_stage = Stage::NoGame;
    hideGallows();
    LettersFound = 0;
    for (int i = 0; i < m_alphabet.size(); ++i)
        setLetterEnabled(i, false);
    m_view.clearTiles();
    // Forgets the drawn words too, so any of them can come again. The old texts stay in UsedWords,
    // but only entries below the count are looked at.
    UsedWordCount = 0;
    WrongGuesses = 0;
}

// Restarting in the middle of a game drops that game without a result: neither the match nor the
// score book is told. During the pause and while the result is open the command is ignored.
GameAnswer HangmanGame::StartNewGame()
{
    if (m_stage == Stage::Waiting || m_stage == Stage::ShowingResult)
        return GameAnswer::of(GameAnswer::Outcome::Ignored);
    if (m_lists.recordCount() < 2) {
        CurrentWord.clear();
        ResetBoard();
        // Said, so that no sentence of the game before stands as the current one.
        m_view.say(translated("GuessSpeech", GuessSpeech::NoGame));
        GameAnswer answer = GameAnswer::of(GameAnswer::Outcome::NoGame);
        answer.message = translated("HangmanGame", TooFewWordsText);
        return answer;
    }
    m_secret = false;
    clearBoardForGame();
    if (const std::optional<Failure> failure = LoadNextGameWord()) {
        // A list that cannot be read leaves no game to play; "Restart Game" tries again.
        ResetBoard();
        GameAnswer answer = GameAnswer::of(GameAnswer::Outcome::NoGame);
        answer.failure = failure;
        answer.errorLabel = LoadWordLabel;
        return answer;
    }
    showWordTiles();
    return GameAnswer::of(GameAnswer::Outcome::Started);
}

bool HangmanGame::playSecretWord(const SecretWord &secret)
{
    // All conditions are checked before anything changes, so a refusal leaves a game in progress
    // as it was.
    if (!secret.playableIn(m_alphabet.language()) || m_stage == Stage::Waiting || m_stage == Stage::ShowingResult)
        return false;
    m_secret = true;
    clearBoardForGame();
    CurrentWord = trimSpaces(secret.word);
    CurrentDefinition = trimSpaces(secret.definition);
    showWordTiles();
    return true;
}

// Unlike ResetBoard(), this keeps the used-word history, offers every letter and does not cancel a
// pause; its callers have already turned away the stages in which one could be running. The stage
// stays NoGame until showWordTiles() has a word to show.
void HangmanGame::clearBoardForGame()
{
    m_stage = Stage::NoGame;
    hideGallows();
    // With a threshold of 10 hints are there from the first guess, so the button is left alone;
    // for any lower one it goes until enough guesses are wrong.
    if (Guesses < 10)
        setHintVisible(false);
    LettersFound = 0;
    for (int i = 0; i < m_alphabet.size(); ++i)
        setLetterEnabled(i, true);
    m_view.setLettersShown(true);
    m_view.clearTiles();
    m_countdown.stop();
}

void HangmanGame::showWordTiles()
{
    // Fixed for the whole game: the cells' keys, typed letters and the hint text all use this
    // copy, so changing the setting during play cannot make them disagree.
    m_gamePlainLetters = m_plainLetterGuessing;
    // A tile for every character of the word, as far as the board has tiles.
    const QStringList cells = m_alphabet.cellsOf(CurrentWord);
    // A word of 23 cells gets 20 tiles, and uncovering those 20 wins. CurrentWord keeps the whole
    // word for the result.
    WordLength = qint16(qMin(cells.size(), qsizetype(MaxTiles)));
    WordLetters.assign(cells.begin(), cells.begin() + WordLength);
    m_cellKeys.clear();
    for (const QString &cell : WordLetters)
        m_cellKeys.push_back(m_alphabet.keyOf(cell, m_gamePlainLetters));
    m_view.layOutTiles(WordLength);
    for (int i = 0; i < WordLength; ++i) {
        const QString &cell = WordLetters[size_t(i)];
        // A cell without a key cannot be guessed, so it counts as found at once. With four cells,
        // one of them without a key, LettersFound starts at 1 and three more uncovered tiles reach
        // the length and win.
        if (!isTileToGuess(i)) {
            ++LettersFound;
            m_view.setTile(i, cell, cell != QLatin1String(" "));
        } else {
            m_view.setTile(i, UnguessedTile, true);
        }
    }
    WrongGuesses = 0;
    // Set before the countdown starts, because timeRanOut() does nothing in any other stage.
    m_stage = Stage::Playing;
    m_view.showMatch(m_match);
    const QString sentence = GuessSpeech::newGame(board());
    if (m_timeLimit > 0) {
        // The time given is said with the new word: said after it, it would be heard in its place.
        const QString given = WordCountdown::spokenAt(m_timeLimit);
        m_view.say(given.isEmpty() ? sentence : sentence + QLatin1Char(' ') + given + QLatin1Char('.'));
        // While this is set, showCountdown() still passes the seconds to the view but says
        // nothing, since the sentence above has already named the time.
        m_startingCountdown = true;
        m_countdown.start(m_timeLimit);
        m_startingCountdown = false;
    } else {
        m_view.say(sentence);
        m_view.setCountdown(-1);
    }
}

// Draws until WordAlreadyUsed() accepts a word, and enters it in the history by doing so. The list
// needs at least one record for the range of the draw to exist; StartNewGame() has asked for two.
std::optional<Failure> HangmanGame::LoadNextGameWord()
{
    bool used = true;
    while (used) {
        m_random.seedFromClock();
        const double r = m_random.nextUniform();
        const qint64 count = m_lists.recordCount();
        // Records are numbered from 1. With 50 records, 0.5 gives 25 + 1 = 26 and 0.999 gives 49 +
        // 1 = 50; the bound keeps a draw of exactly 1.0 at 50 instead of 51.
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
            CurrentWord.clear();
            CurrentDefinition.clear();
            return failure;
        }
        CurrentWord = entry->wordText();
        CurrentDefinition = entry->definitionText();
        // The loop comes to an end even if each word of the list is used: the hundredth check
        // empties the history and so accepts the word it is asked about.
        used = WordAlreadyUsed(CurrentWord);
    }
    return std::nullopt;
}

// More than a question: a word that is not in the history is added to it. The comparison is exact,
// so a difference in case makes another word.
bool HangmanGame::WordAlreadyUsed(const QString &word)
{
    // Counts on from game to game and goes back to 0 only at the hundredth check; ResetBoard()
    // leaves it alone.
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
    // The index is at most 50 here, as a full history of 51 has just been emptied, so it stays
    // inside the vector.
    UsedWords[size_t(UsedWordCount)] = word;
    ++UsedWordCount;
    return false;
}

// Without a named list no word is drawn and no message is given; restarting is switched off
// instead.
GameAnswer HangmanGame::startGameOnActivation()
{
    if (!m_lists.currentListPath().isEmpty())
        return StartNewGame();
    m_view.setRestartGameEnabled(false);
    return GameAnswer::of(GameAnswer::Outcome::Ignored);
}

GameAnswer HangmanGame::guessLetter(int index)
{
    if (m_stage == Stage::NoGame) {
        // A key into a board with no game would otherwise go unanswered: say why there is none.
        m_view.say(statusSentence());
        return GameAnswer::of(GameAnswer::Outcome::Ignored);
    }
    if (index < 0 || index >= m_alphabet.size() || m_stage != Stage::Playing)
        return GameAnswer::of(GameAnswer::Outcome::Ignored);
    const QString &letter = m_alphabet.letter(index);
    if (!m_letterEnabled[size_t(index)]) {
        // Only a key reaches here: a used letter's button takes no clicks.
        m_view.say(GuessSpeech::alreadyUsed(letter));
        return GameAnswer::of(GameAnswer::Outcome::AlreadyUsed);
    }
    // With hints off the threshold is 0, which cannot match below: the guesses remaining there run
    // from 9 down to 1.
    const qint16 threshold = m_hintsEnabled ? Guesses : qint16(0);
    // Has to come before any sentence is built: board() takes a cell as shown once its letter is
    // switched off, so spoken earlier the guess would still be read as a blank.
    setLetterEnabled(index, false);

    bool found = false;
    // Uncovers each cell that has this key and counts tiles, not letters: T in LETTER adds 2. The
    // game is won at the tile that completes the word, from inside the loop.
    for (int p = 0; p < WordLength; ++p) {
        if (m_cellKeys[size_t(p)] != index)
            continue;
        m_view.setTile(p, WordLetters[size_t(p)], true); // an accented letter as stored
        found = true;
        ++LettersFound;
        if (LettersFound >= WordLength) {
            m_view.say(GuessSpeech::rightGuess(letter, board(), WrongGuesses));
            return endGame(true);
        }
    }

    if (found) {
        m_view.say(GuessSpeech::rightGuess(letter, board(), WrongGuesses));
        return GameAnswer::of(GameAnswer::Outcome::Right);
    }
    // The wrong guesses so far are also the number of the next part to draw. The first nine wrong
    // guesses draw parts 0 to 8 and play goes on; the tenth draws part 9 and loses.
    const int k = WrongGuesses;
    if (k < GallowsPartCount - 1) {
        m_view.setGallowsPartVisible(k, true);
        WrongGuesses = qint16(k + 1);
        // The right side is the number of guesses remaining after this one. With a threshold of 3
        // it matches at k = 6, the seventh wrong guess, which leaves 3. The comparison stands
        // first, so the button is touched only at that guess.
        const bool hintAppeared = threshold == GallowsPartCount - 1 - k && setHintVisible(true);
        QString spoken = GuessSpeech::wrongGuess(letter, board(), WrongGuesses);
        if (hintAppeared)
            spoken += QLatin1Char(' ') + translated("GuessSpeech", GuessSpeech::HintAvailable);
        m_view.say(spoken);
        return GameAnswer::of(GameAnswer::Outcome::Wrong);
    }
    m_view.setGallowsPartVisible(GallowsPartCount - 1, true);
    // This path does not raise WrongGuesses, so the full count of 10 is passed for the sentence.
    m_view.say(GuessSpeech::wrongGuess(letter, board(), GallowsPartCount));
    return endGame(false);
}

std::optional<int> HangmanGame::letterIndexOfKey(const QString &typed) const
{
    // Folded as the tiles of the game in progress are, so that a typed letter finds what its key finds.
    return m_alphabet.keyOfTyped(typed, m_gamePlainLetters);
}

GameAnswer HangmanGame::revealWord()
{
    if (m_stage != Stage::Playing)
        return GameAnswer::of(GameAnswer::Outcome::Ignored);
    // Only the tiles change. The letter switches stay as they are, so the list of guessed letters
    // names just what the player tried.
    for (int p = 0; p < WordLength; ++p) {
        const QString &cell = WordLetters[size_t(p)];
        m_view.setTile(p, cell, cell != QLatin1String(" "));
    }
    return endGame(false);
}

void HangmanGame::setTeams(const QStringList &names)
{
    m_match.setTeams(names);
    m_view.showMatch(m_match);
}

void HangmanGame::newMatch()
{
    m_match.newMatch();
    m_view.showMatch(m_match);
}

void HangmanGame::setTimeLimit(int seconds)
{
    m_timeLimit = WordCountdown::limitFrom(seconds);
}

void HangmanGame::showCountdown(int secondsLeft)
{
    m_view.setCountdown(secondsLeft);
    const QString spoken = WordCountdown::spokenAt(secondsLeft);
    // Most seconds are only shown: a sentence is said just where WordCountdown has a text for the
    // second.
    if (!spoken.isEmpty() && !m_startingCountdown)
        m_view.say(spoken);
}

// As the tenth wrong guess: the whole drawing, then the lost word's result.
void HangmanGame::timeRanOut()
{
    if (m_stage != Stage::Playing)
        return;
    // Parts below WrongGuesses are already drawn: after four wrong guesses parts 0 to 3 stand and
    // 4 to 9 are added.
    for (int order = WrongGuesses; order < GallowsPartCount; ++order)
        m_view.setGallowsPartVisible(order, true);
    m_view.say(QCoreApplication::translate("HangmanGame", "Time is up."));
    endGame(false);
}

// The one way a game is decided. The stage changes first, so from here on guesses, restarts and
// secret words are turned away until the result has been closed.
GameAnswer HangmanGame::endGame(bool won)
{
    m_stage = Stage::Waiting;
    m_won = won;
    m_countdown.stop();
    m_match.wordPlayed(won);
    m_view.showMatch(m_match);
    // Kept before the result shows: a program closed meanwhile still counts the game. A secret word
    // is none of the list's words: it counts for the team only.
    if (m_scores && !m_secret)
        m_scores->record(m_lists.currentListPath(), won, CurrentWord);
    m_pacing.MarkTime();
    m_view.fillResult(won, CurrentWord, CurrentDefinition);
    // Runs later, unless ResetBoard() cancels it. The stage is set before the window opens because
    // showing it is modal: its closing can call resultClosed() before showResult() returns, and
    // that does nothing in another stage.
    m_pacing.DelayFromMark(ResultDelayMs, [this] {
        m_stage = Stage::ShowingResult;
        m_view.showResult(m_won);
    });
    return GameAnswer::of(won ? GameAnswer::Outcome::Won : GameAnswer::Outcome::Lost);
}

void HangmanGame::resultClosed()
{
    if (m_stage != Stage::ShowingResult)
        return;
    m_stage = Stage::NoGame;
    // The history's limit follows the draws; a secret word was not drawn.
    const qint16 count = m_lists.recordCount();
    // With 12 different words in the list, the history is emptied once it holds 12; otherwise the
    // next draw would meet nothing but used words until the hundredth check. A list of 200 words
    // is cut off at 50.
    if (!m_secret
        && ((count > HistoryLimit && UsedWordCount >= HistoryLimit) || (count <= HistoryLimit && UsedWordCount >= count)))
        UsedWordCount = 0;
}

void HangmanGame::hideGallows()
{
    for (int order = 0; order < GallowsPartCount; ++order)
        m_view.setGallowsPartVisible(order, false);
}

// The one place where a single switch changes, so that the view's key and the record used for
// judging guesses stay the same.
void HangmanGame::setLetterEnabled(int index, bool enabled)
{
    m_letterEnabled[size_t(index)] = enabled;
    m_view.setLetterEnabled(index, enabled);
}

bool HangmanGame::setHintVisible(bool visible)
{
    // True only for the change from hidden to visible, so callers announce the hint once and not
    // each time the button is shown again.
    const bool appeared = visible && !m_hintVisible;
    m_hintVisible = visible;
    m_view.setHintButtonVisible(visible);
    return appeared;
}

// Quiet outside play, where the button may still appear because a setting was changed.
void HangmanGame::sayHintAvailable()
{
    if (m_stage == Stage::Playing)
        m_view.say(translated("GuessSpeech", GuessSpeech::HintAvailable));
}

// The board as the speech reads it: a cell still hidden is empty, so that an accented letter is not
// given away before its plain letter is guessed.
QStringList HangmanGame::board() const
{
    QStringList cells;
    for (int i = 0; i < WordLength; ++i) {
        // Whether the cell has a key is asked first, since NoKey must not be used as an index into
        // the switches.
        const bool hidden = isTileToGuess(i) && m_letterEnabled[size_t(m_cellKeys[size_t(i)])];
        cells << (hidden ? QString() : WordLetters[size_t(i)]);
    }
    return cells;
}

QString HangmanGame::spokenBoard() const
{
    return m_stage == Stage::NoGame ? QString() : GuessSpeech::wordSoFar(board());
}

QString HangmanGame::statusSentence() const
{
    if (m_stage == Stage::NoGame) {
        // The sentence about too few words is only for a named list that has fewer than two; with
        // no list, or with one that could be played, there is just no game.
        return m_lists.currentListPath().isEmpty() || m_lists.recordCount() >= 2
                   ? QCoreApplication::translate("GuessSpeech", "No game.")
                   : translated("GuessSpeech", GuessSpeech::NoGame);
    }
    QStringList wrong;
    for (int i = 0; i < m_alphabet.size(); ++i) {
        // Wrong letters are not stored: a letter is wrong when it has been used and no cell has it
        // as key.
        if (!m_letterEnabled[size_t(i)] && !isInWord(i))
            wrong << m_alphabet.letter(i);
    }
    return GuessSpeech::status(board(), guessedLetters(), wrong, WrongGuesses);
}

// In the alphabet's order.
QStringList HangmanGame::guessedLetters() const
{
    QStringList used;
    for (int i = 0; i < m_alphabet.size(); ++i) {
        if (!m_letterEnabled[size_t(i)])
            used << m_alphabet.letter(i);
    }
    return used;
}

// Looks at the cells on the board only. A letter that occurs solely beyond the last tile is not in
// the word here, and guessLetter() counts it as wrong too.
bool HangmanGame::isInWord(int index) const
{
    return index >= 0 && std::find(m_cellKeys.begin(), m_cellKeys.end(), index) != m_cellKeys.end();
}

// Holds the threshold between 0 and 10. Only the two ends change the button at once: 10 shows it
// and 0 hides it. From 1 to 9 it stays as it is, and guessLetter() shows it when that many guesses
// remain.
void HangmanGame::applyThreshold(qint16 threshold)
{
    Guesses = threshold;
    if (Guesses >= 10) {
        Guesses = 10;
        if (setHintVisible(true))
            sayHintAvailable();
    }
    if (Guesses <= 0) {
        Guesses = 0;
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
    // Between the two ends the button does not change here; the switch is next read at a guess.
    if (m_hintsEnabled && Guesses >= 10) {
        Guesses = 10;
        if (setHintVisible(true))
            sayHintAvailable();
    } else if (!m_hintsEnabled && Guesses <= 0) {
        Guesses = 0;
        setHintVisible(false);
    }
}

bool HangmanGame::enterThreshold(const QString &answer)
{
    const std::optional<double> value = parseNumberText(answer);
    if (!value)
        return false;
    // Beyond the 16-bit range the clamping below gives the same result as the extreme values.
    const std::optional<qint16> rounded = nearestInt16(*value);
    // 50000 becomes 32767, which applyThreshold() brings down to 10; -50000 becomes -32768 and
    // ends as 0.
    applyThreshold(rounded ? *rounded
                           : (*value > 0 ? std::numeric_limits<qint16>::max() : std::numeric_limits<qint16>::min()));
    return true;
}

QString HangmanGame::hintText() const
{
    if (CurrentDefinition.isEmpty())
        return translated("HangmanGame", NoHintText);
    // The word is handed over with the definition, along with the letter folding this game was
    // laid out with, not the setting as it stands now.
    return TileRules::blankWord(CurrentDefinition, CurrentWord, m_alphabet, m_gamePlainLetters);
}
