#pragma once

#include <QString>

// A word the teacher types for one game: played as a drawn word is, kept in no list.
struct SecretWord
{
    QString word;
    QString definition; // the hint; may be empty

    // What the box refuses: nothing to guess, more letters than the tiles, text a list cannot store.
    // Empty when the word can be played.
    static QString problemWith(const QString &word, const QString &definition);
    bool playable() const { return problemWith(word, definition).isEmpty(); }
};
