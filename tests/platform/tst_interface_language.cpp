#include "editors/ui/WelcomeWindow.h"
#include "platform/qt/HelpWindow.h"
#include "platform/qt/QtHelpViewer.h"
#include "support/ListFixture.h"
#include "support/ScriptedPlatform.h"
#include "wordlist/ErrorReporter.h"
#include "wordlist/FileSystem.h"
#include "wordlist/ListState.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

// A German desktop, as the environment tells it: Welcome and the help viewer take the German files
// from the locale Qt reads, the English ones when there are no German ones.
class TestInterfaceLanguage : public QObject
{
    Q_OBJECT
private:
    struct Welcome
    {
        ScriptedPlatform scripted;
        FileSystem fileSystem;
        ErrorReporter errors{scripted};
        ListState lists{fileSystem, errors, scripted};
        WelcomeWindow window;

        explicit Welcome(const QString &folder) : window(lists, scripted.platform(), folder) {}
        QAbstractButton *button(const char *name) { return window.form().control<QAbstractButton>(QLatin1String(name)); }
    };

private slots:
    void welcomeOpensTheGermanSampleList()
    {
        QTemporaryDir program;
        writeBytes(program.filePath(QStringLiteral("words.dat")), records({"ant", "bee"}));
        writeBytes(program.filePath(QStringLiteral("words-de.dat")), records({"Ameise", "Biene"}));
        Welcome w(program.path());
        QCOMPARE(w.button("Option1")->text(), QStringLiteral("Open the sample word list, WORDS-DE.DAT"));
        w.button("Command1")->click();
        QCOMPARE(w.lists.DatabaseFile, program.filePath(QStringLiteral("words-de.dat")));
        QCOMPARE(w.lists.recordCount(), qint16(2));
    }

    void welcomeKeepsTheEnglishListWhenThereIsNoGermanOne()
    {
        QTemporaryDir program;
        writeBytes(program.filePath(QStringLiteral("words.dat")), records({"ant", "bee"}));
        Welcome w(program.path());
        QCOMPARE(w.button("Option1")->text(), QStringLiteral("Open the sample word list, WORDS.DAT"));
        QCOMPARE(w.window.sampleListPath(), program.path() + QDir::separator() + QStringLiteral("words.dat"));
    }

    void helpIsShownInGerman()
    {
        QtHelpViewer viewer;
        viewer.showContext(HelpFileName, 22);
        HelpWindow *window = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            window = window ? window : qobject_cast<HelpWindow *>(w);
        QVERIFY(window);
        const QString shown = window->findChild<QTextBrowser *>(QStringLiteral("topicText"))->toPlainText();
        QVERIFY2(shown.startsWith(QStringLiteral("Technische Hilfe\n")), qPrintable(shown.left(80)));
    }
};

int main(int argc, char **argv)
{
    // Before Qt reads the locale, as a German desktop session sets it.
    qputenv("LANGUAGE", "de");
    qputenv("LANG", "de_DE.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    QApplication app(argc, argv);
    TestInterfaceLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_interface_language.moc"
