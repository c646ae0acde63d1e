/*
 * Declares one function per window, each handing out that window's form table as a const
 * reference, so that callers read the table without owning it.
 */
#pragma once

#include "presentation/forms/FormDefinition.h"
#include "presentation/forms/MakerName.h"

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

