// The sorry window's face: yellow, round, black outline, eyes and a straight mouth;
// hard edges in palette colours with the corners left transparent.
#include "presentation/pictures/Palette16.h"
#include "presentation/pictures/BoardPictures.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Hard-edged disc judged at each pixel's centre, so it comes out round; the rim is
// every inside pixel with an outside neighbour rimWidth away: one clean pixel thick at the designed size.
void drawDisc(QImage &image, const QColor &fill, const QColor &rim, int rimWidth)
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
            const int r = rimWidth;
            const bool edge = !inside(x - r, y) || !inside(x + r, y) || !inside(x, y - r)
                              || !inside(x, y + r);
            image.setPixelColor(x, y, edge ? rim : fill);
        }
}

void drawEye(QPainter &p, int left, int top)
{
    p.fillRect(left, top + 1, 4, 5, Palette16::black);
    p.fillRect(left + 1, top, 2, 7, Palette16::black);
}

} // namespace

QImage drawSorryFace(double scale)
{
    using namespace Palette16;
    const int size = int(std::lround(32 * scale));
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    drawDisc(image, yellow, black, std::max(1, int(std::lround(scale))));

    QPainter p(&image);
    p.scale(size / 32.0, size / 32.0);
    drawEye(p, 9, 8);
    drawEye(p, 19, 8);
    p.fillRect(10, 21, 12, 2, black);
    return image;
}
