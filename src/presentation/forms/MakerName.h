#pragma once

#include <QString>

// The maker, as the title banner and the About box name it.
inline const QString MakerName = QStringLiteral("Larkspur");
