/*
 * Checks a typed word and its hint against the limits of the list being played, and answers with
 * the first problem found or an empty string.
 */
#include "game/SecretWord.h"

#include "wordlist/WordEntry.h"
#include "wordlist/WordOrder.h"
#include "base/Windows1252.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

namespace {

// Counts graphemes: an e followed by a combining accent is one character here, though QString
// holds two units. At the end toNextBoundary() gives -1, which stops the loop.
int characters(const QString &text)
{
    int count = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace

QString SecretWord::problemWith(const QString &word, const QString &definition, const QString &language)
{
    // Trimmed as a list's word is: "  cat " is played as the three letters a list would hold.
    const QString trimmed = trimSpaces(word);
    const bool classic = language.isEmpty();
    const int wordWidth = classic ? WordEntry::WordWidth : LanguageWordWidth;
    const int definitionWidth = classic ? WordEntry::DefinitionWidth : LanguageDefinitionWidth;
    if (trimmed.isEmpty())
        return QCoreApplication::translate("SecretWord", "Type a word.");
    if ((classic ? trimmed.size() : characters(trimmed)) > wordWidth)
        return QCoreApplication::translate("SecretWord", "A word has at most %1 characters.").arg(wordWidth);
    // Unlike the word, the definition is measured untrimmed, so blanks around it use up its width.
    if ((classic ? definition.size() : characters(definition)) > definitionWidth)
        return QCoreApplication::translate("SecretWord", "A definition has at most %1 characters.").arg(definitionWidth);
    // firstUnencodable gives a position, so 0 is already a failure.
    if (classic && (Windows1252::firstUnencodable(trimmed) >= 0 || Windows1252::firstUnencodable(definition) >= 0))
        return QCoreApplication::translate("SecretWord", "A word list cannot hold this text.");
    return QString();
}
