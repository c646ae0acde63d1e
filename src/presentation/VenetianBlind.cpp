#include "presentation/VenetianBlind.h"

#include "base/Nearest.h"
#include "base/Pacing.h"

BlindPlan planVenetianBlind(double sourceWidth, qint16 stripeWidth, qint16 msecdelay)
{
    BlindPlan plan;
    plan.stripes = nearestInt16(sourceWidth / stripeWidth).value_or(0);
    plan.stepDelay = nearestInt16(double(msecdelay) / stripeWidth).value_or(0);
    plan.steps = stripeWidth;
    return plan;
}

void VenetianBlindVert(const BlindSource &Source, qint16 StripeWidth, qint16 msecdelay, Pacing &pacing,
                       const BlindCopy &copy, const std::function<void()> &stepDrawn)
{
    const BlindPlan plan = planVenetianBlind(Source.ScaleWidth, StripeWidth, msecdelay);
    const int height = nearestInt16(Source.ScaleHeight).value_or(0);
    int width = 0;
    for (int step = 0; step < plan.steps; ++step) {
        pacing.MarkTime();
        ++width;
        for (int stripe = 0; stripe < plan.stripes; ++stripe) {
            const int x = stripe * StripeWidth;
            copy(QRect(x, 0, width, height), QPoint(x + Source.Left, Source.Top));
        }
        if (stepDrawn)
            stepDrawn();
        pacing.SleepFromMark(plan.stepDelay);
    }
}
