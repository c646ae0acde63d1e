#pragma once

#include <QString>

// The one ordering of every sorted word list: case-insensitive, ties broken by case so the order is total.
int compareWords(const QString &a, const QString &b);

// Spaces at both ends removed; other white space stays, as it was typed.
QString trimSpaces(const QString &text);
QStringView trimSpaces(QStringView text); // without a copy, for searches that trim every item they probe
