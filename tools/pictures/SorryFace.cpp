#include "Pictures.h"
QImage drawSorryFace() { QImage i(32, 32, QImage::Format_ARGB32); i.fill(Qt::transparent); return i; }
