#pragma once

#include "wordlist/WordEntry.h"

#include <QByteArray>
#include <QString>

// The word<TAB>definition lines of a UTF-8 text, each checked to fit a record exactly as written.
struct ImportText
{
    // One record per line, in the format's layout, ready to be appended; empty when a line does not
    // fit, and beyond the most a list holds only counted.
    QByteArray records;
    qint64 count = 0;
    int errorLine = 0; // 1-based line of the first line that does not fit
    QString error;

    static ImportText parse(const QByteArray &utf8, const ListFormat &format = ListFormat::classic());
};

// Empty when the word and definition fit a record of the format exactly as given (*entry is filled
// only then), else why not.
QString fitProblem(QStringView word, QStringView definition, WordEntry *entry,
                   const ListFormat &format = ListFormat::classic());
