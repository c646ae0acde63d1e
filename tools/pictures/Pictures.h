#pragma once

#include <QImage>
#include <QString>

// Each picture the program ships, drawn at its real size.
QImage drawProgramIcon(int size);   // 32 or 16
QImage drawNotepadIcon(int size);   // 32 or 16
QImage drawStoneTile();             // 50 x 49
QImage drawDesertLandscape();       // 159 x 246
QImage drawThumbsUp();              // 164 x 223
QImage drawSorryFace();             // 32 x 32
QImage drawTitleBanner(const QString &title, const QString &subtitle); // 415 x 134
