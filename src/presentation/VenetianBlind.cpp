/*
 * Reveals a picture through stripes that widen together by one column a step. VenetianBlindVert()
 * plans the effect and packs it into a shared Blind; drawStep() draws one step, then hands the
 * pacing a callback that runs it again, until the width reaches the planned steps.
 */
#include "presentation/VenetianBlind.h"

#include "base/Nearest.h"
#include "base/Pacing.h"

#include <memory>

BlindPlan planVenetianBlind(double sourceWidth, qint16 stripeWidth, qint16 msecdelay)
{
    BlindPlan plan;
    // A picture 300 wide with stripes of 15 and a delay of 1500 gives 20 stripes, 15 steps and 100
    // ms a step. Where nearestInt16() has no value, the number becomes 0.
    plan.stripes = nearestInt16(sourceWidth / stripeWidth).value_or(0);
    plan.stepDelay = nearestInt16(double(msecdelay) / stripeWidth).value_or(0);
    plan.steps = stripeWidth;
    return plan;
}

namespace {
// The effect between its steps: where it stands, and what it draws with.
struct Blind
{
    BlindSource source;
    qint16 stripeWidth = 1;
    BlindPlan plan;
    int height = 0;
    int width = 0; // the columns each stripe shows so far
    // Held by reference, so it must outlive the effect.
    Pacing &pacing;
    BlindCopy copy;
    std::function<void()> stepDrawn;
    std::function<void()> finished;
};

void drawStep(const std::shared_ptr<Blind> &blind)
{
    if (blind->width >= blind->plan.steps) {
        if (blind->finished)
            blind->finished();
        return;
    }
    blind->pacing.MarkTime();
    ++blind->width;
    for (int stripe = 0; stripe < blind->plan.stripes; ++stripe) {
        const int x = stripe * blind->stripeWidth;
        blind->copy(QRect(x, 0, blind->width, blind->height), QPoint(x + blind->source.Left, blind->source.Top));
    }
    if (blind->stepDrawn)
        blind->stepDrawn();
    // The callback's copy of the shared_ptr keeps the Blind alive between steps.
    blind->pacing.DelayFromMark(blind->plan.stepDelay, [blind] { drawStep(blind); });
}
} // namespace

void VenetianBlindVert(const BlindSource &Source, qint16 StripeWidth, qint16 msecdelay, Pacing &pacing,
                       BlindCopy copy, std::function<void()> stepDrawn, std::function<void()> finished)
{
    const BlindPlan plan = planVenetianBlind(Source.ScaleWidth, StripeWidth, msecdelay);
    const int height = nearestInt16(Source.ScaleHeight).value_or(0);
    drawStep(std::make_shared<Blind>(Blind{Source, StripeWidth, plan, height, 0, pacing, std::move(copy),
                                           std::move(stepDrawn), std::move(finished)}));
}
