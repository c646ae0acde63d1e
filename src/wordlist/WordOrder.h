#pragma once

#include "wordlist/ListFormat.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <optional>

// The one ordering of every sorted word list, in the list's language as its readers look a word up
// (French "écharpe" beside "echo", Swedish "ö" after "z"). Letters that differ only in case sort
// together; ties are broken by case, then by code point, so the order is total and a sort is stable.
// Build one per list and keep it: the collator behind it is costly to make, and is made only once a
// comparison needs it. Not to be shared between threads.
class WordOrder
{
public:
    explicit WordOrder(const QLocale &language);

    QLocale language() const { return m_language; } // as given: C stays C

    // Negative, zero or positive; zero only for the same text.
    int compare(QStringView a, QStringView b) const;
    // Zero when a search takes one word for the other: the same word in any case. The order of
    // compare() refines it, so a binary search with it finds what the sorted list holds.
    int compareIgnoringCase(QStringView a, QStringView b) const;

private:
    const QCollator &collator() const;

    QLocale m_language;
    QLocale m_collatorLanguage;
    mutable std::optional<QCollator> m_collator;
    bool m_plainLetterOrder = false;
};

// The language of a list that names none (a classic list): the interface's, English when the desktop
// gives none.
QLocale classicListLanguage();
// The language a list's words are ordered in: a Unicode list's own, else the classic one's.
QLocale orderLanguageOf(const ListFormat &format);
// The same for a list read whole (or its first bytes, which hold the header).
QLocale orderLanguageOfList(QByteArrayView list);

// Spaces at both ends removed; other white space stays, as it was typed.
QString trimSpaces(const QString &text);
QStringView trimSpaces(QStringView text); // without a copy, for searches that trim every item they probe
