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

inline int twipsToPixels(int twips)
{
    return int(std::lround(double(twips) / TwipsPerPixel));
}

inline QPoint twipsToPixels(QPoint twips)
{
    return QPoint(twipsToPixels(twips.x()), twipsToPixels(twips.y()));
}

inline QRect twipsToPixels(const TwipsRect &twips)
{
    return QRect(twipsToPixels(twips.left), twipsToPixels(twips.top), twipsToPixels(twips.width),
                 twipsToPixels(twips.height));
}
