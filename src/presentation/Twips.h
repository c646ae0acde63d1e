#pragma once

#include <QPoint>
#include <QRect>
#include <cmath>

// Form geometry is written in twips; the screen is addressed in pixels at 96 dpi.
constexpr int TwipsPerPixel = 15;

struct TwipsRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// factor magnifies the form (a board scaled to its window); 1 is the designed size.
inline int twipsToPixels(int twips, double factor = 1.0)
{
    return int(std::lround(double(twips) * factor / TwipsPerPixel));
}

inline QPoint twipsToPixels(QPoint twips, double factor = 1.0)
{
    return QPoint(twipsToPixels(twips.x(), factor), twipsToPixels(twips.y(), factor));
}

inline QRect twipsToPixels(const TwipsRect &twips, double factor = 1.0)
{
    return QRect(twipsToPixels(twips.left, factor), twipsToPixels(twips.top, factor),
                 twipsToPixels(twips.width, factor), twipsToPixels(twips.height, factor));
}
