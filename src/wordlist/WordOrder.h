#pragma once

#include <QString>

// The one ordering of every sorted word list: case-insensitive, ties broken by case so the order is total.
int compareWords(const QString &a, const QString &b);

// The equality of a search: case-insensitive only.
inline bool sameWord(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// Spaces at both ends removed; other white space stays, as it was typed.
QString trimSpaces(const QString &text);
