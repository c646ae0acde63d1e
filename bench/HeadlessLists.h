#pragma once

#include "base/ErrorReporter.h"
#include "wordlist/FileSystem.h"
#include "wordlist/ListState.h"
#include "platform/MessageBoxService.h"

#include <QtGlobal>

// The program's list state with no windows; a message means the measured code failed, which ends the run.
struct HeadlessLists : MessageBoxService
{
    FileSystem fileSystem;
    ErrorReporter errors{*this};
    ListState lists{fileSystem};

    explicit HeadlessLists(const QString &path) { lists.nameList(ListRole::Current, path); }
    void showMessage(const QString &text, const QString &) override { qFatal("%s", qPrintable(text)); }
    bool askYesNo(const QString &text, const QString &) override { qFatal("%s", qPrintable(text)); }
};
