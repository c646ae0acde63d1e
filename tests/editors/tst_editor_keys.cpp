// Keys a person relies on without looking: Enter in the windows with option buttons, and where the
// focus is when the editor opens again.
#include "support/WindowFixture.h"
#include "editors/ui/CreateNewListWindow.h"
#include "editors/ui/WelcomeWindow.h"

#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {
const WindowFixture::Words Fruit = {{"pear", "A sweet fruit."}, {"apple", "A crisp fruit."}, {"plum", "A purple fruit."}};
} // namespace

class TestEditorKeys : public QObject
{
    Q_OBJECT
private slots:
    // OK carries out the option the focus is on; Cancel is pressed only when it has the focus itself.
    void enterPressesOkFromAnOption_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("create, second way") << "CreateNewList" << "CreateOption_1" << "OKCommand";
        QTest::newRow("create, first way") << "CreateNewList" << "CreateOption_0" << "OKCommand";
        QTest::newRow("create, on Cancel") << "CreateNewList" << "CancelCommand" << "CancelCommand";
        QTest::newRow("welcome, select") << "Welcome" << "Option2" << "Command1";
        QTest::newRow("welcome, create") << "Welcome" << "Option3" << "Command1";
    }
    void enterPressesOkFromAnOption()
    {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        QFETCH(QString, pressed);
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit));
        QDialog *dialog = window == QLatin1String("Welcome") ? static_cast<QDialog *>(&f.program->welcome())
                                                             : static_cast<QDialog *>(&f.program->createNewList());
        auto *target = dialog->findChild<QAbstractButton *>(focus);
        QVERIFY(target);
        QMap<QString, int> clicks;
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (qobject_cast<QPushButton *>(button))
                connect(button, &QAbstractButton::clicked, dialog, [&clicks, button] { ++clicks[button->objectName()]; });
        }
        // Whatever OK opens is cancelled: the window stays, and its choice is left to the other tests.
        f.scripted.cancelOpenFile();
        if (window == QLatin1String("Welcome") && focus == QLatin1String("Option3"))
            f.answerModal(QStringLiteral("CreateNewList"), QStringLiteral("CancelCommand"));
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        if (qobject_cast<QRadioButton *>(target))
            target->click(); // the option chosen, as the arrows would
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        WindowFixture::settle();
        QCOMPARE(clicks, (QMap<QString, int>{{pressed, 1}}));
        dialog->hide();
    }

    void theEditorOpensInItsSearchField()
    {
        WindowFixture f;
        QVERIFY(f.openEditor(Fruit));
        for (const char *last : {"AddButton", "EditButton", "DeleteButton"}) {
            f.control(last)->setFocus();
            f.editorAction("ExitMenu")->trigger();
            QTRY_VERIFY(f.editor().isHidden());
            QVERIFY(QTest::qWaitFor([&] { return f.game().inProgress(); }, 5000)); // back in the game
            QVERIFY(f.showEditor());
            QWidget *search = f.control("DatabaseBox");
            QWidget *focus = QApplication::focusWidget();
            QVERIFY2(focus == search || search->isAncestorOf(focus),
                     qPrintable(QStringLiteral("focus on %1 after %2").arg(focus ? focus->objectName() : "nothing", last)));
        }
    }
};

QTEST_MAIN(TestEditorKeys)
#include "tst_editor_keys.moc"
