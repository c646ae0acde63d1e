// The program icon for the desktop's large sizes: the same scene as the small icons (a stick figure on
// a gallows under a sun and a blue sky), drawn smooth instead of pixel by pixel.
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QImage drawLargeProgramIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 256.0, size / 256.0);

    QPainterPath tile;
    tile.addRoundedRect(QRectF(8, 8, 240, 240), 36, 36);
    painter.setClipPath(tile);
    QLinearGradient sky(0, 8, 0, 200);
    sky.setColorAt(0, QColor(0x2f, 0x6f, 0xe0));
    sky.setColorAt(1, QColor(0x8c, 0xc8, 0xff));
    painter.fillRect(0, 0, 256, 256, sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xd8, 0x2a));
    painter.drawEllipse(QPointF(40, 40), 46, 46);
    painter.setBrush(QColor(0x3c, 0xa0, 0x3c));
    painter.drawRect(0, 200, 256, 56);
    painter.setBrush(QColor(0x5c, 0xc8, 0x4c));
    painter.drawRect(0, 200, 256, 8);
    painter.setClipping(false);

    const QColor wood(0x7a, 0x2a, 0x10);
    painter.setBrush(wood);
    painter.drawRect(QRectF(186, 36, 16, 178)); // post
    painter.drawRect(QRectF(80, 36, 122, 14));  // beam
    painter.drawRect(QRectF(150, 206, 80, 14)); // base
    painter.setPen(QPen(wood, 10, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(150, 50), QPointF(188, 88)); // brace
    painter.setPen(QPen(QColor(0xd8, 0xb0, 0x40), 4));
    painter.drawLine(QPointF(104, 50), QPointF(104, 78)); // rope

    painter.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(104, 94), 16, 16);
    painter.drawLine(QPointF(104, 110), QPointF(104, 160));
    painter.drawLine(QPointF(104, 120), QPointF(82, 146));
    painter.drawLine(QPointF(104, 120), QPointF(126, 146));
    painter.drawLine(QPointF(104, 160), QPointF(84, 192));
    painter.drawLine(QPointF(104, 160), QPointF(124, 192));

    painter.setPen(QPen(QColor(0x10, 0x20, 0x40, 160), 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tile);
    return image;
}
