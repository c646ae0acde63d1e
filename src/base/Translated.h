#pragma once

#include <QString>

// source in the interface's language, from the catalogue loaded for it; source itself when no catalogue
// has it (an English desktop). For the texts kept as constants and marked with QT_TRANSLATE_NOOP: they are
// made before any catalogue is loaded, so they are translated where they are shown.
QString translated(const char *context, const QString &source);
