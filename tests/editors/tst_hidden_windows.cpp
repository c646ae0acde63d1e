// A hidden window says nothing to a screen reader: a list loaded while the editor or the transfer
// window is hidden fills their lists without a focus or selection event, which would make the reader
// jump into a window the player cannot reach.
#include "support/WindowFixture.h"
#include "editors/ui/WordTransferWindow.h"

#include <QAccessible>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

const WindowFixture::Words Fruit = {{"APPLE", "A fruit"}, {"BANANA", "A long fruit"}, {"CHERRY", "A red fruit"}};
const WindowFixture::Words Trees = {{"ASH", "A tree"}, {"BIRCH", "A white tree"}, {"OAK", "A strong tree"}};

// Events a screen reader moves to or reads out, as "window/class kind".
QStringList g_heard;

void recordEvent(QAccessibleEvent *event)
{
    const bool moves = event->type() == QAccessible::Focus || event->type() == QAccessible::Selection
        || event->type() == QAccessible::SelectionAdd || event->type() == QAccessible::SelectionRemove
        || event->type() == QAccessible::SelectionWithin;
    QObject *object = event->object();
    if (!moves || !object || !object->isWidgetType())
        return;
    auto *widget = static_cast<QWidget *>(object);
    g_heard << QStringLiteral("%1%2/%3 %4")
                   .arg(widget->window()->isVisible() ? "" : "hidden ", widget->window()->objectName(),
                        widget->metaObject()->className(),
                        event->type() == QAccessible::Focus ? QStringLiteral("focus") : QStringLiteral("selection"));
}

QStringList fromHidden()
{
    return g_heard.filter(QRegularExpression(QStringLiteral("^hidden ")));
}

} // namespace

class TestHiddenWindows : public QObject
{
    Q_OBJECT

private slots:
    // Events go to the handler only while accessibility is on, as when a screen reader runs.
    void initTestCase()
    {
        QAccessible::installUpdateHandler(recordEvent);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
    }
    void init() { g_heard.clear(); }

    void aListLoadedBehindHiddenWindowsIsNotHeard_data()
    {
        QTest::addColumn<QString>("shownBefore");
        QTest::newRow("editor never shown") << "";
        QTest::newRow("editor shown and closed") << "editor";
        QTest::newRow("transfer shown and closed") << "transfer";
    }

    void aListLoadedBehindHiddenWindowsIsNotHeard()
    {
        QFETCH(QString, shownBefore);
        WindowFixture f;
        QVERIFY(f.startWithList(Fruit));
        if (shownBefore == "editor") {
            QVERIFY(f.showEditor());
            f.editorAction("ExitMenu")->trigger();
            QTRY_VERIFY(f.editor().isHidden());
        } else if (shownBefore == "transfer") {
            WordTransferWindow &transfer = f.program->wordTransfer();
            f.action("TransferToDatabaseMenu")->trigger();
            QTRY_VERIFY(transfer.isActiveWindow());
            transfer.form().action(QStringLiteral("ExitMenu"))->trigger();
            QTRY_VERIFY(transfer.isHidden());
        }
        QVERIFY(QTest::qWaitFor([&] { return f.game().inProgress(); }, 5000));
        f.writeList(QStringLiteral("TREES.DAT"), Trees);
        f.queueRecord(1, int(Trees.size()));
        f.scripted.answerOpenFile(f.path(QStringLiteral("TREES.DAT")));
        g_heard.clear();
        f.action("SelectDatabaseMenu")->trigger();
        QVERIFY(QTest::qWaitFor([&] { return f.game().inProgress(); }, 5000));
        WindowFixture::settle();
        QCOMPARE(f.databaseBox()->listBox()->rowText(0), QStringLiteral("ASH")); // the hidden list was filled
        QCOMPARE(fromHidden(), QStringList());
    }

    // The shown editor's list still tells where the player moves in it.
    void theShownEditorsListIsHeard()
    {
        WindowFixture f;
        QVERIFY(f.openEditor(Fruit));
        f.searchField()->setFocus();
        g_heard.clear();
        QTest::keyClick(f.searchField(), Qt::Key_Down);
        QVERIFY2(g_heard.contains(QStringLiteral("DatabaseEditor/SortedListBox focus")), qPrintable(g_heard.join(", ")));
        QVERIFY2(g_heard.contains(QStringLiteral("DatabaseEditor/SortedListBox selection")), qPrintable(g_heard.join(", ")));
    }
};

QTEST_MAIN(TestHiddenWindows)
#include "tst_hidden_windows.moc"
