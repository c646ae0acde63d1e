#pragma once

#include "game/GameView.h"
#include "game/HangmanGame.h"
#include "game/ui/ResultWindow.h"
#include "platform/InputBoxService.h"
#include "platform/SoundPlayer.h"
#include "presentation/ui/AboutWindow.h"
#include "presentation/forms/BuiltForm.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

class ActivationWatcher;
class ClickableLabel;
class ScreenReaderVoice;
class ErrorReporter;
class GallowsPicture;
class LetterBoard;
class ListState;
class QAbstractButton;
class QAction;
class QLabel;
class FullScreenSwitch;
class ScaledBoard;
class SettingsStore;
struct Platform;

// The main window: shows the game's state and hands the player's clicks, keys and menu commands to it.
class HangmanWindow : public QMainWindow, public GameView
{
    Q_OBJECT
public:
    HangmanWindow(ListState &lists, Platform &platform, ErrorReporter &errors, SettingsStore &settings);
    ~HangmanWindow() override;

    HangmanGame &game() { return m_game; }
    const BuiltForm &form() const { return *m_form; }
    ResultWindow &resultWindow(bool won);
    AboutBox &about() { return m_about; }
    bool keyboardGuessing() const;
    bool soundsOn() const;
    ScreenReaderVoice &voice() { return *m_voice; }
    // The board magnified to the window's size.
    const ScaledBoard &board() const { return *m_board; }

    // The first activation without a remembered list shows this modally; it may name and open a list.
    void setWelcome(std::function<void()> showWelcome) { m_showWelcome = std::move(showWelcome); }
    void setCreateNewList(std::function<void()> show) { m_showCreateNewList = std::move(show); }
    void setTransferWords(std::function<void()> show) { m_showTransferWords = std::move(show); }
    void setEditWordList(std::function<void()> show) { m_showEditWordList = std::move(show); }
    void setShowScores(std::function<void()> show) { m_showScores = std::move(show); }

    void showListPath(const QString &path);
    void SaveGameSettings();

    // GameView
    void clearTiles() override;
    void layOutTiles(int count) override;
    void showAlphabet(const Alphabet &alphabet) override;
    void setTile(int position, const QString &caption, bool visible) override;
    void setLetterEnabled(int index, bool enabled) override;
    void setLettersShown(bool shown) override;
    void setGallowsPartVisible(int order, bool visible) override;
    void setHintButtonVisible(bool visible) override;
    void setRestartGameEnabled(bool enabled) override;
    void setCountdown(int secondsLeft) override;
    void showMatch(const Match &match) override;
    void say(const QString &text) override;
    void fillResult(bool won, const QString &word, const QString &definition) override;
    void showResult(bool won) override;

signals:
    void matchChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The controls the code reaches, found once in the constructor.
    struct Controls
    {
        QWidget *wordPanel = nullptr;                                     // holds the tiles
        QAbstractButton *hintButton = nullptr;
        GallowsPicture *gallows = nullptr;
        QLabel *listPath = nullptr;
        QLabel *guessesLeft = nullptr;
        QLabel *wallpaper = nullptr; // the pattern the window is papered with
        QLabel *turn = nullptr;      // whose turn it is, while teams play
        QLabel *match = nullptr;     // the match's scores
        QLabel *countdown = nullptr; // the word's time left
        QAction *revealWordMenu = nullptr;
        QAction *teamsMenu = nullptr;
        QAction *newMatchMenu = nullptr;
        std::vector<std::pair<QAction *, int>> timeLimitMenus; // with their seconds
        QAction *soundsMenu = nullptr;
        QAction *timeLimitMenu = nullptr; // the submenu, whose caption names the choice said
        QAction *restartGameMenu = nullptr;
        QAction *secretWordMenu = nullptr;
        QAction *scoresMenu = nullptr;
        QAction *selectListMenu = nullptr;
        QAction *createListMenu = nullptr;
        QAction *transferWordsMenu = nullptr;
        QAction *editListMenu = nullptr;
        QAction *hintsEnabledMenu = nullptr;
        QAction *whenShownMenu = nullptr;
        QAction *plainLettersMenu = nullptr;
        QAction *keyboardMenu = nullptr;
        QAction *colourLettersMenu = nullptr;
        QAction *guessesLeftMenu = nullptr;
        QAction *fullScreenMenu = nullptr;
        QAction *exitMenu = nullptr;
        QAction *howToPlayMenu = nullptr;
        QAction *helpTopicsMenu = nullptr;
        QAction *techSupportMenu = nullptr;
        QAction *aboutMenu = nullptr;
    };

    // Runs an action of the player; an activation that arrives meanwhile waits until it is done.
    void handle(const std::function<void()> &action);
    // Shows what a command of the game asks to be shown: a message, an error report.
    void apply(const GameAnswer &answer);
    void askSecretWord();
    void askHintThreshold();
    void askTeams();
    void setTeamsPlaying(bool playing);
    void showTimeLimit();
    void play(SoundPlayer::Sound sound);
    void watchCovering(QObject *watched, QEvent *event);
    void onActivated();
    void runActivation();
    void loadSettings();
    void showHintsEnabled();
    void connectControls();
    void followListLanguage();
    void selectWordList();
    void Tilepaper();
    void describeTiles();
    void saySetting(const QAction *setting);
    // The submenu's caption and its checked choice, as "Time Limit: 30 Seconds".
    void sayChoice(const QAction *menu, const std::vector<std::pair<QAction *, int>> &choices);
    void showVerdict(int index);
    int guessesLeftOnBoard() const;
    QString statusSentence() const;
    void showGuessesLeft();

    ListState &m_lists;
    Platform &m_platform;
    ErrorReporter &m_errors;
    SettingsStore &m_settings;
    std::unique_ptr<BuiltForm> m_form;
    Controls m_ui;
    HangmanGame m_game;
    std::unique_ptr<ResultWindow> m_congrats;
    std::unique_ptr<ResultWindow> m_sorry;
    AboutBox m_about{this};
    ActivationWatcher *m_activation = nullptr;
    ScreenReaderVoice *m_voice = nullptr;
    LetterBoard *m_letterBoard = nullptr; // the alphabet's keys and the word's tiles
    ScaledBoard *m_board = nullptr;
    FullScreenSwitch *m_fullScreen = nullptr;
    QString m_listPath;              // as the status line shows it outside full screen
    int m_spokenGuessesLeft = -1;    // the count a screen reader last heard
    std::function<void()> m_showWelcome;
    std::function<void()> m_showCreateNewList;
    std::function<void()> m_showTransferWords;
    std::function<void()> m_showEditWordList;
    std::function<void()> m_showScores;
    bool FirstActivation = true;
    // The Teams box's last answer, kept between runs; names as typed.
    InputBoxService::TeamsAnswer m_teams{false, false, 2, QStringList(4)};
    std::vector<QWidget *> m_covering; // windows over the board, which hold the countdown
    int m_busy = 0;
    bool m_activationPending = false;
};
