#pragma once

#include "presentation/forms/FormDefinition.h"

class BuiltForm;
class QMenuBar;

// Fills the bar with the menus and registers every item with the form by its name.
void addMenus(QMenuBar *bar, const std::vector<MenuItemDefinition> &menus, BuiltForm &form);
