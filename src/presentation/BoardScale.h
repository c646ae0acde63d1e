#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// How a window drawn for one client size is shown in a larger one: every control magnified by one
// factor, the same across and down so the form keeps its proportions, and the magnified form centred
// in the client area. Never smaller than designed: a client area smaller than the design shows the
// form at its designed size from the top left corner.
struct BoardScale
{
    double factor = 1.0;
    QRect board; // where the magnified form lies in the client area

    static BoardScale fit(QSize designed, QSize available);

    // A length of the design, in pixels, at this factor.
    int pixels(double designedPixels) const;
    bool operator==(const BoardScale &other) const { return factor == other.factor && board == other.board; }
};
