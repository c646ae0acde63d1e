#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The program's own files in the user's language: beside "words.dat" lie "words-de.dat", "words-fr.dat"
// and so on, beside "HANGMAN.HLP" "HANGMAN-de.HLP".
//
// languages: the interface languages, most wanted first, as QLocale::system().uiLanguages() gives them
// from LANGUAGE, LC_ALL, LC_MESSAGES and LANG ("de-DE", "de"). For each in turn the file of the language
// and country ("pt_BR") and then of the language alone ("pt") is taken when exists() finds it; English
// is the file without a language. A language with no file of its own gives way to the next; when none
// has one, name itself.
QString fileForLanguages(const QString &name, const QStringList &languages,
                         const std::function<bool(const QString &)> &exists);

// name with "-" and the language code put before its extension: "HANGMAN.HLP", "de" gives "HANGMAN-de.HLP".
QString languageFileName(const QString &name, const QString &language);
