#pragma once

#include "wordlist/WordListView.h"

#include <QStringList>

// What loading a list showed, call by call: "ResetBoard", "clearEditorBoxes", "selectFirstIndexEntry",
// "restart 1", "path P". A test whose window does more on a call derives from it.
class RecordingListView : public WordListView
{
public:
    QStringList calls;
    int resets() const { return int(calls.count(QStringLiteral("ResetBoard"))); }

    void ResetBoard() override { calls << QStringLiteral("ResetBoard"); }
    void clearEditorBoxes() override { calls << QStringLiteral("clearEditorBoxes"); }
    void selectFirstIndexEntry() override { calls << QStringLiteral("selectFirstIndexEntry"); }
    void setRestartGameEnabled(bool enabled) override { calls << QStringLiteral("restart %1").arg(enabled); }
    void showListPath(const QString &path) override { calls << QStringLiteral("path ") + path; }
};
