/*
 * Returns an opaque 159 x 246 image filled with one flat gray.
 */
#include "Pictures.h"
QImage drawDesertLandscape() { QImage i(159, 246, QImage::Format_RGB32); i.fill(Qt::gray); return i; }
