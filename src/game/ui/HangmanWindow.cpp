#include "game/ui/HangmanWindow.h"

#include "game/Alphabet.h"
#include "game/ui/LetterBoard.h"

#include "presentation/widgets/ActivationHandBack.h"
#include "presentation/widgets/ActivationWatcher.h"
#include "presentation/widgets/FullScreenSwitch.h"
#include "presentation/forms/ScaledBoard.h"
#include "presentation/forms/ScaledDialogs.h"
#include "presentation/widgets/ScreenReaderVoice.h"
#include "presentation/widgets/SpokenControls.h"
#include "platform/Platform.h"
#include "presentation/widgets/ClickableLabel.h"
#include "presentation/forms/FormBuilder.h"
#include "presentation/forms/FormDefinitions.h"
#include "presentation/forms/FormScaler.h"
#include "presentation/widgets/GallowsPart.h"
#include "presentation/widgets/GallowsPicture.h"
#include "base/ErrorReporter.h"
#include "base/GameSettings.h"
#include "wordlist/ListState.h"
#include "base/Translated.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

HangmanWindow::HangmanWindow(ListState &lists, Platform &platform, ErrorReporter &errors, SettingsStore &settings)
    : m_lists(lists),
      m_platform(platform),
      m_errors(errors),
      m_settings(settings),
      m_form(buildForm(hangmanForm(), this)),
      m_game(lists, platform.random, platform.clock, *this)
{
    // The board the game plays on: a button for each letter of its alphabet, a tile for each character
    // a word can have.
    m_letterBoard = new LetterBoard(*m_form, *FormScaler::of(this), this);
    m_ui.wordPanel = m_form->widget(QStringLiteral("SSPanel4"));
    m_ui.hintButton = m_form->control<QAbstractButton>(QStringLiteral("HintButton"));
    m_ui.gallows = m_form->control<GallowsPicture>(QStringLiteral("Picture1"));
    m_ui.listPath = m_form->control<QLabel>(QStringLiteral("DatabaseLabel"));
    m_ui.guessesLeft = m_form->control<QLabel>(QStringLiteral("GuessesLeftLabel"));
    m_ui.wallpaper = m_form->control<QLabel>(QStringLiteral("TileBox"));
    m_ui.restartGameMenu = m_form->action(QStringLiteral("BeginGameMenu"));
    m_ui.secretWordMenu = m_form->action(QStringLiteral("SecretWordMenu"));
    m_ui.scoresMenu = m_form->action(QStringLiteral("ScoresMenu"));
    m_ui.selectListMenu = m_form->action(QStringLiteral("SelectDatabaseMenu"));
    m_ui.createListMenu = m_form->action(QStringLiteral("CreateNewMenu"));
    m_ui.transferWordsMenu = m_form->action(QStringLiteral("TransferToDatabaseMenu"));
    m_ui.editListMenu = m_form->action(QStringLiteral("EditDatabaseMenu"));
    m_ui.hintsEnabledMenu = m_form->action(QStringLiteral("HintsEnabledMenu"));
    m_ui.whenShownMenu = m_form->action(QStringLiteral("WhenShownMenu"));
    m_ui.keyboardMenu = m_form->action(QStringLiteral("EnableKeyboardMenu"));
    m_ui.plainLettersMenu = m_form->action(QStringLiteral("PlainLettersMenu"));
    m_ui.colourLettersMenu = m_form->action(QStringLiteral("ColourLettersMenu"));
    m_ui.guessesLeftMenu = m_form->action(QStringLiteral("GuessesLeftMenu"));
    m_ui.fullScreenMenu = m_form->action(QStringLiteral("FullScreenMenu"));
    m_ui.exitMenu = m_form->action(QStringLiteral("ExitMenu"));
    m_ui.howToPlayMenu = m_form->action(QStringLiteral("HowToPlayMenu"));
    m_ui.helpTopicsMenu = m_form->action(QStringLiteral("HelpTopicsMenu"));
    m_ui.techSupportMenu = m_form->action(QStringLiteral("TechSupportMenu"));
    m_ui.aboutMenu = m_form->action(QStringLiteral("AboutHangmanMenu"));
    m_ui.turn = m_form->control<QLabel>(QStringLiteral("TurnLabel"));
    m_ui.match = m_form->control<QLabel>(QStringLiteral("MatchLabel"));
    m_ui.countdown = m_form->control<QLabel>(QStringLiteral("CountdownLabel"));
    m_ui.revealWordMenu = m_form->action(QStringLiteral("RevealWordMenu"));
    m_ui.teamsMenu = m_form->action(QStringLiteral("TeamsMenu"));
    m_ui.newMatchMenu = m_form->action(QStringLiteral("NewMatchMenu"));
    for (int seconds : {0, 30, 60, 120, 180, 300}) {
        const QString name = seconds ? QStringLiteral("TimeLimit%1Menu").arg(seconds) : QStringLiteral("TimeLimitOffMenu");
        m_ui.timeLimitMenus.emplace_back(m_form->action(name), seconds);
    }
    m_ui.soundsMenu = m_form->action(QStringLiteral("SoundsMenu"));
    m_ui.timeLimitMenu = m_form->action(QStringLiteral("TimeLimitMenu"));

    setWindowTitle(ProgramTitle);
    m_voice = new ScreenReaderVoice(m_ui.wordPanel);
    connect(m_voice, &ScreenReaderVoice::arrowPressed, m_letterBoard, &LetterBoard::enterWith);
    m_board = new ScaledBoard(*FormScaler::of(this), m_form->client());
    connect(m_board, &ScaledBoard::rescaled, this, &HangmanWindow::Tilepaper);
    new ScaledDialogs(*m_board, this);
    m_fullScreen = new FullScreenSwitch(this, m_ui.fullScreenMenu);
    connect(m_fullScreen, &FullScreenSwitch::changed, this, [this] { showListPath(m_listPath); });
    Tilepaper();
    connectControls();
    loadSettings();
    qApp->installEventFilter(this);
    new ActivationHandBack(this);
    m_activation = new ActivationWatcher(this);
    connect(m_activation, &ActivationWatcher::activated, this, &HangmanWindow::onActivated);
    // The first game starts when the window is shown, focused or not.
    m_activation->countFirstShowAsActivation();
}

HangmanWindow::~HangmanWindow()
{
    // The windows it owns are hidden as they go: by then it watches them no more.
    qApp->removeEventFilter(this);
}

ResultWindow &HangmanWindow::resultWindow(bool won)
{
    // Built at the first game's end, not before the window is first shown.
    std::unique_ptr<ResultWindow> &window = won ? m_congrats : m_sorry;
    if (!window) {
        window = std::make_unique<ResultWindow>(won ? congratsForm() : sorryForm(), this);
        // Modal while it is shown: the game goes on when the player has closed it.
        window->setModal(true);
        connect(window.get(), &QDialog::finished, this, [this] { m_game.resultClosed(); });
    }
    return *window;
}

void HangmanWindow::connectControls()
{
    connect(m_letterBoard, &LetterBoard::letterClicked, this,
            [this](int i) { handle([this, i] { apply(m_game.guessLetter(i)); }); });
    connect(m_ui.hintButton, &QAbstractButton::clicked, this,
            [this] { m_platform.messages.showMessage(m_game.hintText(), ProgramTitle); });

    const auto onMenu = [this](QAction *action, std::function<void()> command) {
        connect(action, &QAction::triggered, this, [this, command] { handle(command); });
    };
    onMenu(m_ui.restartGameMenu, [this] { apply(m_game.StartNewGame()); });
    onMenu(m_ui.revealWordMenu, [this] { apply(m_game.revealWord()); });
    onMenu(m_ui.teamsMenu, [this] { askTeams(); });
    onMenu(m_ui.newMatchMenu, [this] { m_game.newMatch(); });
    for (const auto &[action, seconds] : m_ui.timeLimitMenus) {
        onMenu(action, [this, seconds = seconds] {
            m_game.setTimeLimit(seconds); // from the next word on
            showTimeLimit();
            sayChoice(m_ui.timeLimitMenu, m_ui.timeLimitMenus);
        });
    }
    onMenu(m_ui.selectListMenu, [this] { selectWordList(); });
    onMenu(m_ui.createListMenu, [this] {
        if (m_showCreateNewList)
            m_showCreateNewList();
    });
    onMenu(m_ui.transferWordsMenu, [this] {
        m_game.ResetBoard();
        if (m_showTransferWords)
            m_showTransferWords();
    });
    onMenu(m_ui.editListMenu, [this] {
        m_game.ResetBoard();
        if (m_showEditWordList)
            m_showEditWordList();
    });
    onMenu(m_ui.hintsEnabledMenu, [this] {
        m_game.toggleHintsEnabled();
        showHintsEnabled();
        saySetting(m_ui.hintsEnabledMenu);
    });
    // Typed guesses are answered from the word panel, which keeps the focus while they are on.
    connect(m_ui.keyboardMenu, &QAction::toggled, this, [this](bool on) {
        if (on)
            m_voice->focusHolder()->setFocus(Qt::OtherFocusReason);
    });
    connect(m_ui.keyboardMenu, &QAction::triggered, this, [this] { saySetting(m_ui.keyboardMenu); });
    // The status key: where the game stands, without a guess.
    auto *status = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(status, &QShortcut::activated, this, [this] { m_voice->say(statusSentence()); });
    onMenu(m_ui.secretWordMenu, [this] { askSecretWord(); });
    onMenu(m_ui.scoresMenu, [this] {
        if (m_showScores)
            m_showScores();
    });
    onMenu(m_ui.plainLettersMenu, [this] {
        m_game.setPlainLetterGuessing(m_ui.plainLettersMenu->isChecked());
        saySetting(m_ui.plainLettersMenu);
    });
    onMenu(m_ui.whenShownMenu, [this] { askHintThreshold(); });
    connect(m_ui.colourLettersMenu, &QAction::toggled, this, [this] {
        for (int i = 0; i < int(m_letterBoard->letters().size()); ++i)
            showVerdict(i);
    });
    connect(m_ui.colourLettersMenu, &QAction::triggered, this, [this] { saySetting(m_ui.colourLettersMenu); });
    connect(m_ui.soundsMenu, &QAction::triggered, this, [this] { saySetting(m_ui.soundsMenu); });
    connect(m_ui.guessesLeftMenu, &QAction::toggled, this, [this](bool on) {
        m_spokenGuessesLeft = -1;
        showGuessesLeft();
        if (on)
            say(QString());
    });
    connect(m_ui.guessesLeftMenu, &QAction::triggered, this, [this](bool on) {
        if (!on) // turned on, the count itself is said
            saySetting(m_ui.guessesLeftMenu);
    });

    onMenu(m_ui.exitMenu, [this] { close(); });
    onMenu(m_ui.howToPlayMenu, [this] { m_platform.help.showContents(HelpFileName); });
    onMenu(m_ui.helpTopicsMenu, [this] { m_platform.help.showKeywordSearch(HelpFileName); });
    onMenu(m_ui.techSupportMenu, [this] { m_platform.help.showContext(HelpFileName, 22); });
    onMenu(m_ui.aboutMenu, [this] { m_about.show(); });
}

// Said as the menu closes, in place of the game's last sentence that the focus would read again.
namespace {
QString spokenCaption(const QAction *action)
{
    return action->text().remove(QLatin1Char('&')).trimmed();
}
} // namespace

void HangmanWindow::saySetting(const QAction *setting)
{
    const QString caption = spokenCaption(setting);
    m_voice->say(setting->isChecked() ? QCoreApplication::translate("HangmanWindow", "%1, on").arg(caption)
                                      : QCoreApplication::translate("HangmanWindow", "%1, off").arg(caption));
}

void HangmanWindow::sayChoice(const QAction *menu, const std::vector<std::pair<QAction *, int>> &choices)
{
    for (const auto &choice : choices) {
        if (choice.first->isChecked()) {
            m_voice->say(QCoreApplication::translate("HangmanWindow", "%1, %2")
                             .arg(spokenCaption(menu), spokenCaption(choice.first)));
            return;
        }
    }
}

void HangmanWindow::loadSettings()
{
    const GameSettings stored = GameSettings::read(m_settings);
    m_lists.nameList(ListRole::Current, stored.Words);
    m_game.setHintsEnabled(stored.ShowHints);
    showHintsEnabled();
    m_game.applyThreshold(stored.hintThreshold);
    m_ui.keyboardMenu->setChecked(stored.Keyboard);
    m_ui.plainLettersMenu->setChecked(stored.PlainLetters);
    m_game.setPlainLetterGuessing(stored.PlainLetters);
    m_game.setTimeLimit(stored.TimeLimit);
    showTimeLimit();
    m_ui.soundsMenu->setChecked(stored.Sounds);
    m_teams.count = qBound(Match::MinTeams, int(stored.TeamCount), Match::MaxTeams);
    m_teams.names = stored.TeamNames;
    setTeamsPlaying(stored.Teams);
    m_ui.colourLettersMenu->setChecked(stored.ColourLetters);
    m_ui.guessesLeftMenu->setChecked(stored.GuessesLeft);
    m_fullScreen->restore(stored.window);
    FirstActivation = true;
}

void HangmanWindow::SaveGameSettings()
{
    GameSettings current;
    current.Words = m_lists.currentListPath();
    current.ShowHints = m_game.hintsEnabled();
    current.hintThreshold = m_game.hintThreshold();
    current.Keyboard = keyboardGuessing();
    current.PlainLetters = m_game.plainLetterGuessing();
    current.TimeLimit = qint16(m_game.timeLimit());
    current.Sounds = soundsOn();
    current.Teams = m_teams.playing;
    current.TeamCount = qint16(m_teams.count);
    current.TeamNames = m_teams.names;
    current.ColourLetters = m_ui.colourLettersMenu->isChecked();
    current.GuessesLeft = m_ui.guessesLeftMenu->isChecked();
    current.window = m_fullScreen->placement();
    current.write(m_settings);
}

// The check mark shows the game's switch; the game alone holds it.
void HangmanWindow::showHintsEnabled()
{
    m_ui.hintsEnabledMenu->setChecked(m_game.hintsEnabled());
}

bool HangmanWindow::keyboardGuessing() const
{
    return m_ui.keyboardMenu->isChecked();
}

bool HangmanWindow::soundsOn() const
{
    return m_ui.soundsMenu->isChecked();
}

void HangmanWindow::play(SoundPlayer::Sound sound)
{
    if (soundsOn())
        m_platform.sounds.play(sound);
}

// The marks show the game's limit, one of them set.
void HangmanWindow::showTimeLimit()
{
    for (const auto &[action, seconds] : m_ui.timeLimitMenus)
        action->setChecked(seconds == m_game.timeLimit());
}

void HangmanWindow::askTeams()
{
    const InputBoxService::TeamsAnswer answer = m_platform.input.askTeams(m_teams);
    if (answer.cancelled)
        return;
    m_teams.count = qBound(Match::MinTeams, answer.count, Match::MaxTeams);
    m_teams.names = answer.names;
    while (m_teams.names.size() < Match::MaxTeams)
        m_teams.names << QString();
    setTeamsPlaying(answer.playing);
}

// A name left empty is the team's default one, in the interface's language.
void HangmanWindow::setTeamsPlaying(bool playing)
{
    m_teams.playing = playing;
    QStringList names;
    for (int i = 0; playing && i < m_teams.count; ++i) {
        const QString typed = m_teams.names.value(i).trimmed();
        names << (typed.isEmpty() ? Match::defaultName(i) : typed);
    }
    m_game.setTeams(names);
}

void HangmanWindow::Tilepaper()
{
    // A texture brush tiles the pattern row by row from the top left, and again after every resize. On
    // a magnified board the pattern is drawn at the board's scale and shifted round, so that the copies
    // meet at the board's corner, where the picture box shows one.
    const QPixmap tile = m_ui.wallpaper->pixmap();
    const QPoint corner = m_board->scale().board.topLeft();
    const int dx = corner.x() % tile.width();
    const int dy = corner.y() % tile.height();
    QPixmap shifted = tile;
    if (dx != 0 || dy != 0) {
        QPainter painter(&shifted);
        for (int x : {dx - tile.width(), dx})
            for (int y : {dy - tile.height(), dy})
                painter.drawPixmap(x, y, tile);
    }
    QPalette palette = m_form->client()->palette();
    palette.setBrush(QPalette::Window, QBrush(shifted));
    m_form->client()->setPalette(palette);
    m_form->client()->setAutoFillBackground(true);
}

void HangmanWindow::apply(const GameAnswer &answer)
{
    if (answer.outcome == GameAnswer::Outcome::Right)
        play(SoundPlayer::Sound::RightGuess);
    if (answer.outcome == GameAnswer::Outcome::Wrong)
        play(SoundPlayer::Sound::WrongGuess);
    if (!answer.message.isEmpty())
        m_platform.messages.showMessage(answer.message, ProgramTitle);
    if (answer.failure)
        m_errors.ReportError(answer.errorLabel, *answer.failure);
}

// A word that does not fit is refused with the reason, and the box comes back with what was typed.
void HangmanWindow::askSecretWord()
{
    SecretWord secret;
    for (;;) {
        const InputBoxService::WordAnswer answer = m_platform.input.askWordAndDefinition(
            translated("HangmanGame", HangmanGame::SecretWordTitle), secret.word, secret.definition);
        if (answer.cancelled)
            return;
        secret = SecretWord{answer.word, answer.definition};
        const QString problem = SecretWord::problemWith(secret.word, secret.definition, m_game.alphabet().language());
        if (problem.isEmpty())
            break;
        m_platform.messages.showMessage(problem, ProgramTitle);
    }
    m_game.playSecretWord(secret);
}

void HangmanWindow::askHintThreshold()
{
    m_game.enterThreshold(m_platform.input.askText(translated("HangmanGame", HangmanGame::ThresholdPrompt), ProgramTitle,
                                                   QString::number(m_game.hintThreshold())));
}

// A used letter, told right or wrong while "Colour Right and Wrong Letters" is checked.
void HangmanWindow::showVerdict(int index)
{
    ClickableLabel *letter = m_letterBoard->letters().at(size_t(index));
    ClickableLabel::Verdict verdict = ClickableLabel::Verdict::None;
    if (m_ui.colourLettersMenu->isChecked() && !letter->isEnabled() && m_game.inProgress())
        verdict = m_game.isInWord(index) ? ClickableLabel::Verdict::Right : ClickableLabel::Verdict::Wrong;
    letter->setVerdict(verdict);
}

// Read from the board itself: the game tells the view of a wrong guess before it counts it.
// The game's own status, then what the board shows besides for the class: guesses left, whose turn,
// the match and the time left, each only while it is on the board.
QString HangmanWindow::statusSentence() const
{
    QString sentence = m_game.statusSentence();
    for (const QLabel *label : {m_ui.guessesLeft, m_ui.turn, m_ui.match, m_ui.countdown}) {
        const QString spoken = label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        if (!label->isHidden() && !spoken.isEmpty())
            sentence += QLatin1Char(' ') + spoken + QLatin1Char('.');
    }
    return sentence;
}

int HangmanWindow::guessesLeftOnBoard() const
{
    int shown = 0;
    for (int i = 0; i < GallowsPicture::PartCount; ++i)
        shown += m_ui.gallows->part(i)->isVisible() ? 1 : 0;
    return GallowsPicture::PartCount - shown;
}

// While a word is on the board and "Show Guesses Left" is checked.
void HangmanWindow::showGuessesLeft()
{
    bool wordShown = false;
    for (const QLabel *tile : m_letterBoard->tiles())
        wordShown = wordShown || !tile->isHidden();
    const int left = guessesLeftOnBoard();
    m_ui.guessesLeft->setText(QCoreApplication::translate("HangmanWindow", "%n guesses left", nullptr, left));
    m_ui.guessesLeft->setVisible(m_ui.guessesLeftMenu->isChecked() && wordShown);
    m_ui.guessesLeft->setAccessibleName(m_ui.guessesLeft->text());
}

void HangmanWindow::handle(const std::function<void()> &action)
{
    ++m_busy;
    action();
    --m_busy;
    if (m_busy == 0 && m_activationPending) {
        m_activationPending = false;
        runActivation();
    }
}

void HangmanWindow::onActivated()
{
    // Run from the event loop: the activation may show modal windows, which must not run inside the
    // activation event. An activation that a running one makes moot is dropped by clearing the flag.
    m_activationPending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_busy == 0 && m_activationPending)
            runActivation();
    });
}

void HangmanWindow::runActivation()
{
    ++m_busy;
    showListPath(m_lists.currentListPath());
    if (FirstActivation) {
        if (!m_lists.currentListPath().isEmpty()) {
            m_game.ResetBoard();
            m_errors.tell(m_lists.LoadWordList());
        } else if (m_showWelcome)
            m_showWelcome();
        m_game.ResetBoard();
        FirstActivation = false;
    }
    followListLanguage();
    apply(m_game.startGameOnActivation());
    --m_busy;
    // The windows this activation showed (the Welcome window) are behind it now.
    m_activation->forgetOtherWindows();
    m_activationPending = false;
}

void HangmanWindow::selectWordList()
{
    m_lists.closeCurrentList();
    setRestartGameEnabled(false);
    m_game.ResetBoard();
    const OpenFileResult chosen = m_platform.files.askWordList();
    // Some window managers leave no window active after the dialog: the next key would go nowhere.
    // Asked for once the dialog is gone from the screen, with the focus where the game speaks.
    m_voice->focusHolder()->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(0, this, [this] {
        if (!isActiveWindow() && !QApplication::activeModalWidget()) {
            raise();
            activateWindow();
        }
    });
    if (chosen.cancelled) {
        showListPath(m_lists.currentListPath());
        return;
    }
    m_game.ResetBoard();
    m_errors.tell(m_lists.openCurrentList(chosen.path));
    followListLanguage();
    if (!m_lists.currentListPath().isEmpty())
        apply(m_game.StartNewGame());
}

// The board offers the letters of the list played: an editor or another list may have changed it.
void HangmanWindow::followListLanguage()
{
    m_game.setListLanguage(m_lists.currentFormat().language);
}

// In full screen, on a projector, the list's folders are nobody else's business: its name alone.
void HangmanWindow::showListPath(const QString &path)
{
    m_listPath = path;
    m_ui.listPath->setText(m_lists.currentFormat().captionOf(isFullScreen() && !path.isEmpty() ? QFileInfo(path).fileName() : path));
}

void HangmanWindow::clearTiles()
{
    for (QLabel *tile : m_letterBoard->tiles()) {
        tile->setText(QStringLiteral("   "));
        tile->hide();
    }
    describeTiles();
    // The cleared board has no game: Orca's "where am I" must not read the last game's sentence.
    m_voice->replaceLast(QCoreApplication::translate("GuessSpeech", "No game."));
}

void HangmanWindow::setTile(int position, const QString &caption, bool visible)
{
    QLabel *tile = m_letterBoard->tiles().at(size_t(position));
    tile->setText(caption);
    tile->setVisible(visible);
}

void HangmanWindow::describeTiles()
{
    // The word so far as the game says it, kept as the panel's description: a name would be read
    // again ("... label") each time the focus comes back into the panel.
    m_ui.wordPanel->setAccessibleDescription(m_game.spokenBoard());
    showGuessesLeft();
}

void HangmanWindow::layOutTiles(int count)
{
    m_letterBoard->layOutTiles(count);
}

void HangmanWindow::showAlphabet(const Alphabet &alphabet)
{
    m_letterBoard->showAlphabet(alphabet);
    // A language's own rule folds its letters; the setting is the classic lists'.
    m_ui.plainLettersMenu->setEnabled(alphabet.isClassic());
}

void HangmanWindow::setLetterEnabled(int index, bool enabled)
{
    m_letterBoard->letters().at(size_t(index))->setEnabled(enabled);
    showVerdict(index);
}

void HangmanWindow::setLettersShown(bool shown)
{
    for (ClickableLabel *letter : m_letterBoard->letters())
        letter->setVisible(shown);
}

void HangmanWindow::setGallowsPartVisible(int order, bool visible)
{
    GallowsPicture *gallows = m_ui.gallows;
    gallows->part(order)->setVisible(visible);
    int shown = 0;
    for (int i = 0; i < GallowsPicture::PartCount; ++i)
        shown += gallows->part(i)->isVisible() ? 1 : 0;
    gallows->setAccessibleName(QCoreApplication::translate("HangmanWindow", "%n of %1 wrong guesses", nullptr, shown).arg(GallowsPicture::PartCount));
    showGuessesLeft();
}

void HangmanWindow::setHintButtonVisible(bool visible)
{
    m_ui.hintButton->setVisible(visible);
    if (visible)
        m_ui.hintButton->raise(); // it stands in front of the alphabet panel
}

void HangmanWindow::setRestartGameEnabled(bool enabled)
{
    m_ui.restartGameMenu->setEnabled(enabled);
}

void HangmanWindow::setCountdown(int secondsLeft)
{
    m_ui.countdown->setVisible(secondsLeft >= 0);
    m_ui.countdown->setText(QCoreApplication::translate("HangmanWindow", "Time left: %1").arg(WordCountdown::clockText(secondsLeft)));
    m_ui.countdown->setAccessibleName(QCoreApplication::translate("HangmanWindow", "Time left, %1").arg(WordCountdown::spokenClock(secondsLeft)));
    if (m_ui.countdown->isVisible())
        m_ui.countdown->raise();
}

void HangmanWindow::showMatch(const Match &match)
{
    const bool teams = match.hasTeams();
    m_ui.turn->setVisible(teams);
    m_ui.match->setVisible(teams);
    m_ui.newMatchMenu->setEnabled(teams);
    if (teams) {
        const QString team = match.teams().at(match.turn());
        m_ui.turn->setText(QCoreApplication::translate("HangmanWindow", "Turn: %1").arg(team));
        // Heard without colons: a screen reader reads a colon out as a word.
        m_ui.turn->setAccessibleName(QCoreApplication::translate("HangmanWindow", "Turn, %1").arg(team));
        QStringList scores;
        QStringList spokenScores;
        for (int i = 0; i < match.teams().size(); ++i) {
            scores << QCoreApplication::translate("HangmanWindow", "%1: %2").arg(match.teams().at(i)).arg(match.score(i));
            spokenScores << QCoreApplication::translate("HangmanWindow", "%1, %2").arg(match.teams().at(i)).arg(match.score(i));
        }
        m_ui.match->setText(scores.join(QStringLiteral("    ")));
        m_ui.match->setAccessibleName(spokenScores.join(QStringLiteral(". ")));
        m_ui.turn->raise();
        m_ui.match->raise();
    }
    emit matchChanged();
}

// With "Show Guesses Left" the count is said too, whenever it has changed since it was last heard.
void HangmanWindow::say(const QString &text)
{
    describeTiles();
    QString sentence = text;
    if (!m_ui.guessesLeft->isHidden() && guessesLeftOnBoard() != m_spokenGuessesLeft) {
        m_spokenGuessesLeft = guessesLeftOnBoard();
        sentence += (sentence.isEmpty() ? QString() : QStringLiteral(" ")) + m_ui.guessesLeft->text() + QLatin1Char('.');
    }
    if (!sentence.isEmpty())
        m_voice->say(sentence);
}

void HangmanWindow::fillResult(bool won, const QString &word, const QString &definition)
{
    play(won ? SoundPlayer::Sound::Won : SoundPlayer::Sound::Lost);
    resultWindow(won).fill(word, definition);
}

void HangmanWindow::showResult(bool won)
{
    ResultWindow &window = resultWindow(won);
    window.setLastGuess(m_voice->lastSaid());
    window.show();
}

namespace {
// What the player does with the mouse and the keyboard, as against what the window system does.
bool isPlayerInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}
} // namespace

// Any other window of the program shown over the board (a message, an input box, the result
// window, Scores) holds the word's countdown until it is gone again.
void HangmanWindow::watchCovering(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide && type != QEvent::Destroy) || !watched->isWidgetType())
        return;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget == this || !widget->isWindow() || (type != QEvent::Destroy && (widget->windowType() == Qt::Popup
                                                                            || widget->windowType() == Qt::ToolTip)))
        return;
    const auto known = std::find(m_covering.begin(), m_covering.end(), widget);
    if (type == QEvent::Show && known == m_covering.end()) {
        m_covering.push_back(widget);
        m_game.holdCountdown();
    } else if (type != QEvent::Show && known != m_covering.end()) {
        m_covering.erase(known);
        m_game.releaseCountdown();
    }
}

bool HangmanWindow::eventFilter(QObject *watched, QEvent *event)
{
    watchCovering(watched, event);
    // The pause before a result takes no input in any window: the player sees the decided game.
    if (m_game.waiting() && isPlayerInput(event))
        return true;
    // Key preview: the window sees a typed letter before the control with the focus, which still gets it.
    if (event->type() != QEvent::KeyPress || !keyboardGuessing() || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    if (widget != target || widget->window() != this)
        return false; // the same key passed on to a parent, or typed in another window
    const auto *key = static_cast<QKeyEvent *>(event);
    // With Ctrl, Alt or Meta held a letter is a command keystroke, not a typed character.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // The text the layout gives the key, whatever it is: é, ñ, ж, λ.
    if (const auto index = m_game.letterIndexOfKey(key->text()))
        handle([this, i = *index] { apply(m_game.guessLetter(i)); });
    return false;
}

void HangmanWindow::closeEvent(QCloseEvent *event)
{
    m_game.ResetBoard(); // a pause under way ends here: no result window comes after
    SaveGameSettings();
    m_lists.closeAllFiles();
    event->accept();
    QCoreApplication::quit();
}
