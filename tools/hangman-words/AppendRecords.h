#pragma once

#include "wordlist/WordListFile.h"

#include <QString>
#include <optional>
#include <vector>

// Appends the entries to the list (created when missing) all or nothing: a write that fails takes back
// what of them reached the file. A list that is new (missing or empty) is made one of newFormat.
// Gives the number of the first new record, or nullopt once the reason nothing was added has been told.
std::optional<qint64> appendAllOrNothing(const QString &listPath, const std::vector<WordEntry> &entries,
                                         const ListFormat &newFormat = ListFormat::classic());
// The same of count records in newFormat's layout that put makes, a part at a time; a list this
// makes is synced to the disk before the records count as added.
std::optional<qint64> appendAllOrNothing(const QString &listPath, qint64 count, const WordListFile::PutRecords &put,
                                         const ListFormat &newFormat);

class ListState;

// Claims the open current list for writing as the editing windows do. False once the reason (with
// refusal, a text whose %1 takes it) has been told: another program edits the list, or its lock is not
// sound.
bool claimOrTell(ListState &lists, const QString &refusal);
