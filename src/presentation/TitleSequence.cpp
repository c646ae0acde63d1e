#include "presentation/TitleSequence.h"

void TitleSequence::Form_Load()
{
    TitleState = 0;
}

void TitleSequence::Form_Activate()
{
    if (m_finished)
        return;
    m_view.setHourglass(true);
    m_view.setTimerEnabled(true);
}

void TitleSequence::timerTicked()
{
    if (m_finished)
        return;
    if (m_revealing) {
        m_tickDuringReveal = true;
        return;
    }
    if (TitleState == 0) {
        m_revealing = true;
        m_view.revealProductBanner();
        return;
    }
    holdTick();
}

void TitleSequence::revealFinished()
{
    if (!m_revealing)
        return;
    m_revealing = false;
    TitleState = 2;
    HoldTicks = 0;
    m_view.prepareMainWindow();
    // The hold has always been counted as if the reveal had kept the timer waiting: the tick that
    // fell due meanwhile counts now, and the timer keeps its own beat.
    if (m_tickDuringReveal) {
        m_tickDuringReveal = false;
        holdTick();
    }
}

void TitleSequence::holdTick()
{
    ++HoldTicks;
    if (HoldTicks > 3) {
        m_finished = true;
        m_view.setTimerEnabled(false);
        m_view.setHourglass(false);
        m_view.hideTitle();
        m_view.showMainWindow();
    }
}
