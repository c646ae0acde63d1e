// A window finds its controls by the names of its table once, when it is made: a name it gets wrong
// must stop the program there, not hand back a null that fails later, elsewhere.
#include "BuiltWindow.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QTest>

#include <sys/resource.h>

namespace {

// Carries the lookup's name to a second run of this same program. When it is unset or empty,
// main() runs the tests instead.
const char ChildVariable[] = "HANGMAN_LOOKUP_CHILD";

// The child's one lookup; it returns only if the lookup does.
int lookUpInChild(const QByteArray &lookup)
{
    const rlimit noCore{0, 0}; // the abort is what the parent waits for, not a fault to keep
    setrlimit(RLIMIT_CORE, &noCore);
    // Both forms are built whichever lookup is asked for, so a failure to build either would also
    // show up in the rows that expect success.
    BuiltWindow sorry(sorryForm());
    BuiltWindow main(hangmanForm());
    // The texts must match those in the data rows. An unknown one falls through to return 0, which
    // a row expecting an abort reports as a failure. Letter has the elements 0 to 10, so 10 is the
    // last good index and 11 the first bad one.
    if (lookup == "known control")
        sorry.form->control<QLabel>(QStringLiteral("WordLabel"));
    else if (lookup == "known element")
        main.form->control<QLabel>(QStringLiteral("Letter"), 10);
    else if (lookup == "unknown control")
        sorry.form->widget(QStringLiteral("NoSuchLabel"));
    else if (lookup == "element past the end")
        main.form->control<QLabel>(QStringLiteral("Letter"), 11);
    else if (lookup == "control of another type")
        sorry.form->control<QLabel>(QStringLiteral("OKButton"));
    else if (lookup == "unknown menu item")
        main.form->action(QStringLiteral("NoSuchMenu"));
    else if (lookup == "unknown menu")
        main.form->menu(QStringLiteral("BeginGameMenu")); // a command, not a menu
    return 0;
}

} // namespace

class BuiltFormTest : public QObject
{
    Q_OBJECT
private slots:
    void lookupsOfUnknownNamesAbort_data()
    {
        QTest::addColumn<QByteArray>("lookup");
        QTest::addColumn<bool>("aborts");
        QTest::addColumn<QByteArray>("message");
        // Every output contains the empty message, so for the known names only the exit is really
        // checked.
        QTest::newRow("known control") << QByteArray("known control") << false << QByteArray();
        QTest::newRow("known element") << QByteArray("known element") << false << QByteArray();
        QTest::newRow("unknown control")
            << QByteArray("unknown control") << true << QByteArray("Sorry has no control NoSuchLabel");
        QTest::newRow("element past the end")
            << QByteArray("element past the end") << true << QByteArray("Hangman has no control Letter_11");
        QTest::newRow("control of another type")
            << QByteArray("control of another type") << true << QByteArray("Sorry's control OKButton is no QLabel");
        QTest::newRow("unknown menu item")
            << QByteArray("unknown menu item") << true << QByteArray("Hangman has no menu item NoSuchMenu");
        QTest::newRow("unknown menu")
            << QByteArray("unknown menu") << true << QByteArray("Hangman has no menu BeginGameMenu");
    }
    void lookupsOfUnknownNamesAbort()
    {
        QFETCH(QByteArray, lookup);
        QFETCH(bool, aborts);
        QFETCH(QByteArray, message);
        // An abort ends the whole process, so each lookup gets a process of its own and the test
        // survives to judge it.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(ChildVariable), QString::fromLatin1(lookup));
        // Makes Qt write its messages to standard error, where they are read below, whatever the
        // system's usual logging is.
        environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        // Waits up to a minute; a child that never started fails here too.
        QVERIFY(child.waitForFinished(60000));
        const QByteArray errors = child.readAllStandardError();
        // Death by a signal and a non-zero exit code both count as an abort.
        const bool failed = child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0;
        QVERIFY2(failed == aborts, errors.constData());
        QVERIFY2(errors.contains(message), errors.constData());
    }
};

int main(int argc, char **argv)
{
    // Made before the branch because the child builds widgets too.
    QApplication app(argc, argv);
    if (const QByteArray lookup = qgetenv(ChildVariable); !lookup.isEmpty())
        return lookUpInChild(lookup);
    BuiltFormTest test;
    // Needed because this main() replaces the one QTEST_MAIN would supply.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_built_form.moc"
