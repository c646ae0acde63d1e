#pragma once

#include <QPoint>
#include <QRect>
#include <QtGlobal>
#include <functional>

class Pacing;

// What the blind effect reads of its source picture: its size and where it lies on the window.
struct BlindSource
{
    double ScaleWidth = 0;
    double ScaleHeight = 0;
    int Left = 0;
    int Top = 0;
};

struct BlindPlan
{
    qint16 stripes = 0;
    qint16 stepDelay = 0; // milliseconds from the start of each step
    qint16 steps = 0;
};

// stripeWidth is at least 1.
BlindPlan planVenetianBlind(double sourceWidth, qint16 stripeWidth, qint16 msecdelay);

// Copies a rectangle of the source (a plain copy) onto the window at destination.
using BlindCopy = std::function<void(const QRect &source, const QPoint &destination)>;

// Opens vertical stripes of StripeWidth pixels from left to right, one column a step, each step paced
// from its own start: its copies, then stepDrawn (the window shows the step there), then its wait, held
// by pacing; finished runs after the last step's wait. The first step is drawn at once, the others from
// the event loop; cancelling the pacing's wait ends the effect where it stands.
void VenetianBlindVert(const BlindSource &Source, qint16 StripeWidth, qint16 msecdelay, Pacing &pacing,
                       BlindCopy copy, std::function<void()> stepDrawn, std::function<void()> finished);
