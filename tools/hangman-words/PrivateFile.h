#pragma once

#include <QString>

// A file of the tool's that only one command loads or runs (the worksheet program, the kvtml reader):
// beside the tool in a build, else in the package's private folder.
QString privateFile(const QString &name);
