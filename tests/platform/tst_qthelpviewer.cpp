/*
 * Writes a small help source to a temporary file once, gives each test a fresh viewer, and sends
 * it requests for a topic number, the contents or the keyword search. Results are read back from
 * the widgets of the one top-level HelpWindow, found by their object names. A test has to check
 * window() before it uses shownText(), which follows the found browser's pointer unchecked.
 * Expected rows and counts follow from the sample text, so changing that text changes them too.
 */
#include "platform/qt/HelpTopicHtml.h"
#include "platform/qt/HelpWindow.h"
#include "platform/qt/QtHelpViewer.h"
#include "platform/qt/ServiceWindow.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

namespace {
// A topic has two numbers: its position here, counted from 0, which list rows and links use, and
// its @context number. Technical Support is position 3 but context 22. The keywords make 1 + 3 + 2
// + 2 = 8 entries, "word lists" counting twice because two topics carry it.
const char *const SampleHelp =
    "@title Sample Help\n"
    "@topic Welcome\n"
    "@keywords hello\n"
    "Hello.\n"
    "@topic How to play\n"
    "@contents\n"
    "@keywords letters; gallows; word lists\n"
    "Guess letters. See [[Technical Support]].\n"
    "@topic Word List Editor\n"
    "@context 4\n"
    "@keywords word lists; Add\n"
    "Edit your words.\n"
    "@topic Technical Support\n"
    "@context 22\n"
    "@keywords settings; backups\n"
    "Settings live in a file.\n";

// Keeps the rows in list order, so comparing the result checks the sorting as well as the
// contents.
QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}
}

// Drives the viewer through its requests and looks at its one window.
class TestQtHelpViewer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once before the first test and init() before each one: the help
    // file is shared, the viewer is not.
    void initTestCase();
    void init();
    void showsTheTopicOfAContextNumber();
    void showsTheContentsTopic();
    void opensTheSearchWithNoKey();
    void searchFindsTopicsByKeyword();
    void linkOpensItsTopic();
    void reusesOneWindow();
    void isADialogThatEscCloses();
    void topicIsReadLineByLineFromItsTop();
    void searchKeyGoesToTheSearchField();
    void missingFileShowsANotice();
    void unknownContextShowsANotice();
    void findsTheProgramHelpFileBesideTheProgram();

private:
    // Null both for no window and for several, so QVERIFY(window()) rules out either case.
    HelpWindow *window() const;
    // Looks the window up anew at each call. The result is null when no child has both this type
    // and this object name.
    template <typename T> T *part(const char *name) const { return window() ? window()->findChild<T *>(QLatin1String(name)) : nullptr; }
    QString shownText() const { return part<QTextBrowser>("topicText")->toPlainText(); }

    // Removes the directory and its files when destroyed. Members go in reverse order, so the
    // viewer is gone before its help file is.
    QTemporaryDir m_dir;
    QString m_helpFile;
    std::unique_ptr<QtHelpViewer> m_viewer;
};

HelpWindow *TestQtHelpViewer::window() const
{
    HelpWindow *found = nullptr;
    // Top-level widgets include hidden ones, so a closed window that still exists is counted too.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *help = qobject_cast<HelpWindow *>(w)) {
            if (found)
                return nullptr; // more than one: the viewer must reuse its window
            found = help;
        }
    }
    return found;
}

void TestQtHelpViewer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_helpFile = m_dir.filePath(QStringLiteral("SAMPLE.HLP"));
    QFile file(m_helpFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The QFile destructor flushes and closes the file on return, before a test reads it.
    file.write(SampleHelp);
}

void TestQtHelpViewer::init()
{
    // The assignment destroys the previous viewer. A window that outlived it would be counted by
    // window() beside the new one and fail the next test.
    m_viewer = std::make_unique<QtHelpViewer>(QStringList{QStringLiteral("en-US")}); // the English help, whatever the desktop
}

void TestQtHelpViewer::showsTheTopicOfAContextNumber()
{
    m_viewer->showContext(m_helpFile, 22);

    QVERIFY(window());
    QVERIFY(window()->isVisible());
    QVERIFY(!window()->isModal());
    QVERIFY(isServiceWindow(window()));
    QCOMPARE(window()->windowTitle(), QStringLiteral("Sample Help"));
    // The line break after the title makes this match the whole heading, not just the beginning of
    // a longer one.
    QVERIFY(shownText().startsWith(QStringLiteral("Technical Support\n")));
    QVERIFY(shownText().contains(QStringLiteral("Settings live in a file.")));
    QCOMPARE(part<QListWidget>("topicList")->currentRow(), 3);
    QCOMPARE(itemTexts(part<QListWidget>("topicList")),
             (QStringList{"Welcome", "How to play", "Word List Editor", "Technical Support"}));
}

void TestQtHelpViewer::showsTheContentsTopic()
{
    // Moves to Word List Editor, row 2, first, so the contents request has to change the topic and
    // not merely leave a starting state.
    m_viewer->showContext(m_helpFile, 4);
    m_viewer->showContents(m_helpFile);

    QVERIFY(window());
    QVERIFY(shownText().startsWith(QStringLiteral("How to play\n"))); // the marked topic, not the first
    QCOMPARE(part<QListWidget>("topicList")->currentRow(), 1);
    QCOMPARE(part<QTabWidget>("helpTabs")->currentWidget(), part<QListWidget>("topicList"));
}

void TestQtHelpViewer::opensTheSearchWithNoKey()
{
    m_viewer->showKeywordSearch(m_helpFile);

    QVERIFY(window());
    auto *search = part<QLineEdit>("searchField");
    QVERIFY(search->isVisible()); // its tab is the current one
    QVERIFY(search->text().isEmpty());
    // Asks the window for its own focus widget, which works even if the desktop has not made the
    // window active.
    QCOMPARE(window()->focusWidget(), search);
    // A keyword of one topic stands alone; one shared by two topics gets an entry for each, with
    // the topic's title in parentheses.
    QCOMPARE(itemTexts(part<QListWidget>("keywordList")),
             (QStringList{"Add", "backups", "gallows", "hello", "letters", "settings", "word lists (How to play)",
                          "word lists (Word List Editor)"}));
}

void TestQtHelpViewer::searchFindsTopicsByKeyword()
{
    m_viewer->showKeywordSearch(m_helpFile);
    QVERIFY(window());
    auto *search = part<QLineEdit>("searchField");
    auto *keywords = part<QListWidget>("keywordList");

    // Capitals and a piece from the middle of "word lists": the match ignores case and may begin
    // anywhere in the keyword.
    QTest::keyClicks(search, QStringLiteral("LIST"));
    QCOMPARE(itemTexts(keywords), (QStringList{"word lists (How to play)", "word lists (Word List Editor)"}));
    // Picks the second match, so Return in the search field must open the chosen row and not
    // simply the first.
    keywords->setCurrentRow(1);
    QTest::keyClick(search, Qt::Key_Return);
    QVERIFY(shownText().startsWith(QStringLiteral("Word List Editor\n")));

    // Without this the next keys would be added to "LIST" and match nothing.
    search->clear();
    QTest::keyClicks(search, QStringLiteral("back"));
    QTest::keyClick(search, Qt::Key_Return); // the first match
    QVERIFY(shownText().startsWith(QStringLiteral("Technical Support\n")));

    // Asking for the search again starts it afresh.
    m_viewer->showKeywordSearch(m_helpFile);
    // The pointers fetched above are used again, so a repeated search must reset the existing
    // widgets, not replace them.
    QVERIFY(search->text().isEmpty());
    QCOMPARE(keywords->count(), 8);
}

void TestQtHelpViewer::linkOpensItsTopic()
{
    m_viewer->showContents(m_helpFile);
    QVERIFY(window());
    auto *text = part<QTextBrowser>("topicText");
    // The [[Technical Support]] mark in the source must have become a link to position 3.
    QVERIFY(text->toHtml().contains(helpTopicLink(3).toString()));

    // Emitting the signal stands in for a mouse click, so the test does not depend on where the
    // link is laid out.
    emit text->anchorClicked(helpTopicLink(3));
    QVERIFY(shownText().startsWith(QStringLiteral("Technical Support\n")));
    // An address that is no topic link must leave the shown topic as it is.
    emit text->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
    QVERIFY(shownText().startsWith(QStringLiteral("Technical Support\n")));
}

void TestQtHelpViewer::reusesOneWindow()
{
    m_viewer->showContents(m_helpFile);
    HelpWindow *first = window();
    QVERIFY(first);
    // The pointer is used after this, so closing must hide the window and not delete it.
    first->close();
    m_viewer->showKeywordSearch(m_helpFile);
    m_viewer->showContext(m_helpFile, 22);

    QCOMPARE(window(), first); // window() also fails on a second window
    QVERIFY(first->isVisible());
}

// To a screen reader a dialog with named lists, not a filler; Esc closes it as in any viewer.
void TestQtHelpViewer::isADialogThatEscCloses()
{
    m_viewer->showContents(m_helpFile);
    HelpWindow *help = window();
    QVERIFY(help);
    help->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, and the Esc
    // key below is sent to it.
    QVERIFY(QTest::qWaitForWindowActive(help));
    QCOMPARE(QAccessible::queryAccessibleInterface(help)->role(), QAccessible::Dialog);
    QCOMPARE(QAccessible::queryAccessibleInterface(part<QListWidget>("topicList"))->text(QAccessible::Name),
             QStringLiteral("Contents"));
    QCOMPARE(QAccessible::queryAccessibleInterface(part<QListWidget>("keywordList"))->text(QAccessible::Name),
             QStringLiteral("Keywords"));
    part<QListWidget>("topicList")->setFocus();
    // The key goes to the focused list, not to the dialog, so it must find its way up from a
    // child.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(help->isHidden());
    m_viewer->showContents(m_helpFile); // and it opens again
    QVERIFY(window()->isVisible());
}

// A listener reads a topic with the arrows: a caret that starts at the top of each topic shown.
void TestQtHelpViewer::topicIsReadLineByLineFromItsTop()
{
    m_viewer->showContext(m_helpFile, 22);
    HelpWindow *help = window();
    QVERIFY(help);
    auto *text = part<QTextBrowser>("topicText");
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Down);
    // Block 0 is the title, so one Down from the top lands in block 1.
    QCOMPARE(text->textCursor().blockNumber(), 1);

    // The caret is in block 1 at this point, so position 0 below shows that a new topic resets it.
    emit text->anchorClicked(helpTopicLink(1));
    QVERIFY(shownText().startsWith(QStringLiteral("How to play\n")));
    QCOMPARE(text->textCursor().position(), 0);
    QTest::keyClick(text, Qt::Key_Down);
    QCOMPARE(text->textCursor().blockNumber(), 1);
}

void TestQtHelpViewer::searchKeyGoesToTheSearchField()
{
    m_viewer->showContents(m_helpFile);
    HelpWindow *help = window();
    QVERIFY(help);
    help->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    part<QTextBrowser>("topicText")->setFocus();
    // Sent to the window while the topic text has the focus: Alt+S must work as a shortcut of the
    // whole window.
    QTest::keyClick(help, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), part<QLineEdit>("searchField"));
}

void TestQtHelpViewer::missingFileShowsANotice()
{
    const QString missing = m_dir.filePath(QStringLiteral("MISSING.HLP"));
    // Fills the lists from a good file first, so the empty lists below prove that a failed load
    // clears them.
    m_viewer->showContents(m_helpFile);
    m_viewer->showContext(missing, 22);

    QVERIFY(window());
    QVERIFY(window()->isVisible());
    QVERIFY(shownText().contains(QStringLiteral("help is not available")));
    QVERIFY(shownText().contains(QDir::toNativeSeparators(missing)));
    QCOMPARE(part<QListWidget>("topicList")->count(), 0);

    m_viewer->showKeywordSearch(missing);
    QCOMPARE(part<QListWidget>("keywordList")->count(), 0);
    QVERIFY(shownText().contains(QStringLiteral("help is not available")));

    // A file that exists but holds nothing gets a notice of its own, different from the one for a
    // missing file.
    const QString empty = m_dir.filePath(QStringLiteral("EMPTY.HLP"));
    QFile file(empty);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    m_viewer->showContents(empty);
    QVERIFY(shownText().contains(QStringLiteral("holds no help topics")));
}

void TestQtHelpViewer::unknownContextShowsANotice()
{
    // The sample has only the context numbers 4 and 22.
    m_viewer->showContext(m_helpFile, 7);

    QVERIFY(window());
    QVERIFY(shownText().contains(QStringLiteral("no help topic number 7")));
    QCOMPARE(part<QListWidget>("topicList")->count(), 4); // the other topics stay at hand
    // Row -1 means no current row: no topic is marked while the notice is shown.
    QCOMPARE(part<QListWidget>("topicList")->currentRow(), -1);
}

void TestQtHelpViewer::findsTheProgramHelpFileBesideTheProgram()
{
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_viewer->showContext(HelpFileName, 22);
    // Restored before the checks on the window, because a failing QVERIFY returns at once and
    // would leave later tests in the temporary directory.
    QVERIFY(QDir::setCurrent(before));

    QVERIFY(window());
    QVERIFY(shownText().startsWith(QStringLiteral("Technical Support\n")));
    // The sample text has no such name, so this shows that the program's own help file was read.
    QVERIFY(shownText().contains(QStringLiteral("Hangman.ini")));
}

QTEST_MAIN(TestQtHelpViewer)
#include "tst_qthelpviewer.moc"
