#pragma once

#include "presentation/forms/BuiltForm.h"
#include "presentation/forms/FormDefinition.h"

#include <memory>

class QWidget;

// Builds the form into window, a top-level widget without a layout (a QMainWindow, a QDialog or a
// plain QWidget): frame, title, icon, colours, menu bar, controls and tab order. The client area is
// the area below the menu bar, so a window with menus is taller than its client area by the bar.
std::unique_ptr<BuiltForm> buildForm(const FormDefinition &definition, QWidget *window);
