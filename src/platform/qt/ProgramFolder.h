#pragma once

#include <QString>

// Where the program's own files (the sample list, the help file) are: beside the program in the build
// folder, or in its data folder once installed.
QString programDataFolder();

// A file the program loads only when it needs it (the print module): beside the program in the build
// folder, else in the package's private folder.
QString programPrivateFile(const QString &name);

// True when the program's files are in its installed data folder rather than beside it.
bool programIsInstalled();

// The user's own folder for the program's files: $XDG_DATA_HOME/Hangman (by default ~/.local/share/Hangman).
QString userDataFolder();
