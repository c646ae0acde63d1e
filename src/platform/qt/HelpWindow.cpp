/*
 * Shows a help file with its topic list and keyword search beside the topic's text. List rows,
 * chosen keywords, clicked links and the public show functions all lead to showTopic(), which sets
 * the text and marks the row together. Rows of the topic list and the data of keyword items are
 * indexes into m_file's topics, so setHelpFile() refills both lists whenever the file changes.
 * Signals of the topic list are blocked while code changes it, so that only the user's own choice
 * of a row opens a topic.
 */
#include "platform/qt/HelpWindow.h"

#include "platform/qt/HelpTopicHtml.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcutEvent>
#include <QTabBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Keyword items carry their topic's index under this role, as their row says nothing about the
// topic.
const int TopicRole = Qt::UserRole;
}

// The widgets start without a parent and get one when they are added to the tabs, a layout or the
// splitter, which settles who deletes them.
HelpWindow::HelpWindow(QWidget *parent)
    : QDialog(parent, Qt::Window),
      m_tabs(new QTabWidget),
      m_topicList(new QListWidget),
      m_searchPage(new QWidget),
      m_searchField(new QLineEdit),
      m_keywordList(new QListWidget),
      m_text(new QTextBrowser)
{
    setObjectName(QStringLiteral("helpWindow"));
    m_tabs->setObjectName(QStringLiteral("helpTabs"));
    m_topicList->setObjectName(QStringLiteral("topicList"));
    m_searchField->setObjectName(QStringLiteral("searchField"));
    m_keywordList->setObjectName(QStringLiteral("keywordList"));
    m_text->setObjectName(QStringLiteral("topicText"));
    m_topicList->setAccessibleName(tr("Contents"));
    m_keywordList->setAccessibleName(tr("Keywords"));
    m_text->setAccessibleName(tr("Topic"));

    auto *searchLabel = new QLabel(tr("&Type a word, then choose it from the list:"));
    searchLabel->setWordWrap(true);
    // Makes the label's access key move the focus to the field.
    searchLabel->setBuddy(m_searchField);
    m_searchField->setClearButtonEnabled(true);
    auto *searchLayout = new QVBoxLayout(m_searchPage);
    searchLayout->addWidget(searchLabel);
    searchLayout->addWidget(m_searchField);
    searchLayout->addWidget(m_keywordList);

    m_tabs->addTab(m_topicList, tr("&Contents"));
    m_tabs->addTab(m_searchPage, tr("&Search"));
    // Otherwise the browser would try to load "topic:3" as a document itself; this way it only
    // emits anchorClicked, handled below.
    m_text->setOpenLinks(false);
    // A caret the arrows move, so a screen reader reads the topic line by line; links stay reachable by Tab.
    m_text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse
                                    | Qt::LinksAccessibleByKeyboard | Qt::LinksAccessibleByMouse);

    auto *splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_text);
    // Extra width goes to the topic's text when the window grows.
    splitter->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    resize(720, 480);
    splitter->setSizes({240, 480});

    // The tab bar, not the tab widget, receives the shortcut events of the tabs' access keys.
    m_tabs->tabBar()->installEventFilter(this);

    connect(m_topicList, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when no topic is current.
        if (row >= 0)
            showTopic(row);
    });
    // textEdited is not emitted when code changes the text, so whoever clears the field must also
    // call fillKeywordList().
    connect(m_searchField, &QLineEdit::textEdited, this, &HelpWindow::fillKeywordList);
    connect(m_searchField, &QLineEdit::returnPressed, this, &HelpWindow::showChosenKeyword);
    connect(m_keywordList, &QListWidget::itemClicked, this, &HelpWindow::showChosenKeyword);
    connect(m_keywordList, &QListWidget::itemActivated, this, &HelpWindow::showChosenKeyword);
    connect(m_text, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) {
        const int topic = linkedHelpTopic(link);
        if (topic >= 0)
            showTopic(topic);
    });
    // Gives the window its default title and empty lists before a file is set.
    setHelpFile(HelpFile());
}

// Leaves the topic's text as it is, so one of the show functions has to be called next to bring in
// the new file's.
void HelpWindow::setHelpFile(const HelpFile &file)
{
    m_file = file;
    setWindowTitle(m_file.title().isEmpty() ? tr("Help") : m_file.title());
    // Clearing and filling the list can change its current row, which would open a topic.
    const QSignalBlocker blocker(m_topicList);
    m_topicList->clear();
    // Rows are added in topic order and must stay so, because a row number is used as a topic
    // index.
    for (const HelpTopic &topic : m_file.topics())
        m_topicList->addItem(topic.title);
    m_searchField->clear();
    fillKeywordList(QString());
}

void HelpWindow::showContents()
{
    m_tabs->setCurrentWidget(m_topicList);
    // Without topics the index is -1 and showTopic() does nothing.
    showTopic(m_file.contentsTopic());
}

void HelpWindow::showKeywordSearch()
{
    m_tabs->setCurrentWidget(m_searchPage);
    m_searchField->clear();
    fillKeywordList(QString());
    showTopic(m_file.contentsTopic());
    m_searchField->setFocus();
}

void HelpWindow::showContext(int contextNumber)
{
    const int topic = m_file.topicForContext(contextNumber);
    // For an unknown number the notice replaces the text, and the tab in front stays as it is.
    if (topic < 0) {
        showNotice(tr("Sorry, there is no help topic number %1.").arg(contextNumber));
        return;
    }
    m_tabs->setCurrentWidget(m_topicList);
    showTopic(topic);
}

void HelpWindow::showTopic(int topic)
{
    if (topic < 0 || topic >= static_cast<int>(m_file.topics().size()))
        return;
    m_text->setHtml(helpTopicHtml(m_file, topic));
    m_text->moveCursor(QTextCursor::Start);
    // Setting the row would otherwise emit currentRowChanged and show the same topic a second
    // time.
    const QSignalBlocker blocker(m_topicList);
    m_topicList->setCurrentRow(topic);
}

void HelpWindow::showNotice(const QString &text)
{
    m_text->setPlainText(text);
    const QSignalBlocker blocker(m_topicList);
    // With no row current, a click on the topic shown before is a change again and brings it back.
    m_topicList->setCurrentRow(-1);
}

// Matches anywhere in the keyword, so "hin" finds both "hint" and "Machine"; an empty search
// matches every keyword.
void HelpWindow::fillKeywordList(const QString &search)
{
    m_keywordList->clear();
    const std::vector<HelpKeyword> index = m_file.keywordIndex();
    for (const HelpKeyword &entry : index) {
        if (!entry.keyword.contains(search.trimmed(), Qt::CaseInsensitive))
            continue;
        // A keyword of several topics names each of them.
        const bool shared = std::count_if(index.begin(), index.end(), [&entry](const HelpKeyword &other) {
            // The index has a keyword once per topic, so a count above 1 means several topics.
            // "hint" in the topics "Play" and "Options" is listed as "hint (Play)" and "hint
            // (Options)".
            return other.keyword.compare(entry.keyword, Qt::CaseInsensitive) == 0;
        }) > 1;
        const QString text = shared ? tr("%1 (%2)").arg(entry.keyword, m_file.topics()[entry.topic].title) : entry.keyword;
        // Passing the list to the constructor appends the item and makes the list its owner.
        auto *item = new QListWidgetItem(text, m_keywordList);
        item->setData(TopicRole, entry.topic);
    }
    // Lets Enter in the search field show the first match at once. Selecting it opens nothing by
    // itself, as only clicks and activation are connected.
    m_keywordList->setCurrentRow(0);
}

void HelpWindow::showChosenKeyword()
{
    // There is no current item when the search matched nothing.
    if (const QListWidgetItem *item = m_keywordList->currentItem())
        showTopic(item->data(TopicRole).toInt());
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The search tab's access key goes on to its field, where the typing goes, not to the tab.
    if (watched == m_tabs->tabBar() && event->type() == QEvent::Shortcut) {
        const int search = m_tabs->indexOf(m_searchPage);
        // The key is taken from the tab's text as shown, so it follows the translation.
        if (static_cast<QShortcutEvent *>(event)->key() == QKeySequence::mnemonic(m_tabs->tabText(search))) {
            // The tab bar never sees the event once this returns true, so the tab has to be
            // switched here.
            m_tabs->setCurrentIndex(search);
            m_searchField->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
