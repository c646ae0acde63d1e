// The sorry window's face: yellow, round, black outline, eyes and a straight mouth;
// hard edges in palette colours with the corners left transparent.
#include "Palette16.h"
#include "Pictures.h"

#include <QPainter>

#include <cmath>

namespace {

// Hard-edged disc judged at each pixel's centre, so it comes out round; the rim is
// every inside pixel with an outside neighbour, one clean pixel thick.
void drawDisc(QImage &image, const QColor &fill, const QColor &rim)
{
    const double centre = image.width() / 2.0;
    const double radius = centre - 0.5;
    const auto inside = [&](int x, int y) {
        return std::hypot(x + 0.5 - centre, y + 0.5 - centre) <= radius;
    };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!inside(x, y))
                continue;
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1)
                              || !inside(x, y + 1);
            image.setPixelColor(x, y, edge ? rim : fill);
        }
}

void drawEye(QPainter &p, int left, int top)
{
    p.fillRect(left, top + 1, 4, 5, Palette16::black);
    p.fillRect(left + 1, top, 2, 7, Palette16::black);
}

} // namespace

QImage drawSorryFace()
{
    using namespace Palette16;
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    drawDisc(image, yellow, black);

    QPainter p(&image);
    drawEye(p, 9, 8);
    drawEye(p, 19, 8);
    p.fillRect(10, 21, 12, 2, black);
    return image;
}
