// Congrats and Sorry: filled with the word and its definition, hidden by OK or the close box.
#include "game/ui/ResultWindow.h"
#include "presentation/forms/FormDefinitions.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// 120 characters, the longest a list holds.
const QString LongestDefinition = QStringLiteral(
    "A round fruit with firm white flesh and a green, red or yellow skin; it grows on a tree of the rose family "
    "in cool lands");

// Any name other than "Congrats" gives the Sorry form, so a misspelt name in a table would quietly
// test that one.
const FormDefinition &resultForm(const QString &name)
{
    return name == QLatin1String("Congrats") ? congratsForm() : sorryForm();
}

} // namespace

// Builds both result windows from their form definitions and looks the controls up by name in the
// built form. Filling and framing are checked without showing the window; closing and the modal
// wait need it on screen.
class ResultWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void fill_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("definition");
        // Each case runs for both forms, which makes eight rows; the form's name goes into the row
        // name to keep them apart.
        for (const QString form : {"Congrats", "Sorry"}) {
            QTest::addRow("%s, word as stored", qPrintable(form)) << form << "Apple" << "A fruit.";
            QTest::addRow("%s, no definition", qPrintable(form)) << form << "1999" << "";
            QTest::addRow("%s, longest definition", qPrintable(form)) << form << "ICE CREAM" << LongestDefinition;
            QTest::addRow("%s, markup shown as typed", qPrintable(form)) << form << "<b>x</b>" << "a < b & c";
        }
    }

    void fill()
    {
        QFETCH(QString, form);
        QFETCH(QString, word);
        QFETCH(QString, definition);
        ResultWindow window(resultForm(form));
        // Filling twice shows that nothing of the earlier text stays, and that an empty definition
        // hides a heading the first fill had made available.
        window.fill("Old", "An earlier definition.");
        window.fill(word, definition);

        const BuiltForm &built = window.form();
        auto *defLabel = built.control<QLabel>("DefLabel");
        auto *definitionLabel = built.control<QLabel>("DefinitionLabel");
        QCOMPARE(built.control<QLabel>("WordLabel")->text(), word);
        QCOMPARE(definitionLabel->text(), definition);
        // isHidden() is asked because the window is not shown: isVisible() would be false for
        // every control in it.
        QCOMPARE(defLabel->isHidden(), definition.isEmpty());
        QCOMPARE(definitionLabel->textFormat(), Qt::PlainText);
        QVERIFY(definitionLabel->wordWrap());
        // boundingRect() wraps at the label's width but may return a rectangle taller than the one
        // given, which is how text too long for the label is noticed below.
        const QRect wrapped = QFontMetrics(definitionLabel->font())
                                  .boundingRect(definitionLabel->contentsRect(), Qt::TextWordWrap, definition);
        QVERIFY(wrapped.height() <= definitionLabel->height());
    }

    void frame_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QSize>("picture");
        QTest::newRow("congrats") << "Congrats" << QSize(164, 223);
        QTest::newRow("sorry") << "Sorry" << QSize(32, 32);
    }

    void frame()
    {
        QFETCH(QString, form);
        QFETCH(QSize, picture);
        ResultWindow window(resultForm(form));
        QCOMPARE(window.objectName(), form);
        QCOMPARE(window.windowTitle(), QStringLiteral("Hangman"));
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(window.form().control<QLabel>("Image1")->pixmap().size(), picture);
    }

    void okAndCloseBoxOnlyHide_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("byOk");
        QTest::newRow("congrats, OK") << "Congrats" << true;
        QTest::newRow("congrats, close box") << "Congrats" << false;
        QTest::newRow("sorry, OK") << "Sorry" << true;
        QTest::newRow("sorry, close box") << "Sorry" << false;
    }

    void okAndCloseBoxOnlyHide()
    {
        QFETCH(QString, form);
        QFETCH(bool, byOk);
        // A QPointer turns null when its object is destroyed, so it can tell a hidden window from
        // one that deleted itself on closing.
        QPointer<ResultWindow> window = new ResultWindow(resultForm(form));
        window->fill("Apple", "A fruit.");
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (byOk)
            QTest::mouseClick(window->form().control<QPushButton>("OKButton"), Qt::LeftButton);
        else
            window->close();
        // The window must outlive its closing, with its labels still filled; the test, as its
        // owner, deletes it at the end.
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        QCOMPARE(window->form().control<QLabel>("WordLabel")->text(), QStringLiteral("Apple"));
        delete window;
    }

    // Shown modally, OK returns from the wait with the window hidden.
    void modalShowingEndsWithOk()
    {
        ResultWindow window(congratsForm());
        window.fill("Apple", "");
        // exec() does not return until the dialog ends, so the click is queued beforehand and runs
        // inside the dialog's own event loop.
        QTimer::singleShot(0, &window, [&] { window.form().control<QPushButton>("OKButton")->click(); });
        QCOMPARE(window.exec(), int(QDialog::Accepted));
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(ResultWindowsTest)
#include "tst_result_windows.moc"
