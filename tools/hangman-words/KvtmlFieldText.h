#pragma once

#include "wordlist/ListFormat.h"

#include <QStringView>

// Text as XML character data in UTF-8, written at *at, which is moved past it: the markup characters
// and the quote escaped. False, with the text left part written, when it holds a character XML
// cannot (a control character, a lone surrogate, U+FFFE or U+FFFF).
bool putEscaped(QStringView text, char **at);

// The most bytes a text of so many UTF-16 code units, or a field of so many bytes, takes escaped: "&quot;" for each.
constexpr qsizetype escapedBound(qsizetype size)
{
    return 6 * size;
}

// What writing a record's field found in it.
struct FieldText
{
    bool control = false; // a control character XML cannot hold was written as a space
    bool folded = true;   // reads back from kvtml as it is stored (see isFolded)
    bool blank = true;    // reads back as nothing (see foldsToNothing)
    bool empty = true;    // its text, once decoded, is empty
};

// A field of a record (its display text: the list's encoding, the spaces at its ends left out) as
// XML character data, straight from its bytes; a control character is written as a space. Gives the
// end of what was written, at most escapedBound(width) bytes.
char *putFieldText(ListFormat::Kind kind, const char *field, int width, char *out, FieldText *found);
