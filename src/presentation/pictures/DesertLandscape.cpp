// The main window's painting behind the gallows: a desert under a wide sky, with
// distant mountains, red mesas, sand and saguaro cacti. The gallows is drawn over the
// left and middle in black, so that part keeps to light, quiet colours; the cacti
// stand at the sides, out of its way.
#include "presentation/pictures/BoardPictures.h"
#include "presentation/pictures/WrappedNoise.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr int width = 159;
constexpr int height = 246;
constexpr double horizon = 126;

void paintSky(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0.0, QColor(0x4A, 0x7E, 0xC8));
    sky.setColorAt(0.35, QColor(0x86, 0xB2, 0xE4));
    sky.setColorAt(0.75, QColor(0xC8, 0xDC, 0xEE));
    sky.setColorAt(1.0, QColor(0xF4, 0xE2, 0xC4));
    p.fillRect(QRectF(0, 0, width, horizon), sky);

    // The sun, high on the left, with a glow that warms the sky around it.
    QRadialGradient glow(QPointF(30, 26), 40);
    glow.setColorAt(0.0, QColor(255, 250, 220, 200));
    glow.setColorAt(0.3, QColor(255, 240, 200, 90));
    glow.setColorAt(1.0, QColor(255, 240, 200, 0));
    p.fillRect(QRectF(0, 0, width, horizon), glow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 252, 232));
    p.drawEllipse(QPointF(30, 26), 8, 8);

    // A few thin, wind-drawn clouds.
    const auto cloud = [&](double x, double y, double w, double h, int alpha) {
        QRadialGradient puff(QPointF(x, y), w / 2);
        puff.setColorAt(0.0, QColor(255, 255, 255, alpha));
        puff.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.save();
        p.translate(x, y);
        p.scale(1.0, h / w);
        p.translate(-x, -y);
        p.setBrush(puff);
        p.drawEllipse(QPointF(x, y), w / 2, w / 2);
        p.restore();
    };
    cloud(96, 22, 60, 8, 150);
    cloud(120, 28, 44, 6, 120);
    cloud(62, 62, 50, 6, 90);
    cloud(138, 74, 40, 5, 90);
}

// A ridge line made of a few gentle waves, closed along the horizon below it.
QPainterPath ridge(double base, double rise, double phase, double steps)
{
    QPainterPath path(QPointF(0, horizon + 2));
    for (int x = 0; x <= width; x += 2) {
        const double t = x / double(width);
        const double y = base - rise * (0.55 * std::sin(t * steps + phase) + 0.30 * std::sin(t * steps * 2.7 + phase * 1.9)
                                        + 0.15 * std::sin(t * steps * 6.1 + phase * 0.7) + 0.6);
        path.lineTo(x, y);
    }
    path.lineTo(width, horizon + 2);
    path.closeSubpath();
    return path;
}

void paintMountains(QPainter &p)
{
    p.setPen(Qt::NoPen);

    QLinearGradient far(0, 90, 0, horizon);
    far.setColorAt(0.0, QColor(0xB4, 0xB0, 0xD2));
    far.setColorAt(1.0, QColor(0xD8, 0xCC, 0xD6));
    p.setBrush(far);
    p.drawPath(ridge(112, 16, 0.8, 9.0));

    QLinearGradient near(0, 100, 0, horizon);
    near.setColorAt(0.0, QColor(0xA8, 0x9C, 0xC0));
    near.setColorAt(1.0, QColor(0xD2, 0xBE, 0xC2));
    p.setBrush(near);
    p.drawPath(ridge(120, 9, 2.4, 13.0));
}

// A flat-topped red rock: steep cliffs under the cap, then slopes of fallen stone
// spreading to the plain. Lit from the left.
void paintMesa(QPainter &p, double left, double right, double top, double capLeft, double capRight)
{
    const double bottom = horizon + 1;
    const double cliffFoot = top + (bottom - top) * 0.5;

    QPainterPath body;
    body.moveTo(left, bottom);
    body.cubicTo(left + 6, bottom - 2, capLeft - 5, cliffFoot + 3, capLeft - 2, cliffFoot);
    body.lineTo(capLeft, top + 1);
    body.lineTo(capLeft + 1, top);
    body.lineTo(capRight - 1, top);
    body.lineTo(capRight, top + 1);
    body.lineTo(capRight + 2, cliffFoot);
    body.cubicTo(capRight + 5, cliffFoot + 3, right - 6, bottom - 2, right, bottom);
    body.closeSubpath();

    QLinearGradient light(left, 0, right, 0);
    light.setColorAt(0.0, QColor(0xE8, 0xBC, 0x9A));
    light.setColorAt(0.5, QColor(0xD8, 0xA0, 0x80));
    light.setColorAt(1.0, QColor(0xB8, 0x8A, 0x80));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(body);

    p.save();
    p.setClipPath(body);
    // Layers in the cliff, and the shaded slopes below it.
    p.setPen(QPen(QColor(0xB8, 0x7C, 0x66, 110), 0.8));
    for (double y = top + 3; y < cliffFoot; y += 3)
        p.drawLine(QPointF(left, y), QPointF(right, y));
    QLinearGradient talus(0, cliffFoot, 0, bottom);
    talus.setColorAt(0.0, QColor(0xA0, 0x70, 0x66, 120));
    talus.setColorAt(1.0, QColor(0xC8, 0x9C, 0x86, 40));
    p.fillRect(QRectF(left, cliffFoot, right - left, bottom - cliffFoot), talus);
    p.restore();
}

void paintSand(QPainter &p)
{
    QLinearGradient sand(0, horizon, 0, height);
    sand.setColorAt(0.0, QColor(0xEE, 0xD6, 0xAA));
    sand.setColorAt(0.5, QColor(0xEA, 0xCC, 0x98));
    sand.setColorAt(1.0, QColor(0xDA, 0xB0, 0x7C));
    p.fillRect(QRectF(0, horizon, width, height - horizon), sand);

    // Long low dunes: each a lighter crest with a soft shadow on its far side.
    const auto dune = [&](double y, double sway, double phase, const QColor &crest, const QColor &shade) {
        QPainterPath top(QPointF(0, y));
        for (int x = 0; x <= width; x += 3)
            top.lineTo(x, y + sway * std::sin(x / 28.0 + phase));
        QPainterPath lit = top;
        lit.lineTo(width, y + 10);
        lit.lineTo(0, y + 10);
        lit.closeSubpath();
        QLinearGradient fade(0, y - sway, 0, y + 10);
        fade.setColorAt(0.0, crest);
        fade.setColorAt(1.0, QColor(crest.red(), crest.green(), crest.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(fade);
        p.drawPath(lit);
        p.setPen(QPen(shade, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(top.translated(0, -1));
    };
    dune(138, 2.0, 0.3, QColor(250, 232, 196, 150), QColor(200, 160, 120, 60));
    dune(158, 3.0, 2.1, QColor(250, 230, 190, 140), QColor(196, 150, 108, 70));
    dune(184, 3.5, 4.0, QColor(248, 226, 184, 140), QColor(190, 144, 100, 80));
    dune(218, 4.0, 1.2, QColor(244, 218, 172, 130), QColor(180, 132, 90, 90));
}

void paintStones(QPainter &p)
{
    const struct { double x, y, r; } stones[] = {
        {14, 226, 2.6}, {20, 229, 1.6}, {48, 232, 2.0}, {86, 222, 1.4}, {104, 236, 2.4},
        {112, 233, 1.3}, {70, 172, 1.0}, {96, 150, 0.9}, {30, 160, 1.0}, {140, 196, 1.2},
    };
    p.setPen(Qt::NoPen);
    for (const auto &s : stones) {
        p.setBrush(QColor(150, 108, 76, 110));
        p.drawEllipse(QPointF(s.x + s.r * 0.6, s.y + s.r * 0.4), s.r * 1.3, s.r * 0.6);
        p.setBrush(QColor(0xA8, 0x82, 0x66));
        p.drawEllipse(QPointF(s.x, s.y - s.r * 0.3), s.r, s.r * 0.7);
        p.setBrush(QColor(0xD2, 0xB0, 0x90));
        p.drawEllipse(QPointF(s.x - s.r * 0.3, s.y - s.r * 0.6), s.r * 0.45, s.r * 0.3);
    }
}

// Low grey-green desert brush.
void paintShrubs(QPainter &p)
{
    const struct { double x, y, r; } shrubs[] = {
        {8, 142, 2.5}, {52, 146, 2.0}, {100, 140, 1.8}, {146, 152, 2.6}, {78, 196, 2.2},
        {142, 214, 3.0}, {36, 206, 2.4}, {118, 178, 2.0},
    };
    p.setPen(Qt::NoPen);
    for (const auto &s : shrubs) {
        p.setBrush(QColor(120, 100, 70, 70));
        p.drawEllipse(QPointF(s.x + s.r * 0.8, s.y + s.r * 0.2), s.r * 1.4, s.r * 0.4);
        p.setBrush(QColor(0x8A, 0x94, 0x62));
        p.drawEllipse(QPointF(s.x, s.y - s.r * 0.5), s.r * 1.2, s.r * 0.8);
        p.setBrush(QColor(0xA8, 0xB0, 0x7A));
        p.drawEllipse(QPointF(s.x - s.r * 0.4, s.y - s.r * 0.8), s.r * 0.6, s.r * 0.4);
    }
}

// One limb of a cactus: a rounded stroke, shaded dark on the right, lit on the left,
// and a rib down the shaded side of the thicker ones.
void paintLimb(QPainter &p, const QPainterPath &spine, double thickness)
{
    const auto stroke = [&](const QColor &c, double w, double dx) {
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(spine.translated(dx, 0));
    };
    p.setBrush(Qt::NoBrush);
    stroke(QColor(0x34, 0x52, 0x30), thickness, 0);
    stroke(QColor(0x52, 0x78, 0x44), thickness * 0.72, -thickness * 0.1);
    stroke(QColor(0x72, 0x98, 0x5C), thickness * 0.34, -thickness * 0.2);
    stroke(QColor(0xA0, 0xBE, 0x80), std::max(0.8, thickness * 0.1), -thickness * 0.26);
    if (thickness >= 5)
        stroke(QColor(0x34, 0x52, 0x30, 110), 0.7, thickness * 0.22);
}

// A saguaro standing on the sand at foot, trunk height h, trunk width w; arms given
// as (side, height up the trunk, reach, rise), side -1 for left and +1 for right.
struct Arm { int side; double at; double reach; double rise; };

void paintSaguaro(QPainter &p, double x, double foot, double h, double w, std::initializer_list<Arm> arms)
{
    // The shadow falls to the right, away from the sun.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 100, 60, 80));
    p.drawEllipse(QPointF(x + h * 0.35, foot + w * 0.15), h * 0.38, w * 0.35);

    const double armWidth = w * 0.72;
    for (const Arm &a : arms) {
        const double y = foot - a.at;
        const double out = x + a.side * a.reach;
        QPainterPath arm(QPointF(x, y));
        arm.cubicTo(QPointF(x + a.side * a.reach * 0.6, y + armWidth * 0.2), QPointF(out, y),
                    QPointF(out, y - a.rise * 0.35));
        arm.lineTo(out, y - a.rise);
        paintLimb(p, arm, armWidth);
    }
    // The trunk grows out of the sand rather than standing on a rounded end.
    p.save();
    p.setClipRect(QRectF(0, 0, width, foot));
    QPainterPath trunk(QPointF(x, foot + w));
    trunk.lineTo(x, foot - h + w / 2);
    paintLimb(p, trunk, w);
    p.restore();
}

void paintCacti(QPainter &p)
{
    // Far away on the plain, little more than marks.
    paintSaguaro(p, 92, 131, 8, 1.6, {{-1, 4, 2, 2.5}});
    paintSaguaro(p, 44, 133, 10, 1.8, {{1, 5, 2.4, 3}, {-1, 4, 2, 2}});
    paintSaguaro(p, 114, 136, 12, 2.2, {{-1, 6, 3, 3.5}});
    // Nearer, at the left edge, and the big one in front on the right.
    paintSaguaro(p, 11, 196, 56, 7, {{1, 24, 7, 16}, {-1, 32, 6, 12}});
    paintSaguaro(p, 148, 238, 104, 12, {{-1, 52, 9.5, 24}, {1, 38, 10, 34}});
}

// A fine, even grain over everything, like paint on rough paper; drawn larger, the same grain larger.
void addGrain(QImage &image, double scale)
{
    const WrappedNoise fine(width, height, 0, 5);
    const WrappedNoise streaks(width, height, 1, 9);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const float u = float(x / scale);
            const float v = float(y / scale);
            const int d = int(std::lround(4.0f * fine.at(u, v) + 5.0f * streaks.at(u, v)));
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                           std::clamp(qBlue(c) + d, 0, 255));
        }
    }
}

} // namespace

QImage drawDesertLandscape(double scale)
{
    QImage image(int(std::lround(width * scale)), int(std::lround(height * scale)), QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(image.width() / double(width), image.height() / double(height));
        paintSky(p);
        paintMountains(p);
        paintMesa(p, -8, 44, 100, 2, 26);
        paintMesa(p, 96, 152, 108, 114, 132);
        paintSand(p);
        paintShrubs(p);
        paintStones(p);
        paintCacti(p);
    }
    addGrain(image, scale);
    return image;
}
