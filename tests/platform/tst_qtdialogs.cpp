/*
 * Opens the program's message, question, input, secret word and teams boxes and checks what they
 * show and what they answer. A box blocks its caller until it is closed, so each test of one first
 * registers a handler with handleNextModal; the handler runs while the box is open, copies what it
 * sees into local variables, fills in the fields and closes the box. The comparisons follow once
 * the call has returned. The mark that tells these service windows from the program's own is
 * checked in the boxes and also by itself on plain widgets.
 */
#include "ModalProbe.h"
#include "platform/qt/QtInputBox.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/ServiceWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QSpinBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// A slot ending in _data supplies the rows for the slot of the same name without that ending,
// which then runs once for each row; the two must be renamed together.
class TestQtDialogs : public QObject
{
    Q_OBJECT

private slots:
    void messageBoxIsPlain();
    void messageBoxShowsEachLine_data();
    void messageBoxShowsEachLine();
    void errorReportIsSpokenReasonFirst();
    void inputBoxAnswers_data();
    void inputBoxAnswers();
    void serviceWindowMark();
    void wordBoxHidesAndRefuses();
    void teamsBoxAnswers();
    void yesNoDefaultsToNo();
};

namespace {
// Typed one key at a time, letters outside ASCII too (QTest's key clicks take ASCII only).
void typeText(QWidget *box, const QString &text)
{
    for (const QChar c : text) {
        // The key code is 0 and the character travels in the event's text, which is what a line
        // edit inserts. Each event carries one UTF-16 unit, enough for a letter such as U+0416.
        // sendEvent delivers at once, so the field holds the whole text when the loop ends.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}
} // namespace

// The secret word box: the word and the hint hidden as typed, each shown by its own check box; taken
// whole (the game refuses what does not fit, never cut); nothing to accept until there is a word;
// opened over the window it was asked from, with what was typed before.
void TestQtDialogs::wordBoxHidesAndRefuses()
{
    QWidget board;
    board.setGeometry(300, 200, 600, 400);
    board.show();
    board.activateWindow();
    // Activation is granted by the window system some time after the request, so the test waits
    // for it; the box is to open over this window.
    QVERIFY(QTest::qWaitForWindowActive(&board));
    QString shownWord, shownHint, checkedWord, presetHint;
    // Each flag starts with the value that fails its check below, so a handler that never ran
    // can't pass for a good result.
    bool okWhenEmpty = true, marked = false, hintHiddenWhileWordShown = false;
    QPoint centre;
    handleNextModal<QDialog>([&](QDialog *box) {
        auto *word = box->findChild<QLineEdit *>(QStringLiteral("word"));
        auto *definition = box->findChild<QLineEdit *>(QStringLiteral("definition"));
        auto *ok = box->findChild<QAbstractButton *>(QStringLiteral("ok"));
        // The preset hint is read before it is cleared, and the state of the OK button before a
        // word is typed; later both would be gone.
        presetHint = definition->text();
        definition->clear();
        okWhenEmpty = ok->isEnabled();
        marked = isServiceWindow(box);
        centre = box->frameGeometry().center();
        typeText(word, QStringLiteral("hippopotamus"));
        typeText(definition, QStringLiteral("\u0416 A river horse."));
        // displayText() is what the field paints, with the masking characters, while text() is the
        // real content; comparing the two tells whether a field is hidden.
        shownWord = word->displayText();
        shownHint = definition->displayText();
        box->findChild<QAbstractButton *>(QStringLiteral("showWord"))->click();
        checkedWord = word->displayText();
        // Taken after the word's check box was clicked: the hint must still be masked, which shows
        // that the two boxes work apart.
        hintHiddenWhileWordShown = definition->displayText() != definition->text();
        ok->click();
    });
    const InputBoxService::WordAnswer answer =
        QtInputBox().askWordAndDefinition(QStringLiteral("Enter a Secret Word"), QString(), QStringLiteral("typed before"));
    QCOMPARE(presetHint, QStringLiteral("typed before"));
    QVERIFY(!okWhenEmpty);
    QVERIFY(marked);
    QVERIFY(!answer.cancelled);
    QCOMPARE(answer.word, QStringLiteral("hippopotamus"));               // whole: twelve letters
    QCOMPARE(answer.definition, QStringLiteral("\u0416 A river horse.")); // whole, for the game to refuse
    // The letters looked for, h here and A in the hint, do occur in what was typed, so they would
    // appear if the field showed plain text.
    QVERIFY(!shownWord.contains(QLatin1Char('h')));                      // hidden as it is typed
    QVERIFY(!shownHint.contains(QLatin1Char('A')));
    QCOMPARE(checkedWord, QStringLiteral("hippopotamus"));
    QVERIFY(hintHiddenWhileWordShown);
    // The distance is the horizontal and the vertical offset added together, so a box 2 pixels off
    // in both directions (2 + 2 = 4) still passes and one off by 3 and 2 fails. The slack allows
    // for rounding and window frames.
    QVERIFY2((centre - board.frameGeometry().center()).manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2 vs %3,%4").arg(centre.x()).arg(centre.y()).arg(board.frameGeometry().center().x()).arg(board.frameGeometry().center().y())));
}

// The Teams box: its answer as set, the names beyond the count kept, nothing when cancelled.
void TestQtDialogs::teamsBoxAnswers()
{
    bool countEnabledWhenOff = true;
    bool thirdShown = true;
    handleNextModal<QDialog>([&](QDialog *box) {
        // With playing off, the number of teams can't be changed; this has to be read before the
        // check box is set on the next line.
        countEnabledWhenOff = box->findChild<QSpinBox *>("count")->isEnabled();
        box->findChild<QCheckBox *>("playing")->setChecked(true);
        // The count goes up to 3 so that a third name can be entered, then back to 2, which must
        // hide that field without losing its text.
        box->findChild<QSpinBox *>("count")->setValue(3);
        box->findChild<QLineEdit *>("name2")->setText("  Foxes ");
        box->findChild<QLineEdit *>("name3")->setText("Bees");
        box->findChild<QSpinBox *>("count")->setValue(2);
        thirdShown = box->findChild<QLineEdit *>("name3")->isVisible();
        box->findChild<QAbstractButton *>("ok")->click();
    });
    const InputBoxService::TeamsAnswer answer =
        QtInputBox().askTeams(InputBoxService::TeamsAnswer{false, false, 2, {"Owls", "", "", ""}});
    QVERIFY(!countEnabledWhenOff);
    QVERIFY(!thirdShown);
    QVERIFY(!answer.cancelled);
    QVERIFY(answer.playing);
    QCOMPARE(answer.count, 2);
    // The list keeps four entries whatever the count is: the second comes back without its outer
    // spaces, and "Bees" stays in third place although only two teams play.
    QCOMPARE(answer.names, (QStringList{"Owls", "Foxes", "Bees", ""}));
    handleNextModal<QDialog>([](QDialog *box) { box->findChild<QAbstractButton *>("cancel")->click(); });
    // The earlier answer is passed back in as the preset, so the box opens with playing on;
    // cancelling must be reported all the same.
    QVERIFY(QtInputBox().askTeams(answer).cancelled);
}

void TestQtDialogs::yesNoDefaultsToNo()
{
    // Starts as Yes, the opposite of what is expected, so the check fails if the handler doesn't
    // set it.
    QMessageBox::StandardButton defaultButton = QMessageBox::Yes;
    handleNextModal<QMessageBox>([&](QMessageBox *box) {
        defaultButton = box->standardButton(box->defaultButton());
        // The button that is not the default is clicked, so the true result comes from the click
        // and not from the default.
        box->button(QMessageBox::Yes)->click();
    });
    QVERIFY(QtMessageBox().askYesNo(QStringLiteral("Clear the scores?"), QStringLiteral("Scores")));
    QCOMPARE(defaultButton, QMessageBox::No);
}

void TestQtDialogs::messageBoxIsPlain()
{
    // Critical and NoButton are values the box must not report; they show up in the comparisons if
    // the handler didn't run.
    QMessageBox::Icon icon = QMessageBox::Critical;
    QStringList buttons;
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    QString title;
    bool modal = false, marked = false;
    handleNextModal<QMessageBox>([&](QMessageBox *box) {
        icon = box->icon();
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        // standardButton() turns the button object back into its enum value, so the check holds in
        // any language, unlike one on the button's text.
        button = box->standardButton(box->buttons().value(0));
        title = box->windowTitle();
        modal = box->isModal();
        marked = isServiceWindow(box);
        // The click closes the box; without it showMessage would not return and the test would
        // hang.
        box->buttons().value(0)->click();
    });
    QtMessageBox().showMessage(QStringLiteral("Your word list has less than 2 words."), QStringLiteral("Wendle Hangman"));

    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(button, QMessageBox::Ok);
    QCOMPARE(title, QStringLiteral("Wendle Hangman"));
    QVERIFY(modal);
    QVERIFY(marked);
}

void TestQtDialogs::messageBoxShowsEachLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    // Every carriage return starts a new line: the two after ERROR give an empty second line, and
    // the one at the end gives an empty last entry, six in all.
    QTest::newRow("error report") << "ERROR\r\rModule: Hangman1 - SaveDatabase\rError Number: 75\rDescription: Path/File access error\r"
                                  << QStringList{"ERROR", "", "Module: Hangman1 - SaveDatabase", "Error Number: 75",
                                                 "Description: Path/File access error", ""};
    // The pair counts as one break; taken as two it would give three lines, with an empty one in
    // the middle.
    QTest::newRow("carriage return, line feed") << "one\r\ntwo" << QStringList{"one", "two"};
    QTest::newRow("one line") << "No hint in database for this word." << QStringList{"No hint in database for this word."};
    // A definition is the user's text, never markup.
    QTest::newRow("angle brackets") << "A <b>bold</b> & odd definition" << QStringList{"A <b>bold</b> & odd definition"};
}

void TestQtDialogs::messageBoxShowsEachLine()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);

    QString shown;
    // AutoText is Qt's default, under which text that looks like HTML is rendered as such. The box
    // must set PlainText, or the tags in the last row would vanish from view.
    Qt::TextFormat format = Qt::AutoText;
    handleNextModal<QMessageBox>([&](QMessageBox *box) {
        shown = box->text();
        format = box->textFormat();
        box->buttons().value(0)->click();
    });
    QtMessageBox().showMessage(text, QStringLiteral("Wendle Hangman"));

    // The box's text is split at line feeds only, so a carriage return left in it would stay
    // inside a line and fail the comparison.
    QCOMPARE(shown.split(QLatin1Char('\n')), lines);
    QCOMPARE(format, Qt::PlainText);
}

// A listener hears why first; the frame follows for support, and the box shows the frame unchanged.
void TestQtDialogs::errorReportIsSpokenReasonFirst()
{
    const QString report = QStringLiteral("ERROR\r\rModule: CustomWordListEditor - AddButton_Click\rError Number: 70\r"
                                          "Description: Permission denied (/tmp/RO.DAT)\r");
    QString description, labelName, shown;
    handleNextModal<QMessageBox>([&](QMessageBox *box) {
        description = box->accessibleDescription();
        // The label goes by the name Qt itself gives it inside QMessageBox. If it isn't found,
        // labelName stays empty and the comparison below fails instead of the handler crashing.
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            labelName = label->accessibleName();
        shown = box->text();
        box->buttons().value(0)->click();
    });
    QtMessageBox().showMessage(report, QStringLiteral("Wendle Hangman"));

    // The reason moves to the front without its "Description:" label, the other lines follow in
    // their old order, and the empty line is dropped. Full stops replace the line breaks, so that
    // a screen reader pauses between the parts.
    const QString spoken = QStringLiteral("Permission denied (/tmp/RO.DAT). ERROR. Module: CustomWordListEditor - "
                                          "AddButton_Click. Error Number: 70.");
    QCOMPARE(description, spoken);
    QCOMPARE(labelName, spoken);
    QVERIFY(shown.startsWith(QStringLiteral("ERROR\n\nModule: ")));

    // Any other message is read as it is shown.
    handleNextModal<QMessageBox>([&](QMessageBox *box) {
        description = box->accessibleDescription();
        box->buttons().value(0)->click();
    });
    QtMessageBox().showMessage(QStringLiteral("Your word list has less than 2 words."), QStringLiteral("Wendle Hangman"));
    // The variable still holds the spoken report from the first box, so this also depends on the
    // second handler having overwritten it. An empty description leaves the screen reader to the
    // visible text.
    QCOMPARE(description, QString());
}

void TestQtDialogs::inputBoxAnswers_data()
{
    QTest::addColumn<QString>("typed"); // a null string: the preset is left as it is
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("answer");

    QTest::newRow("preset kept") << QString() << true << "1";
    // The answer comes back exactly as typed, spaces included; trimming or reading it as a number
    // is left to the caller.
    QTest::newRow("typed") << " 2.5 " << true << " 2.5 ";
    QTest::newRow("emptied") << "" << true << "";
    // A cancelled box answers with an empty string, the same as an emptied field that was
    // accepted, so the result alone doesn't tell the two apart.
    QTest::newRow("cancelled") << "7" << false << "";
}

void TestQtDialogs::inputBoxAnswers()
{
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(QString, answer);

    const QString prompt = QStringLiteral("How many guesses remaining when hints are enabled?");
    QString shownPrompt, title, preset;
    bool modal = false, marked = false;
    handleNextModal<QInputDialog>([&](QInputDialog *dialog) {
        shownPrompt = dialog->labelText();
        title = dialog->windowTitle();
        preset = dialog->textValue();
        modal = dialog->isModal();
        marked = isServiceWindow(dialog);
        // The test is for null and not for empty: the "emptied" row has an empty string that must
        // replace the preset, while the null string of "preset kept" leaves it alone.
        if (!typed.isNull())
            dialog->findChild<QLineEdit *>()->setText(typed);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    const QString result = QtInputBox().askText(prompt, QStringLiteral("Wendle Hangman"), QStringLiteral("1"));

    QCOMPARE(result, answer);
    QCOMPARE(shownPrompt, prompt);
    QCOMPARE(title, QStringLiteral("Wendle Hangman"));
    QCOMPARE(preset, QStringLiteral("1"));
    QVERIFY(modal);
    QVERIFY(marked);
}

void TestQtDialogs::serviceWindowMark()
{
    QWidget service;
    markServiceWindow(&service);
    // The children are made after the mark was set, so it can't have been copied down to them; it
    // has to be found by way of their parents.
    auto *child = new QWidget(&service);
    // A popup is a window of its own, yet it belongs to the service window through its parent and
    // must count as part of it.
    auto *popup = new QWidget(child, Qt::Popup);
    QWidget programWindow;
    auto *programChild = new QWidget(&programWindow);

    QVERIFY(isServiceWindow(&service));
    QVERIFY(isServiceWindow(child));
    QVERIFY(isServiceWindow(popup));
    QVERIFY(!isServiceWindow(&programWindow));
    QVERIFY(!isServiceWindow(programChild));
    // Asking about no widget at all is allowed and answers no.
    QVERIFY(!isServiceWindow(nullptr));
}

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
