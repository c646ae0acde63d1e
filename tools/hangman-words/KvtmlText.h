#pragma once

#include <QString>
#include <QStringView>

// Spaces, tabs and line breaks at both ends dropped and each inner run of them made one space: how
// the text of an XML element reads, whatever line breaks its writer put in it.
QString foldWhiteSpace(const QString &text);
bool isFolded(QStringView text);       // foldWhiteSpace(text) == text
bool foldsToNothing(QStringView text); // foldWhiteSpace(text).isEmpty()
