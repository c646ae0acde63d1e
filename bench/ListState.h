#pragma once

#include "wordlist/ErrorReporter.h"
#include "wordlist/FileSystem.h"
#include "wordlist/Hangman1.h"
#include "platform/MessageBoxService.h"

#include <QtGlobal>

// The program's list state with no windows; a message means the measured code failed, which ends the run.
struct ListState : MessageBoxService
{
    FileSystem fileSystem;
    ErrorReporter errors{*this};
    Hangman1 lists{fileSystem, errors, *this};

    explicit ListState(const QString &path) { lists.DatabaseFile = path; }
    void showMessage(const QString &text, const QString &) override { qFatal("%s", qPrintable(text)); }
};
