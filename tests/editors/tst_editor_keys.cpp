// Keys a person relies on without looking: Enter in the windows with option buttons, and where the
// focus is when the editor opens again.
#include "support/WindowFixture.h"
#include "editors/ui/CreateNewListWindow.h"
#include "editors/ui/WelcomeWindow.h"

#include <QtTest>

namespace {
const WindowFixture::Words Fruit = {{"pear", "A sweet fruit."}, {"apple", "A crisp fruit."}, {"plum", "A purple fruit."}};
} // namespace

class TestEditorKeys : public QObject
{
    Q_OBJECT
private slots:
    void enterOnAnOptionPressesNoButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("option");
        QTest::newRow("create, second way") << "CreateNewList" << "CreateOption_1";
        QTest::newRow("create, first way") << "CreateNewList" << "CreateOption_0";
        QTest::newRow("welcome, sample") << "Welcome" << "Option1";
        QTest::newRow("welcome, create") << "Welcome" << "Option3";
    }
    void enterOnAnOptionPressesNoButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, option);
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit));
        QDialog *dialog = window == QLatin1String("Welcome") ? static_cast<QDialog *>(&f.program->welcome())
                                                             : static_cast<QDialog *>(&f.program->createNewList());
        auto *button = dialog->findChild<QAbstractButton *>(option);
        QVERIFY(button);
        QSignalSpy finished(dialog, &QDialog::finished);
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        WindowFixture::settle();
        QVERIFY(dialog->isVisible());
        QCOMPARE(finished.size(), 0);
        QVERIFY(button->isChecked()); // Enter selects the option it is on
        QVERIFY(f.scripted.verifyNothingUnexpected());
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
