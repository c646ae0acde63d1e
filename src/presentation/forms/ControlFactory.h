#pragma once

#include "presentation/forms/FormDefinition.h"

class QWidget;

// The widget of one control-table row, placed in its container with its initial state.
QWidget *createControl(const ControlDefinition &definition, QWidget *container);

// Captions show every character as it is: an ampersand marks no access key.
QString withoutMnemonics(const QString &caption);
