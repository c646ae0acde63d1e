#pragma once

#include "presentation/forms/FormDefinition.h"

#include <vector>

// The main window's board for any alphabet and any word length, made from the table's own rows: the
// keys in rows of the classic key's shape and spacing, shrunk together as far as their number needs,
// the Show Hint button right of the last row as on the classic board; the tiles narrowed for a word
// longer than the table's eleven.
namespace BoardLayout {

struct Alphabet
{
    std::vector<ControlDefinition> keys; // "Label1" 0 to count - 1, on the alphabet panel
    ControlDefinition hintButton{ControlKind::CommandButton, QStringLiteral("HintButton"), {}};
};

Alphabet alphabetOf(int count);
// The tiles "Letter" 0 to count - 1 for a word of more than eleven characters.
std::vector<ControlDefinition> tilesOf(int count);

} // namespace BoardLayout
