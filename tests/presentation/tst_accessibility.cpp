// What a screen reader is told about the windows' controls, read through Qt's accessibility interfaces.
#include "BuiltWindow.h"
#include "game/ui/ResultWindow.h"
#include "presentation/ui/AboutWindow.h"
#include "presentation/widgets/ClickableLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// Qt keeps the interface in its own cache and owns it, so callers must not delete it.
QAccessibleInterface *spoken(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w);
}

// The control and every part of it that takes the focus.
QList<QWidget *> focusable(QWidget *control)
{
    // A compound control may refuse the focus itself and hand it to an inner widget, so the
    // control and its descendants at any depth are tested separately. The list is empty when
    // nothing takes the focus.
    QList<QWidget *> parts;
    if (control->focusPolicy() != Qt::NoFocus)
        parts << control;
    for (QWidget *part : control->findChildren<QWidget *>()) {
        if (part->focusPolicy() != Qt::NoFocus)
            parts << part;
    }
    return parts;
}

} // namespace

// Each test builds its own windows and the class holds no state, so the tests do not depend on
// their order.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void theAlphabetIsReadAsButtons()
    {
        BuiltWindow main(hangmanForm());
        for (int i = 0; i < 26; ++i) {
            auto *letter = main.form->control<ClickableLabel>(QStringLiteral("Label1"), i);
            QAccessibleInterface *iface = spoken(letter);
            QCOMPARE(iface->role(), QAccessible::Button);
            // The name follows from the index: element 4 is 'A' + 4, read as "Letter E".
            QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Letter ") + QChar(char16_t('A' + i)));
        }
        auto *e = main.form->control<ClickableLabel>(QStringLiteral("Label1"), 4);
        // Counts the signal, so a press through the accessibility interface is shown to arrive as
        // a click on the label does.
        QSignalSpy clicks(e, &ClickableLabel::clicked);
        QAccessibleActionInterface *actions = spoken(e)->actionInterface();
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.size(), 1);
        // A guessed letter is unavailable and cannot be pressed.
        e->setEnabled(false);
        QVERIFY(spoken(e)->state().disabled);
        // The same action interface is asked again after the label was disabled, so its list of
        // actions must follow the present state.
        QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Still 1: the second press added no click.
        QCOMPARE(clicks.size(), 1);
    }

    void namedControls_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // The role travels as an int so that -1 can mean that the role is not compared.
        QTest::addColumn<int>("role");
        // An empty name is an expected value here, not a gap: the form is built from its table
        // alone, with no game to describe. The role must be right all the same.
        QTest::newRow("gallows") << "Hangman" << "Picture1" << "" << int(QAccessible::Graphic);
        QTest::newRow("tiles") << "Hangman" << "SSPanel4" << "" << int(QAccessible::StaticText);
        QTest::newRow("thumbs-up") << "Congrats" << "Image1" << "A hand giving the thumbs-up" << int(QAccessible::Graphic);
        QTest::newRow("face") << "Sorry" << "Image1" << "A face with a straight mouth" << int(QAccessible::Graphic);
        QTest::newRow("editor list") << "DatabaseEditor" << "DatabaseBox" << "Word list" << -1;
        QTest::newRow("editor word") << "DatabaseEditor" << "WordBox" << "Word" << int(QAccessible::EditableText);
        QTest::newRow("editor definition") << "DatabaseEditor" << "DefinitionBox" << "Definition" << -1;
        QTest::newRow("transfer source") << "CustomWordListEditor" << "DatabaseListBox" << "Source word list" << -1;
        QTest::newRow("transfer destination") << "CustomWordListEditor" << "CustomWordListBox" << "Destination word list" << -1;
        QTest::newRow("not found word") << "AddToDatabase" << "WordBox" << "Word" << int(QAccessible::EditableText);
        QTest::newRow("not found definition") << "AddToDatabase" << "DefinitionBox" << "Definition" << int(QAccessible::EditableText);
    }
    void namedControls()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(int, role);
        BuiltWindow window(formNamed(form));
        QWidget *widget = window.control(control);
        QAccessibleInterface *iface = spoken(widget);
        QCOMPARE(iface->text(QAccessible::Name), name);
        if (role >= 0)
            QCOMPARE(int(iface->role()), role);
        // A screen reader speaks the widget that has the focus. If that is an inner part, it must
        // carry the control's name itself, as the outer widget's name would not be heard.
        for (QWidget *part : focusable(widget))
            QCOMPARE(spoken(part)->text(QAccessible::Name), name);
    }

    // Everything a person can reach with the keyboard says what it is.
    void everyFocusableControlHasAName_data()
    {
        QTest::addColumn<QString>("form");
        // The row's name is also the form's name. formNamed() ends the program on a name it does
        // not know, so a misspelt row cannot pass unnoticed.
        for (const char *name : {"Hangman", "Welcome", "CreateNewList", "DatabaseEditor", "CustomWordListEditor",
                                 "AddToDatabase", "Congrats", "Sorry"})
            QTest::newRow(name) << name;
    }
    void everyFocusableControlHasAName()
    {
        QFETCH(QString, form);
        BuiltWindow window(formNamed(form));
        // Goes through the form's table, so a failure can name the control concerned. A control
        // without focusable parts adds no check.
        for (const ControlDefinition &control : window.form->definition().controls) {
            // A name of nothing but spaces counts as no name, hence the trimming.
            for (QWidget *part : focusable(window.form->widget(control.objectName())))
                QVERIFY2(!spoken(part)->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(control.objectName()));
        }
        // The window needs a name too, and it is read as a screen reader gets it, not from the
        // window title.
        const QString title = spoken(window.window.get())->text(QAccessible::Name);
        QVERIFY2(!title.isEmpty(), qPrintable(form));
    }

    void aResultWindowTellsTheWord_data()
    {
        QTest::addColumn<bool>("won");
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // With a definition the description is two sentences. Without one it stops after the word,
        // with no empty "Definition" part and no full stop.
        QTest::newRow("won") << true << "A fruit." << "Congratulations" << "The word, Apple. Definition, A fruit.";
        QTest::newRow("lost, no definition") << false << "" << "Sorry" << "The word, Apple";
    }
    void aResultWindowTellsTheWord()
    {
        QFETCH(bool, won);
        QFETCH(QString, definition);
        // One window class serves both outcomes; the form it is given decides which is shown.
        ResultWindow window(won ? congratsForm() : sorryForm());
        window.fill(QStringLiteral("Apple"), definition);
        // QTEST compares with the named column of the current row, so these two columns need no
        // QFETCH.
        QTEST(spoken(&window)->text(QAccessible::Name), "name");
        QTEST(spoken(&window)->text(QAccessible::Description), "description");
    }

    void theAboutBoxIsNamedThoughItsCaptionIsEmpty()
    {
        AboutWindow about;
        // Confirms that the title really is empty, so the name checked next must come from
        // somewhere else.
        QCOMPARE(about.windowTitle(), QString());
        QCOMPARE(spoken(&about)->text(QAccessible::Name), QStringLiteral("About Wendle Hangman"));
        QCOMPARE(spoken(about.form().widget(QStringLiteral("Image1")))->text(QAccessible::Name),
                 QStringLiteral("Wendle Hangman icon"));
        QCOMPARE(spoken(about.form().widget(QStringLiteral("VersionLabel")))->text(QAccessible::Name),
                 QStringLiteral("Version 2.0.0 for Linux"));
        QCOMPARE(spoken(&about)->role(), QAccessible::Dialog); // not a filler
    }

    // Without a mouse the About box's lines are read one by one: Tab walks them in their order.
    void theAboutBoxIsReadByTab()
    {
        AboutWindow about;
        about.show();
        about.activateWindow();
        // Without an active window there is no focus widget, and Tab would have nowhere to start.
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QStringList heard;
        for (int i = 0; i < 8; ++i) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            // Noted before Tab is pressed, so the first entry is the line that has the focus when
            // the box opens. Eight rounds hear eight lines, and the eighth Tab leaves the last
            // one.
            heard << spoken(focus)->text(QAccessible::Name);
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(heard, QStringList({"Wendle Hangman", "Version 2.0.0 for Linux", "Copyright \u00A9 2026 Larkspur",
                                     "Larkspur", "4 Mill Lane", "Ashby Vale", "www.larkspur.example",
                                     "e-mail: hi@larkspur.example"}));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ProductName")); // round again
    }
};

// Supplies a main() with a QApplication, which the widgets and the focus checks need.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
