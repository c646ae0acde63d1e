#pragma once

#include "RecordingGameView.h"
#include "game/HangmanGame.h"
#include "support/ListFixture.h"
#include "support/ScriptedPlatform.h"
#include "base/ErrorReporter.h"
#include "wordlist/FileSystem.h"
#include "wordlist/ListState.h"
#include "wordlist/WordEntry.h"

#include <QFile>
#include <QPair>
#include <QTemporaryDir>

// A game on a real list file in a temporary folder, with scripted services and a recording window.
struct GameFixture
{
    using Words = QList<QPair<QString, QString>>; // word, definition

    QTemporaryDir dir;
    ScriptedPlatform scripted;
    FileSystem fileSystem;
    ErrorReporter errors{scripted};
    ListState lists{fileSystem};
    RecordingGameView view;
    HangmanGame game{lists, scripted, scripted.clock(), view};

    GameFixture() { view.clock = [this] { return scripted.now(); }; }

    QString listPath() const { return dir.filePath(QStringLiteral("LIST.DAT")); }

    void writeList(const Words &words)
    {
        QByteArray bytes;
        for (const auto &w : words)
            bytes += record(w.first, w.second);
        writeBytes(listPath(), bytes);
    }

    void loadList(const Words &words)
    {
        writeList(words);
        lists.nameList(ListRole::Current, listPath());
        errors.tell(lists.LoadWordList());
    }

    // The next draw takes record n.
    void queueRecord(int n) { scripted.queueUniform((n - 0.5) / lists.recordCount()); }

    GameAnswer startGameWith(int recordNumber)
    {
        queueRecord(recordNumber);
        return game.StartNewGame();
    }

    void guess(const QString &letters)
    {
        for (QChar c : letters)
            game.guessLetter(c.unicode() - u'A');
    }

    // The pause after the deciding guess, and the player's OK in the result window.
    void closeResult()
    {
        scripted.advance(HangmanGame::ResultDelayMs);
        game.resultClosed();
    }

    // Every letter of the word once, so the game ends won, and its result window closed.
    void winGame()
    {
        for (int i = 0; i < game.wordLength() && game.inProgress(); ++i) {
            const int key = game.alphabet().keyOf(game.tile(i), game.plainLetterGuessing());
            if (key != Alphabet::NoKey)
                game.guessLetter(key);
        }
        closeResult();
    }
};
