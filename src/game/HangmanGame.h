#pragma once

#include "game/Alphabet.h"
#include "game/GameAnswer.h"
#include "game/GameView.h"
#include "game/Match.h"
#include "game/SecretWord.h"
#include "game/WordCountdown.h"
#include "base/Pacing.h"

#include <QString>
#include <optional>
#include <vector>

class Clock;
class ListState;
class RandomSource;
class ScoreBook;

// The game's rules as a state machine: the word, the letters found, the wrong guesses, the history and
// the hints. Commands answer with what they did; the board is shown through GameView. Once a game is
// decided it waits ResultDelayMs on the clock, taking no command, then has the result shown.
class HangmanGame
{
public:
    static constexpr int GallowsPartCount = 10;
    static constexpr int HistorySize = 51;
    static constexpr int HistoryLimit = 50; // games that end empty the history at this many words
    static constexpr int ResultDelayMs = 2000;
    static constexpr int MaxTiles = 20; // the longest word the board lays out

    enum class Stage {
        NoGame,
        Playing,
        Waiting,       // decided: the pause before the result window
        ShowingResult, // decided: the result window is open
    };

    HangmanGame(ListState &lists, RandomSource &random, Clock &clock, GameView &view);

    Stage stage() const { return m_stage; }
    bool inProgress() const { return m_stage == Stage::Playing; }
    bool waiting() const { return m_stage == Stage::Waiting; }

    // The board: the letters offered, and the word's tiles (as many as the word has characters).
    const Alphabet &alphabet() const { return m_alphabet; }
    qint16 wordLength() const { return WordLength; }
    const QString &tile(int position) const { return WordLetters.at(size_t(position)); }
    // The language of the list played, as a BCP 47 tag; empty for a classic list. The board takes its
    // letters from it at once, and a game in progress ends.
    void setListLanguage(const QString &language);
    // Positions the tiles show: the letters guessed and the characters shown from the start.
    qint16 positionsShown() const { return LettersFound; }
    qint16 wrongGuesses() const { return WrongGuesses; }
    const QString &currentWord() const { return CurrentWord; }
    const QString &currentDefinition() const { return CurrentDefinition; }
    // The used-word history: all its entries, of which 0 to usedWordCount() - 1 are valid.
    qint16 usedWordCount() const { return UsedWordCount; }
    const std::vector<QString> &usedWords() const { return UsedWords; }
    int usedWordChecks() const { return UsedWordChecks; }

    qint16 hintThreshold() const { return Guesses; }
    bool hintsEnabled() const { return m_hintsEnabled; }
    bool hintButtonVisible() const { return m_hintVisible; }
    // Whether alphabet button index uncovers a tile of the game's word (asked of a used letter).
    bool isInWord(int index) const;
    // "Accented letters are guessed with their plain letter": taken up by the next game, so that the
    // letters of a game in progress keep the state they were laid out with.
    bool plainLetterGuessing() const { return m_plainLetterGuessing; }
    void setPlainLetterGuessing(bool on) { m_plainLetterGuessing = on; }

    void ResetBoard(); // also ends a pause: no result follows
    GameAnswer StartNewGame();
    // "Enter a Secret Word": the word goes into no list and not into the draw's history; the game
    // after it draws again. False, nothing changed, when it cannot be played now.
    bool playSecretWord(const SecretWord &secret);
    bool playingSecretWord() const { return m_secret; }
    // Game > "Reveal Word": the word is shown as a lost one is, and counts as lost.
    GameAnswer revealWord();

    // The teams playing, their turns and scores.
    const Match &match() const { return m_match; }
    void setTeams(const QStringList &names);
    void newMatch();

    // The time limit of each word from the next game on: 0 for none, else 30 to 300 seconds. Running
    // out loses the word as a tenth wrong guess does.
    int timeLimit() const { return m_timeLimit; }
    void setTimeLimit(int seconds);
    const WordCountdown &countdown() const { return m_countdown; }
    // While a window is over the board its countdown stands still; holds nest.
    void holdCountdown() { m_countdown.hold(); }
    void releaseCountdown() { m_countdown.release(); }

    // Where results go; none by default.
    void keepScore(ScoreBook *scores) { m_scores = scores; }
    // Draws the game word; the failure when the list could not be read, and no word then.
    std::optional<Failure> LoadNextGameWord();
    bool WordAlreadyUsed(const QString &word);
    // The end of an activation of the main window: a game when a list is named, else no restart.
    GameAnswer startGameOnActivation();

    // A guess with alphabet button index (its caption's letter).
    GameAnswer guessLetter(int index);
    // A typed text: the alphabet index it guesses (a letter in either case, folded as the tiles are), or nothing.
    std::optional<int> letterIndexOfKey(const QString &typed) const;
    // The player has closed the result window: the history's limit is applied, and no game is on.
    void resultClosed();

    // For a listener: the word so far ("C, blank, T"; nothing without a game), and where the game
    // stands, asked for with the status key.
    QString spokenBoard() const;
    QString statusSentence() const;

    // Hints.
    void applyThreshold(qint16 threshold);
    void setHintsEnabled(bool enabled);         // restoring the stored switch: no effect on the button
    void toggleHintsEnabled();                  // the "Enable Hints" command
    bool enterThreshold(const QString &answer); // the answer to "When Shown"; false when it changes nothing
    QString hintText() const;                   // what the Show Hint button shows
    static const QString NoHintText;
    static const QString TooFewWordsText;
    static const QString ThresholdPrompt;
    static const QString SecretWordTitle;
    static const QString LoadWordLabel;

private:
    void clearBoardForGame();
    void showWordTiles();
    GameAnswer endGame(bool won);
    void timeRanOut();
    void showCountdown(int secondsLeft);
    void hideGallows();
    void setLetterEnabled(int index, bool enabled);
    // True when the button has just appeared.
    bool setHintVisible(bool visible);
    void sayHintAvailable();
    QStringList board() const;
    QStringList guessedLetters() const;
    bool isTileToGuess(int position) const { return m_cellKeys[size_t(position)] != Alphabet::NoKey; }

    ListState &m_lists;
    RandomSource &m_random;
    GameView &m_view;
    Pacing m_pacing;
    Alphabet m_alphabet;
    Stage m_stage = Stage::NoGame;
    bool m_won = false; // of the game decided last

    // The game state, under the names the rules are written with.
    qint16 WordLength = 0;
    qint16 LettersFound = 0; // counts the characters shown from the start too
    qint16 WrongGuesses = 0;
    qint16 UsedWordCount = 0;
    qint16 Guesses = 1; // the hint threshold
    std::vector<QString> WordLetters; // one cell a tile: a character as a reader sees it
    std::vector<int> m_cellKeys;      // the alphabet key that uncovers each cell, or Alphabet::NoKey
    QString CurrentWord;
    QString CurrentDefinition;
    std::vector<QString> UsedWords = std::vector<QString>(HistorySize);
    int UsedWordChecks = 0;

    bool m_hintsEnabled = true;
    bool m_hintVisible = false;
    bool m_secret = false; // the game in progress, or the last one, plays a secret word
    ScoreBook *m_scores = nullptr;
    bool m_plainLetterGuessing = false;
    bool m_gamePlainLetters = false; // the setting as the game in progress was laid out with
    std::vector<bool> m_letterEnabled;
    Match m_match;
    int m_timeLimit = 0;
    bool m_startingCountdown = false; // its first second is said with the new word
    WordCountdown m_countdown;
};
