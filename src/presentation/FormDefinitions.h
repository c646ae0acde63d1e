#pragma once

#include "presentation/FormDefinition.h"

// The windows of the game, one definitions file each.
const FormDefinition &hangmanForm();
const FormDefinition &welcomeForm();
const FormDefinition &createNewListForm();
const FormDefinition &databaseEditorForm();
const FormDefinition &customWordListEditorForm();
const FormDefinition &addToDatabaseForm();
const FormDefinition &congratsForm();
const FormDefinition &sorryForm();
const FormDefinition &aboutForm();

// The maker, as the title banner and the About box name it.
inline const QString MakerName = QStringLiteral("Larkspur");
