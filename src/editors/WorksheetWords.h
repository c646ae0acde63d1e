#pragma once

#include "editors/Worksheet.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

class RandomSource;

// Which of a list's words go on a worksheet.
struct WordChoice
{
    enum class From { All, Selected, Named, Random, MostMissed };

    From from = From::All;
    std::vector<qint16> records; // Selected: the editor's selection, by record number
    QStringList names;           // Named: words of the list, as a teacher types them
    int count = 0;               // Random and MostMissed: how many
    QStringList missed;          // MostMissed: the words the class lost, most often first
};

// What a sheet is asked to be. number seeds every random choice: the same number, the same sheet.
struct WorksheetRequest
{
    Worksheet::Kind kind = Worksheet::Kind::Vocabulary;
    QString title;
    WordChoice choice;
    quint32 number = 0;
};

// A sheet, or why there is none (problem set, sheet left empty).
struct WorksheetOutcome
{
    Worksheet sheet;
    QString problem;
};

namespace WorksheetWords {
// From the list's bytes: the chosen live words, in the list's order on a vocabulary sheet, shuffled on a
// puzzle. No word chosen is refused, and so is a named word the list lacks.
WorksheetOutcome make(const QByteArray &list, const WorksheetRequest &request, RandomSource &random);

// The words in an order drawn from random (every order as likely).
void shuffle(std::vector<WorksheetWord> &words, RandomSource &random);
// The choice made among the live words in the editor's order; the order stays. Names the list lacks go
// to unknown.
std::vector<WorksheetWord> choose(const std::vector<WorksheetWord> &live, const WordChoice &choice, RandomSource &random,
                                  QStringList *unknown);
// The names of a "--words=a,b,c" option: split at commas, spaces at both ends dropped.
QStringList namesOf(const QString &commaSeparated);
// A sheet number no one chose: to be printed, so short enough to copy.
quint32 freshNumber(RandomSource &random);
} // namespace WorksheetWords
