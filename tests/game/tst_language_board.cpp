// The main window's board for a list in a language: its keys, its tiles, typing its letters, what a
// screen reader is told, and the classic board unchanged once a classic list comes back.
// HANGMAN_SCREENSHOTS=folder keeps a picture of each board.
#include "support/WindowFixture.h"
#include "presentation/widgets/ClickableLabel.h"

#include <QImage>
#include <QtTest>

namespace {
const WindowFixture::Words Fruit = {{"banana", "A long yellow fruit."}, {"kiwi", "A small furry fruit."}};

QRect inClient(QWidget *control, QWidget *client)
{
    return QRect(control->mapTo(client, QPoint(0, 0)), control->size());
}

// The shown controls named name_0, name_1, ... inside the container, in order.
QList<QWidget *> shownControls(WindowFixture &f, const QString &name, QWidget *container)
{
    QList<QWidget *> shown;
    for (QWidget *child : container->findChildren<QWidget *>()) {
        if (child->objectName().startsWith(name + QLatin1Char('_')) && !child->isHidden())
            shown << child;
    }
    std::sort(shown.begin(), shown.end(), [](QWidget *a, QWidget *b) {
        return a->objectName().section(QLatin1Char('_'), 1).toInt() < b->objectName().section(QLatin1Char('_'), 1).toInt();
    });
    Q_UNUSED(f);
    return shown;
}

// Each inside the container, none over another, each wide enough for its text.
void checkLaidOut(const QList<QWidget *> &controls, QWidget *container, const char *what)
{
    for (int i = 0; i < controls.size(); ++i) {
        QWidget *c = controls.at(i);
        QVERIFY2(container->rect().contains(c->geometry()), qPrintable(QStringLiteral("%1 %2 outside").arg(what).arg(i)));
        if (auto *label = qobject_cast<QLabel *>(c)) {
            const QRect ink = QFontMetrics(label->font()).tightBoundingRect(label->text().trimmed());
            QVERIFY2(ink.width() <= c->width() && ink.height() <= c->height(),
                     qPrintable(QStringLiteral("%1 %2 cuts %3").arg(what).arg(i).arg(label->text())));
        }
        for (int j = 0; j < i; ++j)
            QVERIFY2(!controls.at(j)->geometry().intersects(c->geometry()),
                     qPrintable(QStringLiteral("%1 %2 over %3").arg(what).arg(i).arg(j)));
    }
}

void keep(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("HANGMAN_SCREENSHOTS");
    if (!folder.isEmpty())
        window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}
} // namespace

class LanguageBoardTest : public QObject
{
    Q_OBJECT
private slots:
    // The keys in rows on the alphabet panel, the Show Hint button clear of them; as large on a projector.
    void boardForALanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("keys");
        QTest::newRow("ru") << "ru" << "ВЕРТОЛЁТ" << 33;
        QTest::newRow("cs") << "cs" << "ŽLUŤOUČKÝ KŮŇ" << 30;
        QTest::newRow("hi, fifty letters") << "hi" << "नमस्ते" << 50;
    }
    void boardForALanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, word);
        QFETCH(int, keys);
        WindowFixture f;
        f.remember(QStringLiteral("Settings"), QStringLiteral("Guesses"), QStringLiteral("10"));
        QVERIFY(f.startWithList(Fruit));
        f.game().setListLanguage(language);
        QVERIFY(f.game().playSecretWord({word, QStringLiteral("A hint.")}));
        QWidget *panel = f.window().form().widget(QStringLiteral("SSPanel2"));
        QWidget *client = f.window().form().client();
        for (const QSize size : {f.window().form().client()->size(), QSize(1920, 1040)}) {
            const int menuBar = f.window().height() - client->height();
            f.window().resize(size.width(), size.height() + menuBar);
            QVERIFY(QTest::qWaitFor([&] { return client->size() == size; }));
            const QList<QWidget *> letters = shownControls(f, QStringLiteral("Label1"), panel);
            QCOMPARE(letters.size(), keys);
            checkLaidOut(letters, panel, "key");
            QVERIFY(f.hintButton()->isVisible());
            for (QWidget *letter : letters)
                QVERIFY(!inClient(letter, client).intersects(inClient(f.hintButton(), client)));
            QVERIFY(inClient(panel, client).contains(inClient(f.hintButton(), client)));
            if (size.width() < 1920)
                keep(&f.window(), QStringLiteral("board-") + language);
        }
        // The keys in the alphabet's order, as the arrows go.
        const QList<QWidget *> letters = shownControls(f, QStringLiteral("Label1"), panel);
        QStringList texts;
        for (QWidget *letter : letters)
            texts << static_cast<QLabel *>(letter)->text();
        QCOMPARE(texts, f.game().alphabet().letters());
        QVERIFY(letters.first()->geometry().top() < letters.last()->geometry().top());
    }

    // A Cyrillic word guessed from a Russian keyboard, its letters typed in either case.
    void cyrillicWordGuessedByTyping()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit));
        QVERIFY(f.window().keyboardGuessing());
        f.game().setListLanguage(QStringLiteral("ru"));
        QVERIFY(f.game().playSecretWord({QStringLiteral("Ёжик"), QString()}));
        // Typed where the focus is, as a keyboard does.
        const auto type = [&f](const QString &text) {
            WindowFixture::typeCharacter(QApplication::focusWidget() ? QApplication::focusWidget() : &f.window(), text);
        };
        for (const QString &typed : {QStringLiteral("ж"), QStringLiteral("Ё"), QStringLiteral("и")})
            type(typed);
        QCOMPARE(f.game().positionsShown(), 3);
        QVERIFY(!f.window().form().control<QLabel>(QStringLiteral("Label1"), 7)->isEnabled()); // Ж
        type(QStringLiteral("w")); // no key of this board
        QCOMPARE(f.game().wrongGuesses(), 0);
        type(QStringLiteral("к"));
        QCOMPARE(f.game().stage(), HangmanGame::Stage::Waiting);
        QCOMPARE(f.tile(0)->text(), QStringLiteral("Ё"));
    }

    // Each key, those made for the alphabet too, says its letter; the plain-letter setting is greyed
    // while the list's language folds by its own rule.
    void keysNameTheirLetters()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit));
        f.game().setListLanguage(QStringLiteral("ru"));
        auto *zhe = f.window().form().control<QLabel>(QStringLiteral("Label1"), 7);
        auto *ya = f.window().form().control<QLabel>(QStringLiteral("Label1"), 32);
        QCOMPARE(QAccessible::queryAccessibleInterface(zhe)->text(QAccessible::Name), QStringLiteral("Letter Ж"));
        QCOMPARE(QAccessible::queryAccessibleInterface(ya)->text(QAccessible::Name), QStringLiteral("Letter Я"));
        // The arrows go on from the table's keys to those made for the alphabet, and round.
        QVERIFY(f.game().playSecretWord({QStringLiteral("ЯК"), QString()}));
        auto *last = f.window().form().control<QLabel>(QStringLiteral("Label1"), 25);
        last->setFocus();
        QTest::keyClick(last, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Label1_26"));
        ya->setFocus();
        QTest::keyClick(ya, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Label1_0"));
        QVERIFY(!f.action("PlainLettersMenu")->isEnabled());
        f.game().setListLanguage(QString());
        QCOMPARE(QAccessible::queryAccessibleInterface(zhe)->text(QAccessible::Name), QStringLiteral("Letter H"));
        QVERIFY(f.action("PlainLettersMenu")->isEnabled());
    }

    // A word of twenty letters on twenty tiles, each readable; an eleven-letter one on the table's.
    void longWordOnTheTiles()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit));
        QWidget *panel = f.window().form().widget(QStringLiteral("SSPanel4"));
        const QRect eleventh = f.tile(10)->geometry();
        f.game().setListLanguage(QStringLiteral("de"));
        QVERIFY(f.game().playSecretWord({QStringLiteral("Schmetterlingsflügel"), QString()}));
        f.game().revealWord();
        keep(&f.window(), QStringLiteral("board-long-word"));
        QWidget *client = f.window().form().client();
        const QSize designed = client->size();
        for (const QSize size : {designed, QSize(1920, 1040), designed}) {
            const int menuBar = f.window().height() - client->height();
            f.window().resize(size.width(), size.height() + menuBar);
            QVERIFY(QTest::qWaitFor([&] { return client->size() == size; }));
            const QList<QWidget *> tiles = shownControls(f, QStringLiteral("Letter"), panel);
            QCOMPARE(tiles.size(), 20);
            checkLaidOut(tiles, panel, "tile");
        }
        f.scripted.clock().advance(HangmanGame::ResultDelayMs);
        WindowFixture::settle();
        if (QWidget *result = QApplication::activeModalWidget())
            result->close();
        QVERIFY(f.game().playSecretWord({QStringLiteral("Eichhörnche"), QString()}));
        QCOMPARE(f.tile(10)->geometry(), eleventh);
    }

    // Back on a classic list the board is the table's to the pixel.
    void classicBoardComesBackUnchanged()
    {
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit));
        f.game().ResetBoard();
        WindowFixture::settle();
        const QImage before = f.window().grab().toImage();
        keep(&f.window(), QStringLiteral("board-classic"));
        f.game().setListLanguage(QStringLiteral("pl"));
        QVERIFY(f.game().playSecretWord({QStringLiteral("Żółć gęś"), QString()}));
        f.game().ResetBoard();
        f.game().setListLanguage(QString());
        WindowFixture::settle();
        QCOMPARE(f.window().grab().toImage(), before);
    }
};

QTEST_MAIN(LanguageBoardTest)
#include "tst_language_board.moc"
