// The word-list windows' icon: a yellow ruled notepad held by a wire spiral,
// drawn pixel by pixel in flat palette colours at each of its two sizes.
#include "presentation/pictures/Palette16.h"
#include "Pictures.h"

#include <QPainter>

namespace {

struct PadLayout
{
    QRect page;      // outline included
    int ringStep;    // distance between the spiral's rings
    int firstRule;   // y of the first ruled line
    int ruleStep;
    int margin;      // x of the red margin line
};

void drawPad(QPainter &p, const PadLayout &pad)
{
    using namespace Palette16;
    const QRect &page = pad.page;

    p.fillRect(page.translated(1, 1), grey);
    p.fillRect(page, black);
    const QRect paper = page.adjusted(1, 1, -1, -1);
    p.fillRect(paper, yellow);

    for (int y = pad.firstRule; y < paper.bottom(); y += pad.ruleStep)
        p.fillRect(paper.left(), y, paper.width(), 1, teal);
    p.fillRect(pad.margin, paper.top() + 2, 1, paper.height() - 2, red);

    // Each ring comes up through a punched hole and curls over the top edge.
    for (int x = paper.left() + 1; x + 1 < paper.right(); x += pad.ringStep) {
        p.fillRect(x, paper.top() + 1, 2, 1, black);
        p.fillRect(x, page.top() - 2, 1, 3, silver);
        p.fillRect(x + 1, page.top() - 2, 1, 3, grey);
        p.fillRect(x, page.top() - 3, 2, 1, black);
    }
}

} // namespace

QImage drawNotepadIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (size >= 32)
        drawPad(painter, {QRect(5, 4, 21, 26), 3, 10, 3, 9});
    else
        drawPad(painter, {QRect(2, 3, 12, 12), 3, 7, 2, 5});
    return image;
}
