#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The letters a list is played with, one key each, and which key uncovers each character of a word.
// A classic list (no language) plays A to Z; a list in a language plays that language's letters as the
// locale data gives them. Words are taken apart into what a reader sees as characters (grapheme
// clusters), so a letter with a combining mark, or one outside the basic plane, is one tile.
class Alphabet
{
public:
    static constexpr int NoKey = -1; // a character shown from the start

    Alphabet(); // the classic A to Z
    // The alphabet of a BCP 47 language; an empty tag is the classic one.
    static Alphabet ofLanguage(const QString &language);

    const QString &language() const { return m_language; } // empty for a classic list
    bool isClassic() const { return m_language.isEmpty(); }
    const QStringList &letters() const { return m_letters; }
    int size() const { return int(m_letters.size()); }
    const QString &letter(int key) const { return m_letters.at(key); }

    // The word's cells as its tiles hold them: upper case where the case has a single form. ends, when
    // given, gets where each cell ends in the text as given, so that a word found among a longer
    // text's cells has its place in that text.
    QStringList cellsOf(const QString &word, std::vector<qsizetype> *ends = nullptr) const;
    // The key that uncovers a cell, or NoKey. A letter with a key of its own is found by that key
    // alone; in a language a letter without one is found by its base letter's key (É by E). A classic
    // list folds only with plainLetters ("Accented letters are guessed with their plain letter").
    int keyOf(const QString &cell, bool plainLetters) const;
    // keyOf for each of the text's cells, with where each ends as cellsOf gives it.
    std::vector<int> keysOf(const QString &text, bool plainLetters, std::vector<qsizetype> *ends) const;
    // The key a typed text guesses, folded as a cell is: é on a French board finds E.
    std::optional<int> keyOfTyped(const QString &text, bool plainLetters) const;

private:
    Alphabet(QString language, QStringList letters);
    QString cellOf(const QString &cluster) const;

    QString m_language;
    QByteArray m_locale; // the language as ICU names it
    QStringList m_letters;
};
