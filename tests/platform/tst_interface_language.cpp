/*
 * Runs the program's windows, messages and help under a German locale and compares the texts they
 * show with the German ones expected. Control starts in main, which sets the locale variables
 * before it creates the QApplication, installs the interface catalogue on it and only then hands
 * the test object to QTest, so the tests find the translations in place. Tests of the Welcome
 * window share a small fixture that joins the scripted platform, the list state and the window
 * over a temporary folder. The others build forms, a button box or the help viewer directly and
 * read the texts back.
 */
#include "editors/ui/WelcomeWindow.h"
#include "game/HangmanGame.h"
#include "platform/InterfaceLanguage.h"
#include "platform/qt/HelpWindow.h"
#include "platform/qt/QtHelpViewer.h"
#include "support/ListFixture.h"
#include "support/ScriptedPlatform.h"
#include "base/ErrorReporter.h"
#include "wordlist/FileSystem.h"
#include "wordlist/ListState.h"
#include "presentation/forms/FormBuilder.h"
#include "presentation/forms/FormDefinitions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

// A German desktop, as the environment tells it: the interface in German from its catalogue, Qt's own
// buttons from Qt's; Welcome and the help viewer take the German files from the locale Qt reads, the
// English ones when there are no German ones.
class TestInterfaceLanguage : public QObject
{
    Q_OBJECT
private:
    // The order of the members matters: they are initialised from top to bottom, and window takes
    // both lists and scripted, as errors takes scripted and lists takes fileSystem. Destruction
    // runs the other way, so the window goes before what it was built from.
    struct Welcome
    {
        ScriptedPlatform scripted;
        FileSystem fileSystem;
        ErrorReporter errors{scripted};
        ListState lists{fileSystem};
        WelcomeWindow window;

        explicit Welcome(const QString &folder) : window(lists, scripted.platform(), folder) {}
        // Option buttons and command buttons are both reached through their common base class, so
        // one helper serves text(), click() and setChecked().
        QAbstractButton *button(const char *name) { return window.form().control<QAbstractButton>(QLatin1String(name)); }
    };

private slots:
    void welcomeOpensTheGermanSampleList()
    {
        QTemporaryDir program;
        writeBytes(program.filePath(QStringLiteral("words.dat")), records({"ant", "bee"}));
        // Both lists hold two words, so the record count below shows only that a list was read; it
        // is the path that tells the German list from the English one.
        writeBytes(program.filePath(QStringLiteral("words-de.dat")), records({"Ameise", "Biene"}));
        Welcome w(program.path());
        QCOMPARE(w.button("Option1")->text(), QStringLiteral("Beispielliste WORDS-DE.DAT öffnen"));
        // No option is set before the click, so the sample list must be the choice the window
        // starts with.
        w.button("Command1")->click();
        QCOMPARE(w.lists.currentListPath(), program.filePath(QStringLiteral("words-de.dat")));
        QCOMPARE(w.lists.recordCount(), qint16(2));
    }

    void welcomeKeepsTheEnglishListWhenThereIsNoGermanOne()
    {
        QTemporaryDir program;
        writeBytes(program.filePath(QStringLiteral("words.dat")), records({"ant", "bee"}));
        Welcome w(program.path());
        QCOMPARE(w.button("Option1")->text(), QStringLiteral("Beispielliste WORDS.DAT öffnen"));
        // The label shows the name in capitals, but the path keeps the letter case of the file on
        // disk.
        QCOMPARE(w.window.sampleListPath(), program.path() + QDir::separator() + QStringLiteral("words.dat"));
    }

    void windowsSpeakGerman()
    {
        QTemporaryDir program;
        Welcome w(program.path());
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Willkommen bei Wendle Hangman"));
        QCOMPARE(w.button("Option3")->text(), QStringLiteral("Neue Wortliste anlegen"));

        QMainWindow main;
        // The form is declared after the window it is built on, so it is destroyed first. The
        // ampersands in the texts below mark the access keys and are part of the translation:
        // "Been&den" answers to D.
        const auto form = buildForm(hangmanForm(), &main);
        QCOMPARE(form->menu(QStringLiteral("GameMenu"))->title(), QStringLiteral("&Spiel"));
        QCOMPARE(form->action(QStringLiteral("ExitMenu"))->text(), QStringLiteral("Been&den"));
        QCOMPARE(form->control<QAbstractButton>(QStringLiteral("HintButton"))->text(), QStringLiteral("Tipp zeigen"));

        QWidget editor;
        const auto editorForm = buildForm(databaseEditorForm(), &editor);
        QCOMPARE(editor.windowTitle(), QStringLiteral("Wortlisten-Editor"));
        QCOMPARE(editorForm->control<QAbstractButton>(QStringLiteral("CancelButton"))->text(), QStringLiteral("Abbrechen"));
    }

    void messagesSpeakGerman()
    {
        QTemporaryDir program;
        Welcome w(program.path());
        w.button("Option2")->setChecked(true);
        // The answer has to be scripted before the click, because the click asks for the file and
        // handles the cancelled answer before it returns.
        w.scripted.cancelOpenFile();
        w.button("Command1")->click();
        // The module label stays as it is; the description is in German.
        QCOMPARE(w.scripted.messageTexts(), QStringList{QStringLiteral("Welcome - Abbrechen wurde gewählt.")});
    }

    // The kind of thing a list turned out to be is told in German too, not "a folder".
    void whatAListIsInsteadOfAFileIsGerman()
    {
        QTemporaryDir dir;
        FileSystem fileSystem;
        ListState lists(fileSystem);
        // A folder is passed where a list file is expected, which must give exactly one notice.
        // Only the German phrase is looked for in it; the whole text is printed if the check
        // fails.
        const Notices told = lists.openCurrentList(dir.path());
        QCOMPARE(told.size(), size_t(1));
        QVERIFY2(told.front().text.contains(QStringLiteral("ein Ordner")), qPrintable(told.front().text));
    }

    void qtDialogsSpeakGerman()
    {
        // No form of the program takes part here: these texts come from Qt's own catalogue, so the
        // test fails if only the program's catalogue was installed.
        QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Ja"));
    }

    void helpIsShownInGerman()
    {
        QtHelpViewer viewer;
        // The plain help file name is passed, with no language in it, so the German text can only
        // come from the viewer's own choice of file.
        viewer.showContext(HelpFileName, 22);
        // The viewer gives no access to its window here, so it is looked up among the
        // application's top-level widgets; the first HelpWindow found is kept.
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
    // LC_ALL and LC_MESSAGES take precedence over LANG, so a value left from the shell that runs
    // the test would undo the German setting above.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    QApplication app(argc, argv);
    // The return value names the language installed. Stopping here gives one clear reason instead
    // of a failure in every comparison with a German text.
    if (installInterfaceLanguage(app, QLocale::system().uiLanguages()) != QLatin1String("de"))
        qFatal("no German catalogue");
    TestInterfaceLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_interface_language.moc"
