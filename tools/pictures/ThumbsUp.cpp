/*
 * Returns an opaque 164 x 223 image, flat gray all over.
 */
#include "Pictures.h"
QImage drawThumbsUp() { QImage i(164, 223, QImage::Format_RGB32); i.fill(Qt::gray); return i; }
