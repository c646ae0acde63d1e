/*
 * Works out the largest single factor, never below 1, at which a design fits the space, and
 * centres the result.
 */
#include "presentation/BoardScale.h"

#include <algorithm>
#include <cmath>

BoardScale BoardScale::fit(QSize designed, QSize available)
{
    BoardScale scale;
    // Guards the divisions below; the result keeps factor 1 and a null board.
    if (designed.isEmpty())
        return scale;
    const double across = double(available.width()) / designed.width();
    const double down = double(available.height()) / designed.height();
    // A design of 400 by 300 in 1000 by 600 gives min(2.5, 2) = 2, so 800 by 600 at (100, 0).
    scale.factor = std::max(1.0, std::min(across, down));
    const QSize size(scale.pixels(designed.width()), scale.pixels(designed.height()));
    const QPoint corner(std::max(0, (available.width() - size.width()) / 2),
                        std::max(0, (available.height() - size.height()) / 2));
    scale.board = QRect(corner, size);
    return scale;
}

int BoardScale::pixels(double designedPixels) const
{
    return int(std::lround(designedPixels * factor));
}
