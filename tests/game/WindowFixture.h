#pragma once

#include "Program.h"
#include "editors/ui/DatabaseEditorWindow.h"
#include "editors/ui/WelcomeWindow.h"
#include "game/ui/HangmanWindow.h"
#include "presentation/widgets/GallowsPart.h"
#include "presentation/widgets/GallowsPicture.h"
#include "support/ListFixture.h"
#include "support/ScriptedPlatform.h"
#include "wordlist/SettingsStore.h"
#include "wordlist/WordEntry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

// The whole program on scripted services, with its settings and lists in a temporary folder.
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
    WindowFixture() : settings(std::make_unique<IniSettingsStore>(dir.filePath(QStringLiteral("Hangman.ini"))))
    {
        QDir::setCurrent(dir.path());
    }
    ~WindowFixture()
    {
        program.reset();
        QDir::setCurrent(previousFolder);
    }

    QString path(const QString &name) const { return dir.filePath(name); }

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
        for (int i = 0; i < HangmanGame::TileCount; ++i) {
            if (!tile(i)->isHidden())
                shown += tile(i)->text().trimmed().isEmpty() ? QStringLiteral("_") : tile(i)->text();
            else if (i < game().WordLength)
                shown += QLatin1Char(' ');
        }
        return shown;
    }

    void queueRecord(int n, int count) { scripted.queueUniform((n - 0.5) / count); }

    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

    // Lets every event already on its way arrive, so a test can tell that nothing more happened.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }
    void guess(QChar letter) { click(letterButton(letter)); }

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
};
