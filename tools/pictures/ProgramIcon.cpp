// The program icon: a hanged stick figure on a gallows under a sun and a blue sky,
// drawn pixel by pixel in flat palette colours at each of its two sizes.
#include "presentation/pictures/Palette16.h"
#include "Pictures.h"

#include <QPainter>

namespace {

struct PixelPen
{
    QPainter &painter;

    void fill(int x, int y, int w, int h, const QColor &c) { painter.fillRect(x, y, w, h, c); }
    void dot(int x, int y, const QColor &c) { painter.fillRect(x, y, 1, 1, c); }
    void line(int x1, int y1, int x2, int y2, const QColor &c)
    {
        painter.setPen(QPen(c, 1, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(x1, y1, x2, y2);
    }
};

void drawLarge(PixelPen &pen)
{
    using namespace Palette16;
    pen.fill(0, 0, 32, 25, blue);
    pen.fill(0, 25, 32, 7, green);
    pen.fill(0, 25, 32, 1, lime);

    // The sun peeps in from the top left corner.
    pen.painter.setPen(Qt::NoPen);
    pen.painter.setBrush(yellow);
    pen.painter.drawEllipse(QPoint(0, 0), 5, 5);
    pen.line(7, 1, 9, 1, yellow);
    pen.line(7, 4, 8, 4, yellow);
    pen.line(5, 5, 6, 6, yellow);
    pen.line(4, 7, 4, 8, yellow);
    pen.line(1, 7, 1, 9, yellow);

    // Gallows: a post, a beam with its brace and a base resting on the grass.
    pen.fill(25, 3, 2, 25, maroon);
    pen.fill(11, 3, 16, 2, maroon);
    pen.line(20, 5, 24, 9, maroon);
    pen.line(21, 5, 24, 8, maroon);
    pen.fill(19, 27, 11, 2, maroon);
    pen.line(13, 5, 13, 8, yellow);

    // The figure: a round head with a pale face, body, arms and dangling legs.
    pen.fill(12, 10, 3, 3, white);
    pen.line(12, 9, 14, 9, black);
    pen.line(12, 13, 14, 13, black);
    pen.line(11, 10, 11, 12, black);
    pen.line(15, 10, 15, 12, black);
    pen.line(13, 14, 13, 20, black);
    pen.line(13, 15, 10, 18, black);
    pen.line(13, 15, 16, 18, black);
    pen.line(13, 20, 10, 23, black);
    pen.line(13, 20, 16, 23, black);
}

void drawSmall(PixelPen &pen)
{
    using namespace Palette16;
    pen.fill(0, 0, 16, 13, blue);
    pen.fill(0, 13, 16, 3, green);
    pen.fill(0, 13, 16, 1, lime);

    pen.fill(0, 0, 3, 2, yellow);
    pen.fill(0, 2, 2, 1, yellow);
    pen.dot(4, 1, yellow);
    pen.dot(3, 3, yellow);
    pen.dot(1, 4, yellow);

    pen.fill(12, 1, 1, 13, maroon);
    pen.fill(6, 1, 7, 1, maroon);
    pen.dot(11, 2, maroon);
    pen.fill(10, 14, 5, 1, maroon);
    pen.dot(7, 2, yellow);

    pen.fill(6, 3, 3, 3, black);
    pen.dot(7, 4, white);
    pen.dot(6, 3, blue);
    pen.dot(8, 3, blue);
    pen.dot(6, 5, blue);
    pen.dot(8, 5, blue);
    pen.line(7, 6, 7, 9, black);
    pen.line(6, 7, 5, 8, black);
    pen.line(8, 7, 9, 8, black);
    pen.line(6, 10, 5, 11, black);
    pen.line(8, 10, 9, 11, black);
}

} // namespace

QImage drawProgramIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PixelPen pen{painter};
    if (size >= 32)
        drawLarge(pen);
    else
        drawSmall(pen);
    return image;
}
