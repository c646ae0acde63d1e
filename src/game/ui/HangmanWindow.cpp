#include "game/ui/HangmanWindow.h"

#include "presentation/widgets/ActivationWatcher.h"
#include "platform/Platform.h"
#include "presentation/widgets/ClickableLabel.h"
#include "presentation/forms/FormBuilder.h"
#include "presentation/forms/FormDefinitions.h"
#include "presentation/widgets/GallowsPart.h"
#include "presentation/widgets/GallowsPicture.h"
#include "wordlist/ErrorReporter.h"
#include "wordlist/GameSettings.h"
#include "wordlist/ListState.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

HangmanWindow::HangmanWindow(ListState &lists, Platform &platform, ErrorReporter &errors, Pacing &pacing,
                             SettingsStore &settings)
    : m_lists(lists),
      m_platform(platform),
      m_settings(settings),
      m_form(buildForm(hangmanForm(), this)),
      m_game(lists, platform, errors, pacing, *this)
{
    setWindowTitle(ProgramTitle);
    Tilepaper();
    connectControls();
    loadSettings();
    qApp->installEventFilter(this);
    new ActivationHandBack(this);
    m_activation = new ActivationWatcher(this);
    connect(m_activation, &ActivationWatcher::activated, this, &HangmanWindow::onActivated);
}

HangmanWindow::~HangmanWindow() = default;

ResultWindow &HangmanWindow::resultWindow(bool won)
{
    // Built at the first game's end, not before the window is first shown.
    std::unique_ptr<ResultWindow> &window = won ? m_congrats : m_sorry;
    if (!window)
        window = std::make_unique<ResultWindow>(won ? congratsForm() : sorryForm(), this);
    return *window;
}

void HangmanWindow::connectControls()
{
    for (int i = 0; i < HangmanGame::LetterCount; ++i) {
        auto *button = m_form->control<ClickableLabel>(QStringLiteral("Label1"), i);
        connect(button, &ClickableLabel::clicked, this, [this, i] { handle([this, i] { m_game.guessLetter(i); }); });
    }
    connect(m_form->control<QAbstractButton>(QStringLiteral("HintButton")), &QAbstractButton::clicked, this,
            [this] { m_game.showHint(); });

    const auto onMenu = [this](const char *name, std::function<void()> command) {
        connect(m_form->action(QLatin1String(name)), &QAction::triggered, this, [this, command] { handle(command); });
    };
    onMenu("BeginGameMenu", [this] { m_game.StartNewGame(); });
    onMenu("SelectDatabaseMenu", [this] { selectWordList(); });
    onMenu("CreateNewMenu", [this] {
        if (m_showCreateNewList)
            m_showCreateNewList();
    });
    onMenu("TransferToDatabaseMenu", [this] {
        m_game.ResetBoard();
        if (m_showTransferWords)
            m_showTransferWords();
    });
    onMenu("EditDatabaseMenu", [this] {
        m_game.ResetBoard();
        if (m_showEditWordList)
            m_showEditWordList();
    });
    onMenu("HintsEnabledMenu", [this] {
        m_game.toggleHintsEnabled();
        m_form->action(QStringLiteral("HintsEnabledMenu"))->setChecked(m_game.hintsEnabled());
    });
    onMenu("WhenShownMenu", [this] { m_game.askHintThreshold(); });
    onMenu("ExitMenu", [this] { close(); });
    onMenu("HowToPlayMenu", [this] { m_platform.help.showContents(HelpFileName); });
    onMenu("HelpTopicsMenu", [this] { m_platform.help.showKeywordSearch(HelpFileName); });
    onMenu("TechSupportMenu", [this] { m_platform.help.showContext(HelpFileName, 22); });
    onMenu("AboutHangmanMenu", [this] { m_about.show(); });
}

void HangmanWindow::loadSettings()
{
    const GameSettings stored = GameSettings::read(m_settings);
    m_lists.DatabaseFile = stored.Words;
    m_form->action(QStringLiteral("HintsEnabledMenu"))->setChecked(stored.ShowHints);
    m_game.setHintsEnabled(stored.ShowHints);
    m_game.applyThreshold(stored.hintThreshold);
    m_form->action(QStringLiteral("EnableKeyboardMenu"))->setChecked(stored.Keyboard);
    FirstActivation = true;
}

void HangmanWindow::SaveGameSettings()
{
    GameSettings current;
    current.Words = m_lists.DatabaseFile;
    current.ShowHints = m_form->action(QStringLiteral("HintsEnabledMenu"))->isChecked();
    current.hintThreshold = m_game.hintThreshold;
    current.Keyboard = keyboardGuessing();
    current.write(m_settings);
}

bool HangmanWindow::keyboardGuessing() const
{
    return m_form->action(QStringLiteral("EnableKeyboardMenu"))->isChecked();
}

void HangmanWindow::Tilepaper()
{
    // A texture brush tiles the pattern row by row from the top left, and again after every resize.
    const QPixmap tile = m_form->control<QLabel>(QStringLiteral("TileBox"))->pixmap();
    QPalette palette = m_form->client()->palette();
    palette.setBrush(QPalette::Window, QBrush(tile));
    m_form->client()->setPalette(palette);
    m_form->client()->setAutoFillBackground(true);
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
    showListPath(m_lists.DatabaseFile);
    if (FirstActivation) {
        if (!m_lists.DatabaseFile.isEmpty())
            m_lists.LoadWordList();
        else if (m_showWelcome)
            m_showWelcome();
        m_game.ResetBoard();
        FirstActivation = false;
    }
    m_game.startGameOnActivation();
    --m_busy;
    // The windows this activation showed (the Welcome window) are behind it now.
    m_activation->forgetOtherWindows();
    m_activationPending = false;
}

void HangmanWindow::selectWordList()
{
    m_lists.CloseWordList(m_lists.DatabaseFile, m_lists.ListFileNumber);
    m_lists.DatabaseFile.clear();
    setRestartGameEnabled(false);
    m_game.ResetBoard();
    const OpenFileResult chosen = m_platform.files.askOpenFileName({QString(), WordListFilter, 1, QString()});
    if (chosen.cancelled) {
        showListPath(m_lists.DatabaseFile);
        return;
    }
    m_lists.DatabaseFile = chosen.path;
    m_lists.LoadWordList();
    if (!m_lists.DatabaseFile.isEmpty())
        m_game.StartNewGame();
}

void HangmanWindow::showListPath(const QString &path)
{
    m_form->control<QLabel>(QStringLiteral("DatabaseLabel"))->setText(path);
}

void HangmanWindow::setTile(int position, const QString &caption, bool visible)
{
    QLabel *tile = m_form->control<QLabel>(QStringLiteral("Letter"), position);
    tile->setText(caption);
    tile->setVisible(visible);
    // Read out as one text, the word so far: "C, blank, T".
    QStringList spoken;
    for (int i = 0; i < HangmanGame::TileCount; ++i) {
        const QLabel *shown = m_form->control<QLabel>(QStringLiteral("Letter"), i);
        if (!shown->isHidden())
            spoken << (shown->text().trimmed().isEmpty() ? QStringLiteral("blank") : shown->text().trimmed());
    }
    m_form->widget(QStringLiteral("SSPanel4"))->setAccessibleName(spoken.join(QStringLiteral(", ")));
}

void HangmanWindow::setLetterEnabled(int index, bool enabled)
{
    m_form->control<QWidget>(QStringLiteral("Label1"), index)->setEnabled(enabled);
}

void HangmanWindow::setLettersShown(bool shown)
{
    for (int i = 0; i < HangmanGame::LetterCount; ++i)
        m_form->control<QWidget>(QStringLiteral("Label1"), i)->setVisible(shown);
}

void HangmanWindow::setGallowsPartVisible(int order, bool visible)
{
    auto *gallows = m_form->control<GallowsPicture>(QStringLiteral("Picture1"));
    gallows->part(order)->setVisible(visible);
    int shown = 0;
    for (int i = 0; i < GallowsPicture::PartCount; ++i)
        shown += gallows->part(i)->isVisible() ? 1 : 0;
    gallows->setAccessibleName(QStringLiteral("%1 of %2 wrong guesses").arg(shown).arg(GallowsPicture::PartCount));
}

void HangmanWindow::setHintButtonVisible(bool visible)
{
    QWidget *button = m_form->control<QWidget>(QStringLiteral("HintButton"));
    button->setVisible(visible);
    if (visible)
        button->raise(); // it stands in front of the alphabet panel
}

void HangmanWindow::setRestartGameEnabled(bool enabled)
{
    m_form->action(QStringLiteral("BeginGameMenu"))->setEnabled(enabled);
}

void HangmanWindow::pumpEvents()
{
    QCoreApplication::processEvents();
}

void HangmanWindow::fillResult(bool won, const QString &word, const QString &definition)
{
    resultWindow(won).fill(word, definition);
}

void HangmanWindow::showResultModal(bool won)
{
    resultWindow(won).exec();
}

bool HangmanWindow::eventFilter(QObject *watched, QEvent *event)
{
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
    const QString text = key->text();
    if (text.size() == 1) {
        if (const auto index = HangmanGame::letterIndexOfKey(text.at(0)))
            handle([this, i = *index] { m_game.guessLetter(i); });
    }
    return false;
}

void HangmanWindow::closeEvent(QCloseEvent *event)
{
    SaveGameSettings();
    m_lists.files().closeAll();
    event->accept();
    QCoreApplication::quit();
}
