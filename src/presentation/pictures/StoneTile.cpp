// The main window's wallpaper tile: mottled grey stone with a hanged figure pressed
// into it in low relief. Everything is built from wrapped noise and the figure keeps
// clear of the edges, so copies laid side by side show no seam.
#include "presentation/pictures/BoardPictures.h"
#include "presentation/pictures/WrappedNoise.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int tileWidth = 50;
constexpr int tileHeight = 49;

// Height map of the figure: 255 on the raised lines, 0 elsewhere, soft at the edges.
QImage figureRelief(QSize size)
{
    QImage relief(size, QImage::Format_Grayscale8);
    relief.fill(0);
    QPainter p(&relief);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / double(tileWidth), size.height() / double(tileHeight));
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);

    p.drawLine(QPointF(7, 43), QPointF(31, 43));       // base
    p.drawLine(QPointF(12, 43), QPointF(12, 6));       // post
    p.drawLine(QPointF(12, 6), QPointF(34, 6));        // beam
    p.drawLine(QPointF(12, 13), QPointF(19, 6));       // brace
    p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(34, 6), QPointF(34, 11));       // rope
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawEllipse(QPointF(34, 14.5), 3.4, 3.4);        // head
    p.drawLine(QPointF(34, 18), QPointF(34, 30));      // body
    p.drawLine(QPointF(34, 21), QPointF(29, 27));      // arms
    p.drawLine(QPointF(34, 21), QPointF(39, 27));
    p.drawLine(QPointF(34, 30), QPointF(30, 39));      // legs
    p.drawLine(QPointF(34, 30), QPointF(38, 39));
    return relief;
}

float reliefAt(const QImage &relief, int x, int y)
{
    x = std::clamp(x, 0, relief.width() - 1);
    y = std::clamp(y, 0, relief.height() - 1);
    return relief.constScanLine(y)[x] / 255.0f;
}

} // namespace

QImage drawStoneTile(double scale)
{
    const WrappedNoise coarse(tileWidth, tileHeight, 5, 11);
    const WrappedNoise medium(tileWidth, tileHeight, 2, 23);
    const WrappedNoise grain(tileWidth, tileHeight, 0, 37);
    const WrappedNoise pores(tileWidth, tileHeight, 0, 41);
    const QSize size(int(std::lround(tileWidth * scale)), int(std::lround(tileHeight * scale)));
    const QImage relief = figureRelief(size);
    // Each pixel samples the noise at its place on the designed tile, so the larger tile still wraps.
    const float perPixelX = float(tileWidth) / float(size.width());
    const float perPixelY = float(tileHeight) / float(size.height());
    // Slopes over the same distance on the designed tile at every size.
    const int step = std::max(1, int(std::lround(scale)));

    QImage tile(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const float u = float(x) * perPixelX;
            const float v = float(y) * perPixelY;
            float grey = 176.0f + 14.0f * coarse.at(u, v) + 9.0f * medium.at(u, v)
                         + 6.0f * grain.at(u, v);
            // Light from above and a little to the left: slopes that face it brighten, the
            // far ones darken. The raised face itself is a shade lighter, so even lines that
            // run along the light stay visible.
            const float slopeX = reliefAt(relief, x + step, y) - reliefAt(relief, x - step, y);
            const float slopeY = reliefAt(relief, x, y + step) - reliefAt(relief, x, y - step);
            grey += 12.0f * slopeX + 22.0f * slopeY + 26.0f * reliefAt(relief, x, y);
            // Scattered pits in the stone.
            if (pores.at(u, v) > 0.93f)
                grey -= 22.0f;
            const int g = std::clamp(int(std::lround(grey)), 0, 255);
            // A hint of warmth keeps the stone from looking like plain noise.
            tile.setPixel(x, y, qRgb(std::min(g + 2, 255), g, std::max(g - 3, 0)));
        }
    return tile;
}
