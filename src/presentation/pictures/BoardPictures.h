#pragma once

#include <QImage>

// The pictures of the board and of the result windows, drawn at scale times their designed size: a
// magnified board shows them painted at the size they are seen at, neither blurred nor blocky. At
// scale 1 each is the picture shipped under resources/pictures.
QImage drawStoneTile(double scale = 1.0);       // 50 x 49
QImage drawDesertLandscape(double scale = 1.0); // 159 x 246
QImage drawThumbsUp(double scale = 1.0);        // 164 x 223
QImage drawSorryFace(double scale = 1.0);       // 32 x 32
