#include "game/SecretWord.h"

#include "wordlist/WordEntry.h"
#include "wordlist/WordOrder.h"
#include "base/Windows1252.h"

#include <QCoreApplication>

QString SecretWord::problemWith(const QString &word, const QString &definition)
{
    // Trimmed as a list's word is: "  cat " is played as the three letters a list would hold.
    const QString trimmed = trimSpaces(word);
    if (trimmed.isEmpty())
        return QCoreApplication::translate("SecretWord", "Type a word.");
    if (trimmed.size() > WordEntry::WordWidth)
        return QCoreApplication::translate("SecretWord", "A word has at most %1 characters.").arg(WordEntry::WordWidth);
    if (definition.size() > WordEntry::DefinitionWidth)
        return QCoreApplication::translate("SecretWord", "A definition has at most %1 characters.").arg(WordEntry::DefinitionWidth);
    if (Windows1252::firstUnencodable(trimmed) >= 0 || Windows1252::firstUnencodable(definition) >= 0)
        return QCoreApplication::translate("SecretWord", "A word list cannot hold this text.");
    return QString();
}
