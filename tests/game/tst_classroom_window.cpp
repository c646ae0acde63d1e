/*
 * Drives the classroom commands through real windows: a test builds its own WindowFixture, starts
 * it on a small word list, triggers menu actions or guesses letters, and reads the outcome from
 * labels, trees, settings, spoken text or PDFs. Dialog answers, the next record to be drawn and
 * the callbacks for modal windows are queued first, since the action or guess that follows
 * consumes them. The scripted clock stands in for waiting where a countdown is tested. Printed and
 * saved sheets are turned back into text by an external tool, and some checks are skipped where it
 * is not installed. Tests share only the constant word list, so they can run in any order.
 */
#include "support/WindowFixture.h"
#include "editors/ui/DatabaseEditorWindow.h"
#include "editors/ui/WorksheetWindow.h"
#include "game/ScoreBook.h"
#include "presentation/widgets/ScreenReaderVoice.h"
#include "presentation/widgets/SimpleComboBox.h"
#include "presentation/widgets/SortedListBox.h"
#include "game/ui/ScoresWindow.h"

#include <QAccessible>
#include <QDir>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QtTest>

namespace {
// The order matters: the tests pick words by record number, counted from 1. Record 1 is banana and
// record 2 is kiwi, so startWithList(Fruit, 2) begins with kiwi and queueRecord(1, 2) makes banana
// the next draw out of two.
const WindowFixture::Words Fruit = {{"banana", "A long yellow fruit."}, {"kiwi", "A small furry fruit."}};

// A snapshot of the words already drawn from the list. It holds its own copy of the words, so
// games played afterwards do not change what was taken before them.
struct History
{
    std::vector<QString> words;
    qint16 count;
    bool operator==(const History &o) const { return words == o.words && count == o.count; }
};
History historyOf(HangmanGame &g) { return {g.usedWords(), g.usedWordCount()}; }

// Gives the text of a PDF as pdftotext extracts it. The result is empty when the program cannot be
// started or reads nothing, so a check that a word is absent means something only beside one that
// another word is present.
QString pdfText(const QString &pdf)
{
    QProcess p;
    // The final "-" sends the text to standard output instead of a file beside the PDF. UTF-8 is
    // asked for because the output is decoded as UTF-8 below, which keeps letters such as ö
    // intact.
    p.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

// The classroom's commands through the windows, on scripted services: the rules are tested in the core.
class ClassroomWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void aSecretWordIsPlayedAndWon()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        // Taken before the secret word is played, so that the history can be checked on both sides
        // of it.
        const History before = historyOf(f.game());
        f.scripted.answerWord("o'clock", "Said of the hour: one O'CLOCK.");
        f.action("SecretWordMenu")->trigger();
        QCOMPARE(f.game().currentWord(), QStringLiteral("o'clock"));
        QVERIFY(f.game().playingSecretWord());
        // The apostrophe stands on the board from the start, as it is not a letter to guess: seven
        // characters give one apostrophe and six blanks.
        QCOMPARE(f.tiles(), QStringLiteral("_'_____"));
        // The word is blanked out of its own hint whatever its case: O'CLOCK becomes seven
        // underscores. Here the apostrophe is covered too, unlike on the tiles.
        QCOMPARE(f.game().hintText(), QStringLiteral("Said of the hour: one _______."));
        // These three letters fill both O's and both C's and the L, leaving only K. The word is
        // still open while the result window's answer and the next draw are queued.
        for (QChar c : QStringLiteral("OCL"))
            f.guess(c);
        QString shown;
        f.queueRecord(2, 2);
        // The callback reads the label while the Congrats window is still open. After OK is
        // pressed the window may be gone, so the text is copied out here.
        f.answerModal("Congrats", "OKButton", [&](QWidget *w) { shown = w->findChild<QLabel *>("WordLabel")->text(); });
        f.guess('K');
        // The result follows the deciding guess after a pause, so the text is awaited for up to
        // five seconds rather than compared straight away.
        QTRY_COMPARE_WITH_TIMEOUT(shown, QStringLiteral("o'clock"), 5000);
        // The next game draws from the list again; the draw's history never saw the secret word.
        QVERIFY(QTest::qWaitFor([&] { return f.game().currentWord() == QStringLiteral("kiwi"); }, 5000));
        // The flag belongs to one word only: it must be off again once the list's next word is on
        // the board.
        QVERIFY(!f.game().playingSecretWord());
        QVERIFY(!std::count(before.words.begin(), before.words.end(), QStringLiteral("o'clock")));
        QVERIFY(!std::count(f.game().usedWords().begin(), f.game().usedWords().end(), QStringLiteral("o'clock")));
        QCOMPARE(f.program->scores().session().wins, 0); // none of the list's words: not in its scores
        QVERIFY(f.program->scores().mostMissed(QLocale::c()).empty());
        QVERIFY(f.scripted.verifyNothingUnexpected());
    }

    void aSecretWordIsPlayedAndLost()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 2));
        const History before = historyOf(f.game());
        f.scripted.answerWord("zebra");
        f.action("SecretWordMenu")->trigger();
        // This secret word was given without a hint, so the board falls back to the standard text
        // instead of showing an empty hint.
        QCOMPARE(f.game().hintText(), HangmanGame::NoHintText);
        // Nine letters that are not in zebra. The tenth wrong guess, M, completes the gallows, and
        // it comes only after the Sorry window's answer and the next record are in place.
        for (QChar c : QStringLiteral("CDFGHIJKL"))
            f.guess(c);
        QString shown;
        f.answerModal("Sorry", "OKButton", [&](QWidget *w) { shown = w->findChild<QLabel *>("WordLabel")->text(); });
        f.queueRecord(1, 2);
        f.guess('M');
        QTRY_COMPARE_WITH_TIMEOUT(shown, QStringLiteral("zebra"), 5000);
        QVERIFY(QTest::qWaitFor([&] { return f.game().inProgress() && !f.game().playingSecretWord(); }, 5000));
        // The count may grow, because the game that follows draws from the list again, but playing
        // a secret word must not lower it.
        QVERIFY(historyOf(f.game()).count >= before.count);
        QVERIFY(!std::count(f.game().usedWords().begin(), f.game().usedWords().end(), QStringLiteral("zebra")));
        QCOMPARE(f.program->scores().session().losses, 0); // none of the list's words: not in its scores
        QVERIFY(f.program->scores().mostMissed(QLocale::c()).empty());
    }

    void aCancelledSecretWordLeavesTheGame()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        // One guess is made first so there is progress to lose: if cancelling restarted banana or
        // replaced it, the three A's would not still be on the tiles.
        f.guess('A');
        f.scripted.cancelWord();
        f.action("SecretWordMenu")->trigger();
        // Exactly one box: cancelling ends the request, whereas a word that is refused makes the
        // box come up again.
        QCOMPARE(f.scripted.wordBoxes(), 1);
        QCOMPARE(f.tiles(), QStringLiteral("_A_A_A"));
        QVERIFY(f.game().inProgress());
        QVERIFY(f.scripted.verifyNothingUnexpected());
    }

    void theScoresWindowFollowsTheGamesAndClears()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 2));
        // Ten letters, none of them in kiwi, so the last one loses the word.
        for (QChar c : QStringLiteral("ZXQJBCDEFG")) { // kiwi lost
            // Prepared just before the tenth wrong guess, the only one that ends the game and
            // opens the Sorry window.
            if (c == 'G') {
                f.queueRecord(1, 2);
                f.answerModal("Sorry", "OKButton");
            }
            f.guess(c);
        }
        // Waits for the banana game before going on, as the guesses further down are meant for
        // that word.
        QVERIFY(QTest::qWaitFor([&] { return f.game().inProgress() && f.game().currentWord() == "banana"; }, 5000));
        f.action("ScoresMenu")->trigger();
        ScoresWindow &scores = f.program->scoresWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&scores));
        QCOMPARE(scores.findChild<QLabel *>("session")->text(), QStringLiteral("Wins: 0    Losses: 1    Wins in a row: 0"));
        // Every count is heard: with the window, and at a Tab stop of its own that names it.
        const QString session = QStringLiteral("Since this list was opened, wins 0, losses 1, wins in a row 0.");
        const QString kept = QStringLiteral("All games with this list, wins 0, losses 1.");
        QCOMPARE(QAccessible::queryAccessibleInterface(&scores)->text(QAccessible::Description),
                 QStringLiteral("Word list, LIST.DAT. ") + session + QLatin1Char(' ') + kept);
        // Keyboard focus exists only in an active window. Without this, focusWidget() could be
        // null and the loop below would gather no stops.
        scores.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&scores));
        QStringList stops;
        // Tabs through at most six stops, noting the accessible name of each before moving on. The
        // bound ends the loop even though Tab wraps round, and a lost focus ends it early.
        for (int i = 0; i < 6 && QApplication::focusWidget(); ++i) {
            stops << QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Only the presence of both stops is required, not their place, so adding a control or
        // changing the tab order does not fail the test.
        QVERIFY2(stops.contains(session) && stops.contains(kept), qPrintable(stops.join(" | ")));
        auto *missed = scores.findChild<QTreeWidget *>("missed");
        QCOMPARE(missed->topLevelItemCount(), 1);
        // Column 0 holds the word and column 1 how often it was missed: one lost game gives
        // kiwi=1.
        QCOMPARE(missed->topLevelItem(0)->text(0) + "=" + missed->topLevelItem(0)->text(1), QStringLiteral("kiwi=1"));
        // A win while the window is open shows at once.
        f.guess('B');
        f.guess('N');
        f.answerModal("Congrats", "OKButton");
        f.queueRecord(1, 2);
        f.guess('A');
        // Compared without waiting, so the open window must already be up to date when the winning
        // guess returns. The earlier loss stays, giving one win, one loss and a run of one.
        QCOMPARE(scores.findChild<QLabel *>("session")->text(), QStringLiteral("Wins: 1    Losses: 1    Wins in a row: 1"));
        QCOMPARE(scores.findChild<QLabel *>("kept")->text(), QStringLiteral("Wins: 1    Losses: 1"));

        auto *clear = scores.findChild<QPushButton *>("clear");
        // Answered no first, then yes: the missed word must survive the refusal and go only with
        // the consent.
        f.scripted.answerYesNo(false);
        clear->click();
        QCOMPARE(missed->topLevelItemCount(), 1);
        f.scripted.answerYesNo(true);
        clear->click();
        QCOMPARE(f.scripted.questions().last(), QStringLiteral("Clear the scores and the missed words of LIST.DAT?"));
        QCOMPARE(missed->topLevelItemCount(), 0);
        // Clearing reaches the kept totals as well as the missed words: one win and one loss
        // before it, none after.
        QCOMPARE(scores.findChild<QLabel *>("kept")->text(), QStringLiteral("Wins: 0    Losses: 0"));
        QVERIFY(f.scripted.verifyNothingUnexpected());
    }

    // Words missed as often stand in the order of the list they were missed in: Swedish ö after z, German ö
    // with o.
    void theMissedWordsFollowTheListsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("German") << "de" << QStringList{"öl", "zon"};
        QTest::newRow("Swedish") << "sv" << QStringList{"zon", "öl"};
    }
    void theMissedWordsFollowTheListsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, shown);
        WindowFixture f;
        const QStringList words{"zon", "öl", "kiwi"};
        // The list file is put together by hand because its header carries the language, which is
        // what decides the order under test.
        QByteArray list = unicodeHeader(language);
        for (const QString &w : words)
            list += unicodeRecord(w, "A word.");
        writeBytes(f.listPath(), list);
        // The path is stored in the settings before start(), so the program opens this list by
        // itself.
        f.remember("Files", "Words", f.listPath());
        // Record 3 of 3 is kiwi, which makes the word in play neither of the two being compared.
        f.queueRecord(3, 3);
        QVERIFY(f.start());
        // Each word is recorded as lost once. The counts are equal, so nothing but the language's
        // alphabet can order them.
        for (const QString &w : shown)
            QVERIFY(!f.program->scores().record(f.listPath(), false, w));
        f.action("ScoresMenu")->trigger();
        auto *missed = f.program->scoresWindow().findChild<QTreeWidget *>("missed");
        QStringList order;
        for (int i = 0; i < missed->topLevelItemCount(); ++i)
            order << missed->topLevelItem(i)->text(0);
        QCOMPARE(order, shown);

        // A worksheet of the one word missed most takes the first of them.
        DatabaseEditorWindow &editor = f.program->databaseEditor();
        editor.showModeless();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const QString pdf = f.path("missed.pdf");
        f.scripted.answerSaveFile(pdf);
        // The named button is pressed after the callback has run, so the callback only sets the
        // choices and saves. Where "none" is passed instead, the callback closes the window
        // itself.
        f.answerModal("WorksheetWindow", "close", [&](QWidget *w) {
            w->findChild<QRadioButton *>("missedWords")->setChecked(true);
            // With room for one word and two missed equally often, the tie is settled by the
            // language: öl for German, zon for Swedish.
            w->findChild<QSpinBox *>("count")->setValue(1);
            w->findChild<QPushButton *>("save")->click();
        });
        editor.form().action("PrintWordListMenu")->trigger();
        // Checked only after the sheet has been saved, so the order in the window and the path
        // through the dialog are tested even where the tool is absent.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext is missing (poppler-utils): the PDF was written but is not read back");
        const QString sheet = pdfText(pdf);
        QVERIFY2(sheet.contains(shown.first()) && !sheet.contains(shown.last()), qPrintable(sheet));
    }

    // File > "Print Word List…" in the editor: a puzzle saved as a PDF (and told so), and the same sheet
    // printed, the dialog on the locale's paper.
    void theEditorPrintsTheList()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        f.program->databaseEditor().showModeless();
        const QString pdf = f.path("sheet.pdf");
        // Answered as "sheet", yet the file is looked for as sheet.pdf further down, in the
        // message and when it is read back.
        f.scripted.answerSaveFile(f.path("sheet")); // the suffix is added
        const QString printed = f.path("printed.pdf");
        // Takes the place of the printer: the pages are painted into a PDF that can be read back
        // like the saved one. A paint function that returns false is reported as a cancelled
        // print.
        f.scripted.printer = [&](const std::function<bool(QPagedPaintDevice &)> &paint) {
            QPdfWriter writer(printed);
            return paint(writer) ? PrintService::Outcome::Printed : PrintService::Outcome::Cancelled;
        };
        QString title;
        // One opening of the window serves both jobs. The title is changed between them, so the
        // saved puzzle is still headed LIST while the printed vocabulary is headed Fruit.
        f.answerModal("WorksheetWindow", "none", [&](QWidget *w) {
            title = w->findChild<QLineEdit *>("title")->text();
            w->findChild<QRadioButton *>("puzzle")->setChecked(true);
            w->findChild<QPushButton *>("save")->click();
            w->findChild<QLineEdit *>("title")->setText("Fruit");
            w->findChild<QRadioButton *>("vocabulary")->setChecked(true);
            w->findChild<QPushButton *>("print")->click();
            w->findChild<QPushButton *>("close")->click();
        });
        f.program->databaseEditor().form().action("PrintWordListMenu")->trigger();
        QCOMPARE(title, QStringLiteral("LIST"));
        QCOMPARE(f.scripted.saveRequests().size(), size_t(1));
        // The name proposed in the save dialog is the sheet's title with the suffix, here LIST.pdf
        // from LIST.DAT, and not the name that was answered.
        QCOMPARE(f.scripted.saveRequests().front().fileName, f.path("LIST.pdf"));
        QCOMPARE(f.scripted.messageTexts(), QStringList{"The worksheet was saved as " + QDir::toNativeSeparators(pdf) + "."});
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext is missing (poppler-utils): the PDFs were written but are not read back");
        const QString sheet = pdfText(pdf);
        // A puzzle has the definitions as clues, a line for the pupil's name and an answer key.
        // The dot before kiwi ties the match to the numbered key.
        QVERIFY2(sheet.contains("A small furry fruit.") && sheet.contains("LIST: answer key") && sheet.contains(". kiwi")
                     && sheet.contains("Name:"),
                 qPrintable(sheet));
        QCOMPARE(f.scripted.printRequests(), QStringList{"print Fruit"});
        QCOMPARE(f.scripted.printPapers().front(), Worksheet::paperSize(Worksheet::paperFor(QLocale::system())));
        const QString onPaper = pdfText(printed);
        // The title must be the very first line of the page, and the column heading tells the
        // vocabulary sheet from the puzzle.
        QVERIFY2(onPaper.startsWith("Fruit\n") && onPaper.contains("Definition") && onPaper.contains("A small furry fruit."),
                 qPrintable(onPaper));
        QVERIFY(f.scripted.verifyNothingUnexpected());
    }

    // The words on the sheet as the window chooses them: those selected in the editor's list (Ctrl and
    // a click select several), those the class missed most, or none, which is refused with the reason.
    void theWindowChoosesTheWords_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("message"); // empty when a sheet is made
        QTest::addColumn<QStringList>("words");
        QTest::newRow("selected in the editor") << "selectedWords" << "" << QStringList{"apple", "kiwi"};
        QTest::newRow("missed most") << "missedWords" << "" << QStringList{"banana"};
        QTest::newRow("missed: none yet") << "missedWords" << "The class has missed no word of this list yet."
                                          << QStringList();
    }
    void theWindowChoosesTheWords()
    {
        QFETCH(QString, choice);
        QFETCH(QString, message);
        QFETCH(QStringList, words);
        WindowFixture f;
        QVERIFY(f.startWithList({{"apple", "A round fruit."}, {"banana", "A long yellow fruit."}, {"kiwi", "A small furry fruit."}}, 1));
        // Only the row that expects a sheet of missed words gets a miss recorded. The row with a
        // message relies on the scores being empty.
        if (message.isEmpty() && choice == "missedWords")
            QVERIFY(!f.program->scores().record(f.program->lists().currentListPath(), false, "banana"));
        DatabaseEditorWindow &editor = f.program->databaseEditor();
        editor.showModeless();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // From the keyboard: Shift and Down in the search field add the next word.
        auto *list = f.databaseBox()->listBox();
        f.databaseBox()->setCurrentRow(0);
        // Extends the selection from apple to banana. Rows count from 0 and record numbers from 1,
        // so rows 0 and 1 are records 1 and 2.
        QTest::keyClick(f.searchField(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(editor.selectedRecordNumbers(), (std::vector<qint16>{1, 2}));
        QCOMPARE(f.wordBox()->text(), QStringLiteral("banana"));
        // apple, then kiwi with Ctrl: two words selected, kiwi the one shown.
        f.databaseBox()->setCurrentRow(0);
        // Making row 0 current has dropped the earlier selection, so this click on row 2 leaves
        // records 1 and 3 without banana between them.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualRect(list->model()->index(2, 0)).center());
        QCOMPARE(f.wordBox()->text(), QStringLiteral("kiwi"));
        QCOMPARE(editor.selectedRecordNumbers(), (std::vector<qint16>{1, 3}));
        const QString pdf = f.path("chosen.pdf");
        f.scripted.answerSaveFile(pdf);
        bool preset = false;
        f.answerModal("WorksheetWindow", "close", [&](QWidget *w) {
            // Read before the test sets its own choice, which would otherwise hide what the window
            // had chosen by itself.
            preset = w->findChild<QRadioButton *>("selectedWords")->isChecked(); // several selected: the choice made
            w->findChild<QRadioButton *>(choice)->setChecked(true);
            w->findChild<QPushButton *>("save")->click();
        });
        editor.form().action("PrintWordListMenu")->trigger();
        // Checked out here because a failed QVERIFY returns only from the function it stands in,
        // which inside the callback would be the callback.
        QVERIFY(preset);
        if (!message.isEmpty()) {
            QCOMPARE(f.scripted.messageTexts(), QStringList{message});
            // A refusal leaves no file, although the dialog's answer was ready. There is then no
            // sheet to read, so the row ends here.
            QVERIFY(!QFile::exists(pdf));
            return;
        }
        const QString sheet = pdfText(pdf);
        // The comparison works both ways: a chosen word must be on the sheet and one not chosen
        // must be absent. None of the definitions contains a listed word, so a match comes from
        // the word itself.
        for (const char *w : {"apple", "banana", "kiwi"})
            QVERIFY2(sheet.contains(w) == words.contains(w), qPrintable(sheet));
    }

    // A PDF that cannot be written is told, and nothing is left of it.
    void anUnwritablePdfIsTold()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        f.program->databaseEditor().showModeless();
        f.scripted.answerSaveFile(f.path("no/such/folder/sheet.pdf"));
        f.answerModal("WorksheetWindow", "none", [&](QWidget *w) {
            w->findChild<QPushButton *>("save")->click();
            w->findChild<QPushButton *>("close")->click();
        });
        f.program->databaseEditor().form().action("PrintWordListMenu")->trigger();
        QVERIFY(f.scripted.messageTexts().last().startsWith("Cannot write "));
        // The topmost missing folder is checked, which shows that neither the file nor any of the
        // folders leading to it was created.
        QVERIFY(!QFile::exists(f.path("no")));
    }

    // A secret word longer than the tiles is refused with the reason and the box asked again with
    // what was typed; the word is never cut.
    void aSecretWordThatDoesNotFitIsRefusedAndAskedAgain()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        // The two answers are used in turn: twelve letters are refused, one more than the limit of
        // eleven, and the second box gets the shorter word.
        f.scripted.answerWord("hippopotamus", "A river horse.");
        f.scripted.answerWord("hippo", "A river horse.");
        f.action("SecretWordMenu")->trigger();
        QCOMPARE(f.scripted.messageTexts(), QStringList{"A word has at most 11 characters."});
        // Each entry is the word and the hint a box opened with, parted by a bar. The first box
        // was empty; the second kept both texts, so the hint need not be typed again.
        QCOMPARE(f.scripted.wordPresets(), (QStringList{"|", "hippopotamus|A river horse."}));
        QCOMPARE(f.game().currentWord(), QStringLiteral("hippo"));
        QCOMPARE(f.tiles(), QStringLiteral("_____"));
        QVERIFY(f.scripted.verifyNothingUnexpected());
    }

    // Game > "Teams…": the board says whose turn and the scores, a won word scores for its team, the
    // Scores window shows the match, New Match starts again, and the teams are remembered.
    void teamsTakeTurnsOnTheBoard()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        QVERIFY(f.label("TurnLabel")->isHidden());
        QVERIFY(!f.action("NewMatchMenu")->isEnabled());
        // The second name is left empty on purpose: the board then calls that team by its default,
        // Team 2.
        f.scripted.answerTeams(true, {"Owls", ""});
        f.action("TeamsMenu")->trigger();
        QCOMPARE(f.scripted.teamsShown().at(0).playing, false); // the first time: no teams yet
        QVERIFY(f.label("TurnLabel")->isVisible());
        QCOMPARE(f.label("TurnLabel")->text(), QStringLiteral("Turn: Owls"));
        QCOMPARE(f.label("MatchLabel")->text(), QStringLiteral("Owls: 0    Team 2: 0"));
        QVERIFY(f.action("NewMatchMenu")->isEnabled());
        // B, N and A are all the letters of banana. The last one ends the game, so the window's
        // answer and the next record are queued before it.
        f.guess('B');
        f.guess('N');
        f.answerModal("Congrats", "OKButton");
        f.queueRecord(2, 2);
        f.guess('A'); // banana won by the Owls
        QVERIFY(QTest::qWaitFor([&] { return f.game().inProgress() && f.game().currentWord() == "kiwi"; }, 5000));
        // The turn passes with the finished word, while the point stays with the team that played
        // it.
        QCOMPARE(f.label("TurnLabel")->text(), QStringLiteral("Turn: Team 2"));
        QCOMPARE(f.label("MatchLabel")->text(), QStringLiteral("Owls: 1    Team 2: 0"));
        // Heard without the board's colons, which a screen reader would read out as words.
        QTest::keyClick(f.window().windowHandle(), Qt::Key_F2);
        QVERIFY2(f.window().voice().lastSaid().endsWith(QStringLiteral(" Turn, Team 2. Owls, 1. Team 2, 0.")),
                 qPrintable(f.window().voice().lastSaid()));
        f.action("ScoresMenu")->trigger();
        QCOMPARE(f.program->scoresWindow().findChild<QLabel *>("match")->text(), QStringLiteral("Owls: 1    Team 2: 0"));
        f.program->scoresWindow().close();
        // Started while it is Team 2's turn, so both effects show: the scores go back to zero and
        // the turn to the first team.
        f.action("NewMatchMenu")->trigger();
        QCOMPARE(f.label("MatchLabel")->text(), QStringLiteral("Owls: 0    Team 2: 0"));
        QCOMPARE(f.label("TurnLabel")->text(), QStringLiteral("Turn: Owls"));
        // The settings are read back below, so they are written out first. Names are stored under
        // keys counted from 1.
        f.window().SaveGameSettings();
        QCOMPARE(f.settings->read("Teams", "Playing", ""), QStringLiteral("True"));
        QCOMPARE(f.settings->read("Teams", "Name1", ""), QStringLiteral("Owls"));
        f.scripted.answerTeams(false, {"Owls", ""});
        f.action("TeamsMenu")->trigger();
        // The second time, the dialog opens with the names from before; switching the teams off
        // then hides both labels.
        QCOMPARE(f.scripted.teamsShown().at(1).names.value(0), QStringLiteral("Owls"));
        QVERIFY(f.label("TurnLabel")->isHidden());
        QVERIFY(f.label("MatchLabel")->isHidden());
        QVERIFY(f.scripted.verifyNothingUnexpected());
    }

    // The time limit from the menu: the countdown on the board from the next word, held while a window
    // is over the board, and the word lost at zero with the Sorry window and the lost sound.
    void theTimeLimitCountsDownOnTheBoard()
    {
        WindowFixture f;
        // Stored before the program starts, as the sound setting is taken up at the start. The
        // menu's check mark confirms that it was.
        f.remember("Settings", "Sounds", "True");
        QVERIFY(f.startWithList(Fruit, 1));
        QVERIFY(f.action("SoundsMenu")->isChecked());
        QVERIFY(f.label("CountdownLabel")->isHidden());
        f.action("TimeLimit30Menu")->trigger();
        QVERIFY(f.action("TimeLimit30Menu")->isChecked());
        QVERIFY(!f.action("TimeLimitOffMenu")->isChecked());
        // From here on timers wait for advance(). If they ran at once, the pause before the result
        // would be over before the board could be examined at zero.
        f.scripted.clock().runTimersAtOnce(false);
        f.queueRecord(2, 2);
        // The limit was chosen in the middle of banana, where no countdown is shown. A new game is
        // needed for it to begin, at the full 30 seconds.
        f.action("BeginGameMenu")->trigger();
        QVERIFY(f.label("CountdownLabel")->isVisible());
        QCOMPARE(f.label("CountdownLabel")->text(), QStringLiteral("Time left: 0:30"));
        // K is in kiwi and Z is not, which gives one sound of each kind and a single wrong guess
        // before the time runs out.
        f.guess('K');
        f.guess('Z');
        QCOMPARE(f.scripted.sounds(), (QStringList{"right", "wrong"}));
        f.scripted.advance(1000);
        QCOMPARE(f.label("CountdownLabel")->text(), QStringLiteral("Time left: 0:29"));
        QTest::keyClick(f.window().windowHandle(), Qt::Key_F2);
        QVERIFY2(f.window().voice().lastSaid().endsWith(QStringLiteral(" Time left, 29 seconds.")), qPrintable(f.window().voice().lastSaid()));
        f.action("ScoresMenu")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&f.program->scoresWindow()));
        // A full minute is twice the limit, so a countdown that was not held would have lost the
        // word here.
        f.scripted.advance(60000);
        QCOMPARE(f.label("CountdownLabel")->text(), QStringLiteral("Time left: 0:29"));
        f.program->scoresWindow().close();
        // Closing the window let the countdown go on from 29, so exactly 29 seconds bring it to
        // zero.
        f.scripted.advance(29000);
        QCOMPARE(f.label("CountdownLabel")->text(), QStringLiteral("Time left: 0:00"));
        // The whole gallows is shown although only one guess was wrong: running out of time loses
        // the word outright.
        QCOMPARE(f.visibleGallowsParts(), 10);
        QVERIFY(f.game().waiting());
        QCOMPARE(f.scripted.sounds().last(), QStringLiteral("lost"));
        f.scripted.advance(HangmanGame::ResultDelayMs);
        // The modal window is open but advance() has returned, so it can be examined directly
        // instead of through a queued callback.
        QWidget *sorry = QApplication::activeModalWidget();
        QVERIFY(sorry && sorry->objectName() == QStringLiteral("Sorry") && sorry->isVisible());
        QCOMPARE(sorry->findChild<QLabel *>("WordLabel")->text(), QStringLiteral("kiwi"));
        f.window().SaveGameSettings();
        QCOMPARE(f.settings->read("Settings", "TimeLimit", ""), QStringLiteral("30"));
        QVERIFY(f.scripted.verifyNothingUnexpected());
    }

    // Reveal Word: the Sorry window with the word, a lost word in the list's scores; no sound when off.
    void revealWordShowsTheWordAsLost()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 2));
        QString shown;
        f.answerModal("Sorry", "OKButton", [&](QWidget *w) { shown = w->findChild<QLabel *>("WordLabel")->text(); });
        f.queueRecord(1, 2);
        f.action("RevealWordMenu")->trigger();
        // Revealing fills every tile at once, before the result window has been answered.
        QCOMPARE(f.tiles(), QStringLiteral("KIWI"));
        QTRY_COMPARE_WITH_TIMEOUT(shown, QStringLiteral("kiwi"), 5000);
        QCOMPARE(f.program->scores().session().losses, 1);
        // No sound setting was stored for this test, so even the lost word stays silent.
        QVERIFY(f.scripted.sounds().isEmpty());
    }

    // A scores file that cannot be read is kept aside, and the Scores window says so and where.
    void unreadableScoresAreKeptAsideAndTold()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit, 1));
        ScoreBook &book = f.program->scores();
        const QString scoresFile = book.fileOf(f.listPath());
        // No game with this list has been finished yet, so the folder for its scores may not
        // exist, and writing the file would fail without it.
        QDir().mkpath(QFileInfo(scoresFile).path());
        writeBytes(scoresFile, "not scores at all");
        // The list was already in use when its scores file was spoilt. Letting go of it makes the
        // book read the file again when the Scores window is opened.
        book.useList(QString());
        f.action("ScoresMenu")->trigger();
        const QString problem = f.program->scoresWindow().findChild<QLabel *>("problem")->text();
        QVERIFY2(problem.startsWith("Earlier scores of this list could not be read; they are kept in "), qPrintable(problem));
        QVERIFY(problem.contains("-unreadable.json"));
        // The unreadable file is kept byte for byte, so whatever was in it can still be recovered
        // by hand.
        QCOMPARE(readBytes(book.unreadableKeptAt()), QByteArray("not scores at all"));
    }
};

// These tests show widgets and therefore need a full QApplication, which this macro creates along
// with the main function.
QTEST_MAIN(ClassroomWindowTest)
#include "tst_classroom_window.moc"
