#include "ModalProbe.h"
#include "platform/qt/QtInputBox.h"
#include "presentation/widgets/StorableTextValidator.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/ServiceWindow.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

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
    void yesNoDefaultsToNo();
};

namespace {
// Typed one key at a time, letters outside ASCII too (QTest's key clicks take ASCII only).
void typeText(QWidget *box, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}
// The program's rule for the boxes, as main() hands it to the platform.
void storableText(QLineEdit *box)
{
    takeOnlyStorableText(box, [] { QApplication::beep(); });
}
} // namespace

// The secret word box: the word hidden as typed, no more than the field, no text a list cannot hold,
// nothing to accept until there is a word.
void TestQtDialogs::wordBoxHidesAndRefuses()
{
    QString shown;
    bool okWhenEmpty = true, marked = false;
    handleNextModal<QDialog>([&](QDialog *box) {
        auto *word = box->findChild<QLineEdit *>(QStringLiteral("word"));
        auto *definition = box->findChild<QLineEdit *>(QStringLiteral("definition"));
        auto *ok = box->findChild<QAbstractButton *>(QStringLiteral("ok"));
        okWhenEmpty = ok->isEnabled();
        marked = isServiceWindow(box);
        typeText(word, QStringLiteral("caf\u00e9 au lait!"));
        shown = word->displayText();
        typeText(definition, QStringLiteral("\u0416 A drink, caf\u00e9."));
        ok->click();
    });
    const InputBoxService::WordAnswer answer = QtInputBox(storableText).askWordAndDefinition(QStringLiteral("Enter a Secret Word"), 11, 120);
    QVERIFY(!okWhenEmpty);
    QVERIFY(marked);
    QVERIFY(!answer.cancelled);
    QCOMPARE(answer.word, QStringLiteral("caf\u00e9 au lai")); // cut at eleven characters
    QVERIFY(!shown.contains(QLatin1Char('c')));             // hidden as it is typed
    QCOMPARE(answer.definition, QStringLiteral(" A drink, caf\u00e9.")); // the Cyrillic letter refused
}

void TestQtDialogs::yesNoDefaultsToNo()
{
    QMessageBox::StandardButton defaultButton = QMessageBox::Yes;
    handleNextModal<QMessageBox>([&](QMessageBox *box) {
        defaultButton = box->standardButton(box->defaultButton());
        box->button(QMessageBox::Yes)->click();
    });
    QVERIFY(QtMessageBox().askYesNo(QStringLiteral("Clear the scores?"), QStringLiteral("Scores")));
    QCOMPARE(defaultButton, QMessageBox::No);
}

void TestQtDialogs::messageBoxIsPlain()
{
    QMessageBox::Icon icon = QMessageBox::Critical;
    QStringList buttons;
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    QString title;
    bool modal = false, marked = false;
    handleNextModal<QMessageBox>([&](QMessageBox *box) {
        icon = box->icon();
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        button = box->standardButton(box->buttons().value(0));
        title = box->windowTitle();
        modal = box->isModal();
        marked = isServiceWindow(box);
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

    QTest::newRow("error report") << "ERROR\r\rModule: Hangman1 - SaveDatabase\rError Number: 75\rDescription: Path/File access error\r"
                                  << QStringList{"ERROR", "", "Module: Hangman1 - SaveDatabase", "Error Number: 75",
                                                 "Description: Path/File access error", ""};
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
    Qt::TextFormat format = Qt::AutoText;
    handleNextModal<QMessageBox>([&](QMessageBox *box) {
        shown = box->text();
        format = box->textFormat();
        box->buttons().value(0)->click();
    });
    QtMessageBox().showMessage(text, QStringLiteral("Wendle Hangman"));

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
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            labelName = label->accessibleName();
        shown = box->text();
        box->buttons().value(0)->click();
    });
    QtMessageBox().showMessage(report, QStringLiteral("Wendle Hangman"));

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
    QCOMPARE(description, QString());
}

void TestQtDialogs::inputBoxAnswers_data()
{
    QTest::addColumn<QString>("typed"); // a null string: the preset is left as it is
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("answer");

    QTest::newRow("preset kept") << QString() << true << "1";
    QTest::newRow("typed") << " 2.5 " << true << " 2.5 ";
    QTest::newRow("emptied") << "" << true << "";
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
        if (!typed.isNull())
            dialog->findChild<QLineEdit *>()->setText(typed);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    const QString result = QtInputBox(storableText).askText(prompt, QStringLiteral("Wendle Hangman"), QStringLiteral("1"));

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
    auto *child = new QWidget(&service);
    auto *popup = new QWidget(child, Qt::Popup);
    QWidget programWindow;
    auto *programChild = new QWidget(&programWindow);

    QVERIFY(isServiceWindow(&service));
    QVERIFY(isServiceWindow(child));
    QVERIFY(isServiceWindow(popup));
    QVERIFY(!isServiceWindow(&programWindow));
    QVERIFY(!isServiceWindow(programChild));
    QVERIFY(!isServiceWindow(nullptr));
}

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
