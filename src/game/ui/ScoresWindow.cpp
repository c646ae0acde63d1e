/*
 * Shows a score book's totals and most missed words, and the team scores of a match, in a dialog
 * built once and refilled by refresh(). Opening the window, changing the list format and clearing
 * the scores all go through refresh(), which reads everything again. Nothing here listens to the
 * book or the match, so a change made elsewhere shows only after a call to refresh(). The book,
 * match and platform are held by reference and must outlive the window.
 */
#include "game/ui/ScoresWindow.h"

#include "game/Match.h"
#include "game/ScoreBook.h"
#include "platform/Platform.h"
#include "platform/qt/ServiceWindow.h"
#include "base/Translated.h"
#include "presentation/widgets/SpokenControls.h"
#include "wordlist/WordOrder.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Only marked for translation here: this static is set before main() can install a translator, so
// the text is translated at each use.
const QString ScoresWindow::Title = QT_TRANSLATE_NOOP("ScoresWindow", "Scores");

namespace {
// The label starts empty and refresh() fills it. Its text can be selected with the mouse.
QLabel *namedLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}
} // namespace

// The missed words follow the classic format's order until setListFormat() gives another.
ScoresWindow::ScoresWindow(ScoreBook &scores, const Match &match, Platform &platform, QWidget *parent)
    : QDialog(parent), m_scores(scores), m_match(match), m_platform(platform), m_order(orderLanguageOf(ListFormat::classic()))
{
    setObjectName(QStringLiteral("ScoresWindow"));
    setWindowTitle(translated("ScoresWindow", Title));
    // A look at the scores is no visit to another window: the game goes on when the player comes back.
    markServiceWindow(this);

    auto *matchBox = new QGroupBox(QCoreApplication::translate("ScoresWindow", "This match"), this);
    m_ui.matchBox = matchBox;
    m_ui.match = namedLabel("match", matchBox);
    (new QVBoxLayout(matchBox))->addWidget(m_ui.match);
    m_ui.list = namedLabel("list", this);
    auto *sessionBox = new QGroupBox(QCoreApplication::translate("ScoresWindow", "Since this list was opened"), this);
    m_ui.session = namedLabel("session", sessionBox);
    (new QVBoxLayout(sessionBox))->addWidget(m_ui.session);
    auto *keptBox = new QGroupBox(QCoreApplication::translate("ScoresWindow", "All games with this list"), this);
    m_ui.kept = namedLabel("kept", keptBox);
    (new QVBoxLayout(keptBox))->addWidget(m_ui.kept);

    auto *missedBox = new QGroupBox(QCoreApplication::translate("ScoresWindow", "Words missed most often"), this);
    m_ui.missed = new QTreeWidget(missedBox);
    m_ui.missed->setObjectName(QStringLiteral("missed"));
    m_ui.missed->setHeaderLabels({QCoreApplication::translate("ScoresWindow", "Word"), QCoreApplication::translate("ScoresWindow", "Times missed")});
    // The list is flat, so no space is kept for expanding arrows.
    m_ui.missed->setRootIsDecorated(false);
    m_ui.missed->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_ui.missed->setAccessibleName(QCoreApplication::translate("ScoresWindow", "Words missed most often"));
    (new QVBoxLayout(missedBox))->addWidget(m_ui.missed);
    // Wrapped because its text can hold a whole folder path, which would otherwise widen the
    // window.
    m_ui.problem = namedLabel("problem", this);
    m_ui.problem->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(this);
    // The box's own accepted and rejected signals are not connected; each button gets its own
    // connection below.
    QPushButton *clear = buttons->addButton(QCoreApplication::translate("ScoresWindow", "Clear Scores"), QDialogButtonBox::ActionRole);
    clear->setObjectName(QStringLiteral("clear"));
    // Push buttons in a dialog are auto-default, so without this Enter could land on the button
    // that clears the scores.
    clear->setAutoDefault(false);
    QPushButton *close = buttons->addButton(QCoreApplication::translate("ScoresWindow", "Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("close"));
    connect(clear, &QPushButton::clicked, this, [this] { clearScores(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(matchBox);
    layout->addWidget(m_ui.list);
    layout->addWidget(sessionBox);
    layout->addWidget(keptBox);
    // The stretch of 1 gives the missed words the extra height when the window grows.
    layout->addWidget(missedBox, 1);
    layout->addWidget(m_ui.problem);
    layout->addWidget(buttons);
    resize(360, 420);
}

// Filled before it is shown, so old numbers never appear. Raising and activating bring forward a
// window that is already open behind the game.
void ScoresWindow::showScores()
{
    refresh();
    show();
    raise();
    activateWindow();
}

// The order has to be set before the refresh, which passes it to mostMissed().
void ScoresWindow::setListFormat(const ListFormat &format)
{
    m_order = orderLanguageOf(format);
    refresh();
}

void ScoresWindow::refresh()
{
    // The whole box goes, heading included, when no teams play.
    m_ui.matchBox->setVisible(m_match.hasTeams());
    QStringList teams;
    // The index ties a team's name to its score: Red with 3 and Blue with 1 give "Red: 3    Blue:
    // 1".
    for (int i = 0; i < m_match.teams().size(); ++i)
        teams << QCoreApplication::translate("ScoresWindow", "%1: %2").arg(m_match.teams().at(i)).arg(m_match.score(i));
    m_ui.match->setText(teams.join(QStringLiteral("    ")));
    // An empty path means that no list is open; otherwise the label shows the file name without
    // its folders.
    const QString list = m_scores.listPath();
    m_ui.list->setText(list.isEmpty() ? QCoreApplication::translate("ScoresWindow", "No word list is open.")
                                      : QCoreApplication::translate("ScoresWindow", "Word list: %1").arg(QFileInfo(list).fileName()));
    const ScoreBook::Totals &s = m_scores.session();
    m_ui.session->setText(QCoreApplication::translate("ScoresWindow", "Wins: %1    Losses: %2    Wins in a row: %3").arg(s.wins).arg(s.losses).arg(s.run));
    const ScoreBook::Totals &k = m_scores.kept();
    m_ui.kept->setText(QCoreApplication::translate("ScoresWindow", "Wins: %1    Losses: %2").arg(k.wins).arg(k.losses));
    // Heard with the window and at each Tab, with the heading that says which count it is.
    const QStringList spoken = {
        list.isEmpty() ? m_ui.list->text() : QCoreApplication::translate("ScoresWindow", "Word list, %1.").arg(QFileInfo(list).fileName()),
        QCoreApplication::translate("ScoresWindow", "Since this list was opened, wins %1, losses %2, wins in a row %3.").arg(s.wins).arg(s.losses).arg(s.run),
        QCoreApplication::translate("ScoresWindow", "All games with this list, wins %1, losses %2.").arg(k.wins).arg(k.losses)};
    // The indexes follow the order of the entries in spoken: list, session, all games. A new entry
    // has to keep these three in step.
    makeLineReadByTab(m_ui.list, spoken[0]);
    makeLineReadByTab(m_ui.session, spoken[1]);
    makeLineReadByTab(m_ui.kept, spoken[2]);
    setAccessibleDescription(spoken.join(QLatin1Char(' ')));
    // Emptied first, or each refresh would add the same words again. The column headings stay.
    m_ui.missed->clear();
    for (const ScoreBook::Missed &m : m_scores.mostMissed(m_order)) {
        // The item is appended to the tree, which owns it. Sorting is not turned on, so the rows
        // keep the order mostMissed() returns.
        auto *item = new QTreeWidgetItem(m_ui.missed, {m.word, QString::number(m.count)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Both problems can hold at once and then take a line each; with neither, the label is hidden
    // and takes no room.
    QStringList problems;
    if (!m_scores.unreadableKeptAt().isEmpty())
        problems << QCoreApplication::translate("ScoresWindow", "Earlier scores of this list could not be read; they are kept in %1.")
                        .arg(QDir::toNativeSeparators(m_scores.unreadableKeptAt()));
    if (!m_scores.saveProblem().isEmpty())
        problems << QCoreApplication::translate("ScoresWindow", "The scores could not be kept: %1").arg(m_scores.saveProblem());
    m_ui.problem->setText(problems.join(QLatin1Char('\n')));
    m_ui.problem->setVisible(!problems.isEmpty());
}

void ScoresWindow::clearScores()
{
    const QString name = m_scores.listPath().isEmpty() ? QCoreApplication::translate("ScoresWindow", "this list") : QFileInfo(m_scores.listPath()).fileName();
    // Any answer but Yes leaves the scores and the window as they were.
    if (!m_platform.messages.askYesNo(QCoreApplication::translate("ScoresWindow", "Clear the scores and the missed words of %1?").arg(name), translated("ScoresWindow", Title)))
        return;
    // clear() returns a value only when it failed. The refresh below runs in either case, so the
    // window shows what the book holds afterwards.
    if (const auto failed = m_scores.clear())
        m_platform.messages.showMessage(QCoreApplication::translate("ScoresWindow", "The scores could not be cleared: %1").arg(failed->description),
                                        translated("ScoresWindow", Title));
    refresh();
}
