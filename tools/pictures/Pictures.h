#pragma once

#include "presentation/pictures/BoardPictures.h"

#include <QImage>
#include <QString>

// Each picture the program ships, drawn at its real size; the board's own are drawn by the program too.
QImage drawProgramIcon(int size);   // 32 or 16
QImage drawNotepadIcon(int size);   // 32 or 16
QImage drawLargeProgramIcon(int size); // the desktop's large sizes, 256 and below
QImage drawTitleBanner(const QString &title, const QString &subtitle); // 415 x 134
