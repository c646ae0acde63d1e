// The congratulations picture: a cartoon hand giving the thumbs-up out of a shirt cuff
// and a jacket sleeve, on the light grey of the window behind it.
#include "presentation/pictures/BoardPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>

namespace {

const QColor background(0xC0, 0xC0, 0xC0);
const QColor outline(0x6A, 0x3C, 0x22);
const QColor skinLight(0xFC, 0xD8, 0xB4);
const QColor skin(0xF4, 0xBE, 0x92);
const QColor skinShade(0xDC, 0x98, 0x6C);
constexpr double outlineWidth = 2.6;
constexpr int designedWidth = 164;
constexpr int designedHeight = 223;

// The back of the hand and the thumb in one outline; the fingers cover its left side.
QPainterPath handAndThumb()
{
    QPainterPath path(QPointF(62, 104));
    path.cubicTo(QPointF(56, 74), QPointF(60, 42), QPointF(66, 24));
    path.cubicTo(QPointF(70, 10), QPointF(90, 6), QPointF(95, 20));
    path.cubicTo(QPointF(100, 34), QPointF(97, 62), QPointF(100, 84));
    path.cubicTo(QPointF(104, 92), QPointF(120, 94), QPointF(127, 106));
    path.cubicTo(QPointF(134, 124), QPointF(133, 156), QPointF(125, 172));
    path.lineTo(QPointF(121, 204));
    path.lineTo(QPointF(70, 204));
    path.lineTo(QPointF(66, 176));
    path.lineTo(QPointF(54, 120));
    path.closeSubpath();
    return path;
}

void paintHandAndThumb(QPainter &p)
{
    const QPainterPath hand = handAndThumb();
    QLinearGradient shade(50, 0, 134, 0);
    shade.setColorAt(0.0, skinLight);
    shade.setColorAt(0.45, skin);
    shade.setColorAt(1.0, skinShade);
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shade);
    p.drawPath(hand);

    // Light along the front of the thumb.
    p.setPen(QPen(QColor(255, 240, 224, 170), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath gleam(QPointF(65, 86));
    gleam.cubicTo(QPointF(62, 66), QPointF(64, 48), QPointF(68, 36));
    p.drawPath(gleam);

    // The thumbnail near the tip, and the crease where the thumb meets the hand.
    QPainterPath nail(QPointF(72, 30));
    nail.cubicTo(QPointF(72, 18), QPointF(88, 14), QPointF(91, 24));
    nail.cubicTo(QPointF(93, 32), QPointF(90, 40), QPointF(84, 42));
    nail.cubicTo(QPointF(77, 43), QPointF(72, 38), QPointF(72, 30));
    QLinearGradient nailShade(72, 16, 92, 42);
    nailShade.setColorAt(0.0, QColor(0xFF, 0xEC, 0xE0));
    nailShade.setColorAt(1.0, QColor(0xF2, 0xC4, 0xB0));
    p.setPen(QPen(QColor(0xA8, 0x6A, 0x4A), 1.6));
    p.setBrush(nailShade);
    p.drawPath(nail);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(76, 27), QPointF(80, 22));

    p.setPen(QPen(outline, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath crease(QPointF(100, 84));
    crease.cubicTo(QPointF(101, 92), QPointF(104, 98), QPointF(108, 102));
    p.drawPath(crease);
}

struct Finger { double left, top, height; };

// Index finger on top, little finger at the bottom.
const Finger fingers[] = {{38, 96, 21}, {34, 117, 21}, {36, 138, 20}, {42, 158, 18}};
constexpr double fingerRoot = 110;   // where the fingers disappear into the hand

// A curled finger seen from the front: a band with a rounded knuckle on the left whose
// top and bottom edges run on into the back of the hand.
QPainterPath fingerEdge(const Finger &f)
{
    QPainterPath band(QPointF(fingerRoot, f.top));
    band.lineTo(f.left + f.height / 2, f.top);
    band.arcTo(QRectF(f.left, f.top, f.height, f.height), 90, 180);
    band.lineTo(fingerRoot, f.top + f.height);
    return band;
}

// Fills and edges both fade out towards the root, so the fingers blend into the hand.
void paintFingers(QPainter &p, const QSize &size)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter l(&layer);
        l.setRenderHint(QPainter::Antialiasing);
        l.setTransform(p.transform());
        l.setPen(Qt::NoPen);
        for (const Finger &f : fingers) {
            QPainterPath filled = fingerEdge(f);
            filled.closeSubpath();
            QLinearGradient round(0, f.top, 0, f.top + f.height);
            round.setColorAt(0.0, skinLight);
            round.setColorAt(0.55, skin);
            round.setColorAt(1.0, skinShade);
            l.setBrush(round);
            l.drawPath(filled);
        }
        l.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient fade(fingerRoot - 22, 0, fingerRoot, 0);
        fade.setColorAt(0.0, Qt::black);
        fade.setColorAt(1.0, Qt::transparent);
        l.fillRect(QRectF(0, 0, designedWidth, designedHeight), fade);
    }
    p.save();
    p.resetTransform();
    p.drawImage(0, 0, layer);
    p.restore();

    QLinearGradient edgeFade(fingerRoot - 16, 0, fingerRoot, 0);
    edgeFade.setColorAt(0.0, outline);
    edgeFade.setColorAt(1.0, QColor(outline.red(), outline.green(), outline.blue(), 0));
    for (const Finger &f : fingers) {
        p.setPen(QPen(QBrush(edgeFade), outlineWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(fingerEdge(f));

        // A wrinkle at the knuckle and a touch of light along the top.
        const double r = f.height / 2;
        p.setPen(QPen(QColor(0xB8, 0x78, 0x54, 170), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(f.left + r * 1.1, f.top + f.height * 0.32, r * 0.5, f.height * 0.36),
                  110 * 16, 140 * 16);
        p.setPen(QPen(QColor(255, 244, 230, 170), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(f.left + r * 1.1, f.top + 3.5), QPointF(f.left + r * 3.4, f.top + 3.5));
    }
}

const QRectF cuff(56, 190, 80, 24);
const QRectF sleeve(48, 210, 96, 24);

// A soft shadow cast to the lower right, so the hand stands off the window.
void paintShadow(QPainter &p)
{
    QPainterPath shape = handAndThumb();
    for (const Finger &f : fingers) {
        QPainterPath band = fingerEdge(f);
        band.closeSubpath();
        shape = shape.united(band);
    }
    shape.addRoundedRect(cuff, 5, 5);
    shape.addRoundedRect(sleeve, 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 16));
    for (double grow : {3.0, 2.0, 1.0}) {
        QPainterPathStroker stroker;
        stroker.setWidth(grow * 2);
        p.drawPath(shape.united(stroker.createStroke(shape)).translated(5, 5));
    }
}

void paintCuffAndSleeve(QPainter &p)
{
    QLinearGradient cloth(0, cuff.top(), 0, cuff.bottom());
    cloth.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    cloth.setColorAt(1.0, QColor(0xD4, 0xD8, 0xE0));
    p.setPen(QPen(QColor(0x50, 0x50, 0x58), 2.2));
    p.setBrush(cloth);
    p.drawRoundedRect(cuff, 5, 5);
    p.setPen(QPen(QColor(0x9A, 0xA0, 0xAC), 1.2));
    p.drawLine(QPointF(cuff.left() + 5, cuff.top() + 5), QPointF(cuff.right() - 5, cuff.top() + 5));
    p.setPen(QPen(QColor(0x50, 0x50, 0x58), 1.4));
    p.setBrush(QColor(0xE8, 0xE8, 0xEC));
    p.drawEllipse(QPointF(cuff.right() - 14, cuff.center().y() + 2), 3.6, 3.6);

    QLinearGradient wool(sleeve.left(), 0, sleeve.right(), 0);
    wool.setColorAt(0.0, QColor(0x3C, 0x5C, 0xB0));
    wool.setColorAt(1.0, QColor(0x1E, 0x32, 0x70));
    p.setPen(QPen(QColor(0x10, 0x1C, 0x40), 2.2));
    p.setBrush(wool);
    p.drawRoundedRect(sleeve, 6, 6);
}

} // namespace

QImage drawThumbsUp(double scale)
{
    QImage image(int(std::lround(designedWidth * scale)), int(std::lround(designedHeight * scale)), QImage::Format_RGB32);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(image.width() / double(designedWidth), image.height() / double(designedHeight));
    paintShadow(p);
    paintHandAndThumb(p);
    paintFingers(p, image.size());
    paintCuffAndSleeve(p);
    return image;
}
