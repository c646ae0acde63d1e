/*
 * Picks a file by the user's languages: it builds a name for each language in turn and takes the
 * first that exists() accepts. The plain name is returned without being checked.
 */
#include "platform/LanguageFile.h"

QString languageFileName(const QString &name, const QString &language)
{
    // The extension of the file, not a dot in a folder's name.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // When the last dot belongs to a folder, or there is none, the code goes at the end:
    // "a.b/words" gives "a.b/words-de".
    const qsizetype at = dot <= name.lastIndexOf(QLatin1Char('/')) ? name.size() : dot;
    return name.left(at) + QLatin1Char('-') + language + name.mid(at);
}

QString fileForLanguages(const QString &name, const QStringList &languages,
                         const std::function<bool(const QString &)> &exists)
{
    for (const QString &tag : languages) {
        // "de-DE", "de_DE.UTF-8" and "de_DE@euro" all read as language "de", country "DE".
        QString plain = tag.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        plain.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = plain.section(QLatin1Char('_'), 0, 0).toLower();
        if (language.isEmpty())
            continue;
        // English ends the search, even if a later language has a file.
        if (language == QLatin1String("en"))
            return name;
        // The last part is taken, so "zh_Hans_CN" gives "CN" and the script is passed over.
        const QString country = plain.section(QLatin1Char('_'), -1).toUpper();
        if (plain.contains(QLatin1Char('_'))) {
            const QString withCountry = languageFileName(name, language + QLatin1Char('_') + country);
            if (exists(withCountry))
                return withCountry;
        }
        const QString own = languageFileName(name, language);
        if (exists(own))
            return own;
    }
    return name;
}
