#pragma once

#include <QImage>
#include <QString>

// A picture the program ships (a PNG of its resources), read by Qt's own PNG reader. Asked to read a
// file without being told its format, Qt first loads every image plugin installed to ask each whether
// it reads it: for the title page, that is in the launch's path.
QImage shippedPicture(const QString &resource);
