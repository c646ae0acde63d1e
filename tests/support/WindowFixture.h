#pragma once

#include "Program.h"
#include "editors/ui/DatabaseEditorWindow.h"
#include "editors/ui/WelcomeWindow.h"
#include "game/ui/HangmanWindow.h"
#include "presentation/widgets/GallowsPart.h"
#include "presentation/widgets/GallowsPicture.h"
#include "presentation/widgets/MultiLineTextBox.h"
#include "presentation/widgets/SimpleComboBox.h"
#include "presentation/widgets/SortedListBox.h"
#include "support/ListFixture.h"
#include "support/ScriptedPlatform.h"
#include "base/SettingsStore.h"
#include "wordlist/WordEntry.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

// The whole program on scripted services, with its settings and lists in a temporary folder; the main
// window's controls, and the word list editor's once it is opened from the menu.
struct WindowFixture
{
    using Words = QList<QPair<QString, QString>>;

    QTemporaryDir dir;
    QObject polls;
    ScriptedPlatform scripted;
    std::unique_ptr<IniSettingsStore> settings;
    FileSystem *fileSystem = nullptr; // the program's own unless a test sets one before start()
    std::unique_ptr<Program> program;

    QString previousFolder = QDir::currentPath();

    // The saves' backups go to the working folder: the test's own, not the build's.
    // Every wait of the program ends at once in real time, its scripted time passing all the same; a
    // test of the waits themselves switches that off and moves the clock by hand.
    WindowFixture() : settings(std::make_unique<IniSettingsStore>(dir.filePath(QStringLiteral("Hangman.ini"))))
    {
        QDir::setCurrent(dir.path());
        scripted.clock().runTimersAtOnce(true);
    }
    ~WindowFixture()
    {
        program.reset();
        QDir::setCurrent(previousFolder);
    }

    QString path(const QString &name) const { return dir.filePath(name); }
    QString listPath() const { return path(QStringLiteral("LIST.DAT")); }
    QByteArray onDisk() const { return readBytes(listPath()); }

    void writeList(const QString &name, const Words &words)
    {
        QByteArray bytes;
        for (const auto &w : words)
            bytes += record(w.first, w.second);
        writeBytes(path(name), bytes);
    }

    void remember(const QString &section, const QString &key, const QString &value)
    {
        settings->write(section, key, value);
    }

    // Starts the program on a remembered list and waits for its first game.
    bool startWithList(const Words &words, int firstRecord = 1, std::function<bool()> ready = {})
    {
        writeList(QStringLiteral("LIST.DAT"), words);
        remember(QStringLiteral("Files"), QStringLiteral("Words"), path(QStringLiteral("LIST.DAT")));
        queueRecord(firstRecord, int(words.size()));
        return start(std::move(ready));
    }

    // Shows the main window and waits until ready holds (by default: a game is in progress).
    bool start(std::function<bool()> ready = {})
    {
        program = std::make_unique<Program>(scripted.platform(), *settings, dir.path(), fileSystem);
        program->start();
        if (!QTest::qWaitForWindowActive(&window()))
            return false;
        if (!ready)
            ready = [this] { return game().inProgress(); };
        return QTest::qWaitFor(ready, 5000);
    }

    HangmanWindow &window() { return program->mainWindow(); }
    HangmanGame &game() { return window().game(); }
    QLabel *label(const QString &name) { return window().form().control<QLabel>(name); }
    QLabel *letterButton(QChar letter) { return window().form().control<QLabel>(QStringLiteral("Label1"), letter.unicode() - 'A'); }
    QLabel *tile(int i) { return window().form().control<QLabel>(QStringLiteral("Letter"), i); }
    QAction *action(const char *name) { return window().form().action(QLatin1String(name)); }
    GallowsPicture *gallows() { return window().form().control<GallowsPicture>(QStringLiteral("Picture1")); }
    QWidget *hintButton() { return window().form().widget(QStringLiteral("HintButton")); }

    int visibleGallowsParts()
    {
        int n = 0;
        for (int i = 0; i < GallowsPicture::PartCount; ++i)
            n += gallows()->part(i)->isVisible() ? 1 : 0;
        return n;
    }

    QString tiles()
    {
        QString shown;
        for (int i = 0; i < WordEntry::WordWidth; ++i) {
            if (!tile(i)->isHidden())
                shown += tile(i)->text().trimmed().isEmpty() ? QStringLiteral("_") : tile(i)->text();
            else if (i < game().wordLength())
                shown += QLatin1Char(' ');
        }
        return shown;
    }

    void queueRecord(int n, int count) { scripted.queueUniform((n - 0.5) / count); }

    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
    void typeInto(QWidget *box, const QString &text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
    }
    // A character QTest has no key for, as a keyboard layout that has one sends it.
    static void typeCharacter(QWidget *box, const QString &character)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }

    // Lets every event already on its way arrive, so a test can tell that nothing more happened.
    // What a window last told a listener without moving the focus: a notification shown with it.
    static QString noticeSaid(QWidget *window)
    {
        auto *notice = window->findChild<QWidget *>(QStringLiteral("spokenNotice"));
        if (!notice || !notice->isVisible())
            return QString();
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(notice);
        return spoken->role() == QAccessible::Notification ? spoken->text(QAccessible::Name) : QString();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }
    void guess(QChar letter) { click(letterButton(letter)); }
    // Whether Congrats (won) or Sorry has been built and stands on the screen.
    bool resultShown(bool won)
    {
        const QWidget *result = QApplication::activeModalWidget();
        return result && result->objectName() == (won ? QStringLiteral("Congrats") : QStringLiteral("Sorry"))
               && result->isVisible();
    }

    // The next modal window named objectName is answered by clicking its button, once it shows.
    // The poll belongs to the fixture, so a test that fails before the window shows leaves nothing behind.
    void answerModal(const QString &objectName, const QString &button, std::function<void(QWidget *)> inspect = {})
    {
        auto *poll = new QTimer(&polls);
        QObject::connect(poll, &QTimer::timeout, poll, [=] {
            QWidget *modal = QApplication::activeModalWidget();
            // Answered once active: its own activation has run, and keys reach it.
            if (!modal || modal->objectName() != objectName || !modal->isVisible() || !modal->isActiveWindow())
                return;
            poll->stop();
            poll->deleteLater();
            if (inspect)
                inspect(modal);
            if (auto *b = modal->findChild<QAbstractButton *>(button))
                b->click();
        });
        poll->start(5);
    }

    // The word list editor.
    DatabaseEditorWindow &editor() { return program->databaseEditor(); }
    template <typename T = QWidget> T *control(const char *name) { return editor().form().control<T>(QLatin1String(name)); }
    SimpleComboBox *databaseBox() { return control<SimpleComboBox>("DatabaseBox"); }
    QLineEdit *searchField() { return databaseBox()->lineEdit(); }
    QLineEdit *wordBox() { return control<QLineEdit>("WordBox"); }
    MultiLineTextBox *definitionBox() { return control<MultiLineTextBox>("DefinitionBox"); }
    QAction *editorAction(const char *name) { return editor().form().action(QLatin1String(name)); }

    bool openEditor(const Words &words)
    {
        return startWithList(words) && showEditor();
    }
    // Edit > "Edit Word List", until the editor is the active window (and has had its activation).
    bool showEditor()
    {
        action("EditDatabaseMenu")->trigger();
        return QTest::qWaitFor([this] { return editor().isActiveWindow(); }, 5000);
    }

    QStringList items()
    {
        QStringList texts;
        for (int row = 0; row < databaseBox()->model()->rowCount(); ++row)
            texts << databaseBox()->listBox()->rowText(row);
        return texts;
    }
    QString selectedItem() { return databaseBox()->listBox()->rowText(databaseBox()->currentRow()); }

    void clickItem(int row)
    {
        SortedListBox *list = databaseBox()->listBox();
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    void clickButton(const char *name) { click(control(name)); }
    void search(const QString &text)
    {
        searchField()->clear();
        typeInto(searchField(), text);
    }
    bool editing() { return control("OKButton")->isVisible(); }
};
