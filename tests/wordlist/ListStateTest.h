#pragma once

#include "support/FaultyFileSystem.h"
#include "support/ListFixture.h"
#include "support/ScriptedPlatform.h"
#include "base/ErrorReporter.h"
#include "wordlist/ListState.h"

#include <QtTest>

// The list state on a file system that fails where a test says, in a folder of its own that is also the
// working folder (the saves' backups go there). Each test function gets a fresh one.
class ListStateTest : public QObject
{
protected:
    QTemporaryDir *dir = nullptr;
    ScriptedPlatform *platform = nullptr;
    ErrorReporter *errors = nullptr;
    FaultyFileSystem *fs = nullptr;
    ListState *lists = nullptr;
    QString previousDir;

    QString path(const QString &name) const { return dir->filePath(name); }
    QString listPath() const { return path(QStringLiteral("LIST.DAT")); }
    QString backupPath() const { return path(ListState::DatabaseBackup); }

    // What the list state returned, said as the windows say it: in the platform's message boxes.
    void tell(const Notices &notices) { errors->tell(notices); }
    // A claim by owner, told; true when the list may then be written.
    bool claimed(ListState &state, const void *owner)
    {
        tell(state.claimForEditing(ListRole::Current, owner));
        return state.currentList() && state.currentList()->isWritable();
    }

    WordListFile *openList(const QByteArray &bytes)
    {
        writeBytes(listPath(), bytes);
        lists->nameList(ListRole::Current, listPath());
        tell(lists->LoadWordList());
        return lists->currentList();
    }

    void setUpListState()
    {
        dir = new QTemporaryDir;
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir->path());
        platform = new ScriptedPlatform;
        errors = new ErrorReporter(*platform);
        fs = new FaultyFileSystem;
        lists = new ListState(*fs);
    }
    // For cleanup(): fails the test when a dialog came that it did not expect.
    void tearDownListState()
    {
        QVERIFY(platform->verifyNothingUnexpected());
        QDir::setCurrent(previousDir);
        delete lists;
        delete fs;
        delete errors;
        delete platform;
        delete dir;
    }
};
