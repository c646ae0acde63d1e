// The two title banners: a purple gradient framed by the alphabet, written twice round the edge,
// with a title in the middle. The first names the maker, the second the product.
#include "Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

constexpr int Width = 415;
constexpr int Height = 134;
// The title window shows only the top 132 rows; the frame keeps clear of the last two.
constexpr int VisibleHeight = 132;

void drawBackground(QPainter &painter)
{
    QLinearGradient vertical(0, 0, 0, Height);
    vertical.setColorAt(0.0, QColor(0x24, 0x06, 0x3d));
    vertical.setColorAt(0.5, QColor(0x5e, 0x1a, 0x8c));
    vertical.setColorAt(1.0, QColor(0x24, 0x06, 0x3d));
    painter.fillRect(0, 0, Width, Height, vertical);

    QRadialGradient glow(Width / 2.0, VisibleHeight / 2.0, Width / 2.2);
    glow.setColorAt(0.0, QColor(0xc9, 0x8c, 0xf0, 150));
    glow.setColorAt(1.0, QColor(0xc9, 0x8c, 0xf0, 0));
    painter.fillRect(0, 0, Width, Height, glow);
}

// The point at distance d along the frame's path, clockwise from its top left corner.
QPointF alongFrame(const QRectF &frame, double d)
{
    const double w = frame.width();
    const double h = frame.height();
    d = std::fmod(d, 2 * (w + h));
    if (d < w)
        return {frame.left() + d, frame.top()};
    if ((d -= w) < h)
        return {frame.right(), frame.top() + d};
    if ((d -= h) < w)
        return {frame.right() - d, frame.bottom()};
    return {frame.left(), frame.bottom() - (d - w)};
}

void drawAlphabetFrame(QPainter &painter)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    const QRectF frame(9, 9, Width - 18, VisibleHeight - 18);
    const int letters = 52;
    const double spacing = 2 * (frame.width() + frame.height()) / letters;
    for (int i = 0; i < letters; ++i) {
        const QPointF at = alongFrame(frame, i * spacing);
        const QRectF box(at.x() - 8, at.y() - 8, 16, 16);
        painter.setPen(QColor(0x12, 0x02, 0x20));
        painter.drawText(box.translated(1, 1), Qt::AlignCenter, QString(QChar(char16_t('A' + i % 26))));
        painter.setPen(QColor(0xe6, 0xc8, 0xff));
        painter.drawText(box, Qt::AlignCenter, QString(QChar(char16_t('A' + i % 26))));
    }
    painter.setPen(QPen(QColor(0xe6, 0xc8, 0xff, 120), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(20.5, 20.5, Width - 41, VisibleHeight - 41), 6, 6);
}

// The title in gold with a dark outline and a soft shadow, centred in the frame.
void drawTitle(QPainter &painter, const QString &title, const QString &subtitle)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(38);
    font.setBold(true);
    const QFontMetricsF metrics(font);
    const double baseline = subtitle.isEmpty() ? VisibleHeight / 2.0 + metrics.capHeight() / 2
                                               : VisibleHeight / 2.0 + metrics.capHeight() / 2 - 8;
    QPainterPath path;
    path.addText((Width - metrics.horizontalAdvance(title)) / 2, baseline, font, title);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawPath(path.translated(3, 3));
    QLinearGradient gold(0, baseline - metrics.capHeight(), 0, baseline);
    gold.setColorAt(0.0, QColor(0xff, 0xf4, 0xc2));
    gold.setColorAt(1.0, QColor(0xe0, 0xa8, 0x2e));
    painter.setPen(QPen(QColor(0x3a, 0x10, 0x50), 1.5));
    painter.setBrush(gold);
    painter.drawPath(path);

    if (!subtitle.isEmpty()) {
        QFont small(QStringLiteral("Liberation Sans"));
        small.setPixelSize(13);
        small.setItalic(true);
        painter.setFont(small);
        painter.setPen(QColor(0xe6, 0xc8, 0xff));
        painter.drawText(QRectF(0, baseline + 8, Width, 18), Qt::AlignHCenter | Qt::AlignTop, subtitle);
    }
}

} // namespace

QImage drawTitleBanner(const QString &title, const QString &subtitle)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawBackground(painter);
    drawAlphabetFrame(painter);
    drawTitle(painter, title, subtitle);
    return image;
}
