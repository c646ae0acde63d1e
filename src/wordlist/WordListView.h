#pragma once

#include "wordlist/ListFormat.h"

#include <QString>

// What loading a list shows in the windows; the windows implement it.
class WordListView
{
public:
    virtual ~WordListView() = default;
    virtual void clearEditorBoxes() = 0;       // the editor's word and definition boxes
    virtual void selectFirstIndexEntry() = 0;  // as if the user picked it: the editor shows it
    virtual void setRestartGameEnabled(bool enabled) = 0;
    virtual void showListPath(const QString &path) = 0; // the editor's path label and the status line
    virtual void showListFormat(const ListFormat &) {} // its kind and language, where a window says them
};
