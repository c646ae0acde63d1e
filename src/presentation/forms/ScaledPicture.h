#pragma once

#include <QPixmap>
#include <QString>

// A picture of the forms, for a form magnified by factor: at 1 the picture shipped, otherwise
// drawn afresh at the larger size where the program draws it, so nothing is blown up from pixels.
// The last two sizes of each picture are kept, so switching between a board's two sizes redraws nothing.
QPixmap pictureAtScale(const QString &resource, double factor);
