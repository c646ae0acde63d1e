#pragma once

#include "wordlist/ListFormat.h"

#include <QString>
#include <optional>

// Which kind of list the commands write: a new list is classic unless a language or Unicode is
// asked for; a list that holds anything keeps its own kind and is never converted unasked.
namespace ListKinds {

// The format --language L or --unicode asks for; nullopt when neither was given. False once a
// language that is no BCP 47 tag has been told.
bool askedFormat(const QString &language, bool unicode, std::optional<ListFormat> *asked);

// The format the words go into: the list's own when it holds anything (a kind asked for must be
// that one), else the one asked for, else classic. nullopt once the reason has been told.
std::optional<ListFormat> formatForWriting(const QString &listPath, const std::optional<ListFormat> &asked);

// convert: the live words of a list into a new list of the other kind, all or nothing; every word
// that does not fit there is named. language: of the new Unicode list.
int convert(const QString &fromPath, const QString &toPath, const QString &language);

} // namespace ListKinds
