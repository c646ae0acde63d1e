#pragma once

#include "base/Failure.h"
#include "wordlist/ListFormat.h"

#include <QString>
#include <QStringView>

// Why a word and its definition cannot be stored in a list of this format, in words that name the
// word and, for a classic list, say how to make a list that holds it; empty when they fit. Nothing
// that does not fit is ever cut.
QString unfitReason(const ListFormat &format, QStringView word, QStringView definition);
Failure unfitFailure(const ListFormat &format, QStringView word, QStringView definition);
