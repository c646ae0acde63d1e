#pragma once

#include "game/GameView.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class Hangman1;
class ErrorReporter;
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

    HangmanGame(Hangman1 &lists, Platform &platform, ErrorReporter &errors, Pacing &pacing, GameView &view);

    // Game state, under the names the rest of the program uses.
    qint16 WordLength = 0;
    qint16 LettersFound = 0;
    qint16 WrongGuesses = 0;
    qint16 UsedWordCount = 0;
    qint16 Guesses = 1;
    std::array<QChar, 12> WordLetters{};
    QString CurrentWord;
    QString CurrentDefinition;
    std::array<QString, HistorySize> UsedWords;
    int UsedWordChecks = 0;

    bool hintsEnabled() const { return m_hintsEnabled; }
    bool hintButtonVisible() const { return m_hintVisible; }
    bool letterEnabled(int index) const { return m_letterEnabled[size_t(index)]; }
    bool inProgress() const { return m_inProgress; }

    void ResetBoard();
    void StartNewGame();
    void LoadNextGameWord();
    bool WordAlreadyUsed(const QString &word);

    // A click on alphabet button index; ignored while that button is disabled.
    void guessLetter(int index);
    // A typed character: the alphabet index it guesses, or nothing.
    static std::optional<int> letterIndexOfKey(QChar c);

    // Hints.
    void applyThreshold(qint16 threshold);
    void setHintsEnabled(bool enabled);        // restoring the stored switch: no effect on the button
    void toggleHintsEnabled();                 // the "Enable Hints" command
    bool enterThreshold(const QString &answer); // the "When Shown" answer; false when it changes nothing
    QString hintText() const;
    // The definition with every case-insensitive occurrence of the word blanked; always ends.
    static QString blankWord(const QString &definition, const QString &word);
    // Numeric text the way the old input boxes read it: spaces around, sign, decimal point, exponent.
    static std::optional<double> parseNumber(const QString &text);
    static const QString NoHintText;
    static const QString TooFewWordsText;

private:
    void endGame(bool won);
    void hideGallows();

    Hangman1 &m_lists;
    Platform &m_platform;
    ErrorReporter &m_errors;
    Pacing &m_pacing;
    GameView &m_view;
    bool m_hintsEnabled = true;
    bool m_hintVisible = false;
    bool m_inProgress = false;
    quint64 m_gameSerial = 0; // a guess that lets events run stops if another game started meanwhile
    std::array<bool, LetterCount> m_letterEnabled{};
};
