#pragma once

#include "game/GameView.h"
#include "game/SecretWord.h"

#include <QString>
#include <array>
#include <optional>

class ListState;
class ErrorReporter;
class ScoreBook;
class Pacing;
struct Platform;

// The game's rules: the word, the letters found, the wrong guesses, the history and the hints.
class HangmanGame
{
public:
    static constexpr int TileCount = 11;
    static constexpr int LetterCount = 26;
    static constexpr int GallowsPartCount = 10;
    static constexpr int HistorySize = 51;
    static constexpr int ResultDelayMs = 2000;

    HangmanGame(ListState &lists, Platform &platform, ErrorReporter &errors, Pacing &pacing, GameView &view);

    // Game state, under the names the rest of the program uses.
    qint16 WordLength = 0;
    qint16 LettersFound = 0;
    qint16 WrongGuesses = 0;
    qint16 UsedWordCount = 0;
    qint16 hintThreshold = 1;
    std::array<QChar, 12> WordLetters{};
    QString CurrentWord;
    QString CurrentDefinition;
    std::array<QString, HistorySize> UsedWords;
    int UsedWordChecks = 0;

    bool hintsEnabled() const { return m_hintsEnabled; }
    bool hintButtonVisible() const { return m_hintVisible; }
    bool inProgress() const { return m_inProgress; }
    // Whether alphabet button index uncovers a tile of the game's word (asked of a used letter).
    bool isInWord(int index) const;
    // "Accented letters are guessed with their plain letter": taken up by the next game, so that the
    // letters of a game in progress keep the state they were laid out with.
    bool plainLetterGuessing() const { return m_plainLetterGuessing; }
    void setPlainLetterGuessing(bool on) { m_plainLetterGuessing = on; }

    void ResetBoard();
    void StartNewGame();
    // "Enter a Secret Word": asks for it and plays it. A secret word goes into no list and not into
    // the draw's history; the game after it draws again.
    void askSecretWord();
    bool playSecretWord(const SecretWord &secret); // false, nothing changed, when it cannot be played
    bool playingSecretWord() const { return m_secret; }
    // Where results go; none by default.
    void keepScore(ScoreBook *scores) { m_scores = scores; }
    // False when no word came of it: the list could not be read (reported), or another game or
    // ResetBoard took over while events ran.
    bool LoadNextGameWord();
    bool WordAlreadyUsed(const QString &word);
    // The end of an activation of the main window: a game when a list is named, else no restart.
    void startGameOnActivation();

    // A click on alphabet button index; ignored while that button is disabled or no game is on.
    void guessLetter(int index);
    // A typed character: the alphabet index it guesses, or nothing.
    static std::optional<int> letterIndexOfKey(QChar c);
    // A character of the word as its tile holds it (upper case within the lists' character set), and
    // whether the player guesses that tile or is shown it.
    static QChar tileLetter(QChar c);
    static bool isToGuess(QChar tile) { return tile >= QLatin1Char('A') && tile <= QLatin1Char('Z'); }

    // Hints.
    void applyThreshold(qint16 threshold);
    void setHintsEnabled(bool enabled);         // restoring the stored switch: no effect on the button
    void toggleHintsEnabled();                  // the "Enable Hints" command
    void askHintThreshold();                    // the "When Shown" command
    bool enterThreshold(const QString &answer); // its answer; false when it changes nothing
    void showHint();                            // the Show Hint button
    QString hintText() const;
    // The definition with every case-insensitive occurrence of the word blanked; always ends. With
    // plainLetters an accented letter also matches its plain letter and the other accents on it.
    static QString blankWord(const QString &definition, const QString &word, bool plainLetters = false);
    static const QString NoHintText;
    static const QString TooFewWordsText;
    static const QString ThresholdPrompt;

private:
    bool isCurrent(quint64 serial) const { return m_inProgress && serial == m_gameSerial; }
    void clearBoardForGame();
    void showWordTiles();
    void endGame(bool won);
    void hideGallows();
    void clearTiles();
    void setLetterEnabled(int index, bool enabled);
    // True when the button has just appeared.
    bool setHintVisible(bool visible);
    QString board() const;
    QString guessedLetters() const;
    bool isGuessed(QChar cell) const;
    QChar guessedWith(QChar cell) const;

    ListState &m_lists;
    Platform &m_platform;
    ErrorReporter &m_errors;
    Pacing &m_pacing;
    GameView &m_view;
    bool m_hintsEnabled = true;
    bool m_hintVisible = false;
    bool m_inProgress = false;
    bool m_secret = false; // the game in progress, or the last one, plays a secret word
    ScoreBook *m_scores = nullptr;
    bool m_plainLetterGuessing = false;
    bool m_gamePlainLetters = false; // the setting as the game in progress was laid out with
    // Moves on with every new game and every ResetBoard: code that let events run checks it afterwards,
    // since the events may have started or ended a game meanwhile.
    quint64 m_gameSerial = 0;
    std::array<bool, LetterCount> m_letterEnabled{};
};
