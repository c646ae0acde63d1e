#pragma once

#include "wordlist/WordListView.h"

#include <QStringList>

// What loading a list showed, call by call: "clearEditorBoxes", "selectFirstIndexEntry",
// "restart 1", "path P". A test whose window does more on a call derives from it.
class RecordingListView : public WordListView
{
public:
    QStringList calls;
    // The board's resets, which the windows that close a list run themselves, go in the same record.
    void recordReset() { calls << QStringLiteral("ResetBoard"); }
    int resets() const { return int(calls.count(QStringLiteral("ResetBoard"))); }

    void clearEditorBoxes() override { calls << QStringLiteral("clearEditorBoxes"); }
    void selectFirstIndexEntry() override { calls << QStringLiteral("selectFirstIndexEntry"); }
    void setRestartGameEnabled(bool enabled) override { calls << QStringLiteral("restart %1").arg(enabled); }
    void showListPath(const QString &path) override { calls << QStringLiteral("path ") + path; }
};
