#pragma once

#include "wordlist/WordEntry.h"

#include <QString>

// A stored field on one output line: the multi-line definition box can store line breaks, and
// nothing stops a tab in a word.
QString oneLine(const QString &text, bool tabsToo);

// A live record as the word<TAB>definition line that import reads back.
struct ExportLine
{
    bool written = false; // false when no line can carry the record (a blank word)
    QString line;
    QString warning; // why the line is not the record exactly; empty when it is

    static ExportLine of(const WordEntry &entry);
    static ExportLine of(const QString &wordText, const QString &definitionText); // the record's display texts
};
