/*
 * Sets up the rules that copy and delete words between two lists, with a recording view in place
 * of the window and scripted message boxes. A derived test calls setUp(), then openBoth() with the
 * bytes of both files, and works through the view or the transfer. Results are read from the
 * indexes, the files, or the reports shown in message boxes; tearDown() also checks the script of
 * those boxes.
 */
#pragma once

#include "support/FaultyFileSystem.h"
#include "RecordingTransferView.h"
#include "support/ListFixture.h"
#include "support/RecordingListView.h"
#include "support/ScriptedPlatform.h"
#include "base/ErrorReporter.h"
#include "wordlist/ListState.h"

#include <QtTest>

inline QStringList words(const WordIndex &index)
{
    QStringList shown;
    // Text and record number together, as in "apple#3", so a comparison also catches a word that
    // points to the wrong record.
    for (const auto &item : index.items())
        shown << QStringLiteral("%1#%2").arg(item.text).arg(item.recordNumber);
    return shown;
}

inline QString reportLabel(const QString &report)
{
    // The label runs from behind the 8 characters of "Module: " to the next carriage return: in
    // "Module: Abc\rX" that return is at 11, so 11 - 0 - 8 = 3 characters are taken. A report
    // without the marker gives an empty string.
    const int from = report.indexOf(QStringLiteral("Module: "));
    return from < 0 ? QString() : report.mid(from + 8, report.indexOf(QChar(13), from) - from - 8);
}
// The transfer's rules over a recording view, in a temporary folder that is also the working directory.
class TransferTest : public QObject
{
protected:
    QTemporaryDir *dir = nullptr;
    QString previousDir;
    ScriptedPlatform *platform = nullptr;
    ErrorReporter *errors = nullptr;
    FaultyFileSystem *fs = nullptr;
    ListState *lists = nullptr;
    RecordingListView *board = nullptr; // the main window as loading a list sees it
    RecordingTransferView *view = nullptr;
    WordTransfer *transfer = nullptr;

    QString path(const QString &name) const { return dir->filePath(name); }
    QString sourcePath() const { return path(QStringLiteral("SOURCE.DAT")); }
    QString destPath() const { return path(QStringLiteral("DEST.DAT")); }

    // The current list and the destination named, the window activated.
    void openBoth(const QByteArray &source, const QByteArray &dest)
    {
        writeBytes(sourcePath(), source);
        writeBytes(destPath(), dest);
        lists->nameList(ListRole::Current, sourcePath());
        lists->nameList(ListRole::Destination, destPath());
        transfer->activate();
    }
    int sourceRowOf(const QString &word) const { return transfer->source().FindWordInList(word); }
    int destRowOf(const QString &word) const { return transfer->destination().FindWordInList(word); }
    QStringList reportLabels() const
    {
        QStringList labels;
        for (const QString &text : platform->messageTexts())
            labels << reportLabel(text);
        return labels;
    }

    // Qt Test does not call this name by itself, so a derived class has to, and likewise
    // tearDown().
    void setUp()
    {
        dir = new QTemporaryDir;
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir->path()); // the destination's backup lies in the working directory
        platform = new ScriptedPlatform;
        errors = new ErrorReporter(*platform);
        fs = new FaultyFileSystem;
        lists = new ListState(*fs);
        board = new RecordingListView;
        lists->setView(board);
        view = new RecordingTransferView;
        transfer = new WordTransfer(*lists, platform->platform(), *view);
        // View and transfer need each other: the transfer is built on the view first, and the
        // view's row selections call through this pointer.
        view->transfer = transfer;
        view->errors = errors;
        transfer->setResetBoard([b = board] { b->recordReset(); });
    }
    void tearDown()
    {
        // Asked for while the platform still exists, but verified last: a failing QVERIFY returns
        // at once and would skip the clean-up.
        const bool nothingUnexpected = platform->verifyNothingUnexpected();
        const bool allAnswersUsed = platform->allAnswersUsed();
        // Left before dir is deleted, since some systems refuse to remove a working directory.
        QDir::setCurrent(previousDir);
        delete transfer;
        delete view;
        delete lists;
        delete board;
        delete fs;
        delete errors;
        delete platform;
        delete dir;
        QVERIFY(nothingUnexpected);
        QVERIFY(allAnswersUsed);
    }
};
