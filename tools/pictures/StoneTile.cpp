/*
 * Returns an opaque 50 x 49 image in one flat gray.
 */
#include "Pictures.h"
QImage drawStoneTile() { QImage i(50, 49, QImage::Format_RGB32); i.fill(Qt::gray); return i; }
