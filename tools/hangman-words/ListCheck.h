#pragma once

#include "wordlist/ListFormat.h"

#include <QByteArray>
#include <QStringList>
#include <utility>
#include <vector>

// What a list's bytes hold beyond whole records with proper flags.
struct ListCheck
{
    qint64 records = 0; // as readers count them, a long fragment included
    qint64 live = 0;
    qint64 deleted = 0;
    int fragmentBytes = 0; // bytes after the last whole record
    std::vector<std::pair<qint64, qint16>> oddFlags; // record number and its flag, neither 0 nor -1
    ListFormat format;

    static ListCheck of(const QByteArray &bytes);
    // What the length alone tells, for a file too long to be read as a list.
    static ListCheck ofLength(qint64 length, const ListFormat &format = ListFormat::classic());
    bool fragmentCounts() const;
    bool tooManyRecords() const;
    QStringList findings() const; // empty when the list is sound
    QString summary() const;
};
