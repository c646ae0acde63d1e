#pragma once

#include <QString>

// A word the teacher types for one game: played as a drawn word is, kept in no list.
struct SecretWord
{
    // The longest word and definition of a list in a language, in characters as a reader sees them.
    static constexpr int LanguageWordWidth = 20;
    static constexpr int LanguageDefinitionWidth = 120;

    QString word;
    QString definition; // the hint; may be empty

    // What the box refuses: nothing to guess, more letters than the tiles, text the list played cannot
    // store (a classic list, language empty, keeps its code page; a list in a language any text).
    // Empty when the word can be played.
    static QString problemWith(const QString &word, const QString &definition, const QString &language = QString());
    bool playableIn(const QString &language) const { return problemWith(word, definition, language).isEmpty(); }
};
