#pragma once

#include <QFont>
#include <QString>

// A font as the form tables name it: family and size in points.
struct FontDefinition
{
    QString family;
    double points = 8.25;
    bool bold = false;
    bool underline = false;
};

// The font of every text that names none.
inline const FontDefinition DialogFont{QStringLiteral("MS Sans Serif"), 8.25};

// Sized in pixels, so that text keeps its proportion to the pixel geometry on any screen.
int pointsToPixels(double points, double factor = 1.0);
// The designer's fonts are not on Linux: both are set in Liberation Sans, MS Sans Serif condensed.
QString availableFamily(const QString &family);
// factor magnifies the text with its form; 1 is the designed size.
QFont toQFont(const FontDefinition &definition, double factor = 1.0);
