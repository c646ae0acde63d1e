#include "presentation/TitleSequence.h"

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
    if (TitleState == 0) {
        m_view.pumpEvents(); // the window's pending repaint first: the maker banner is on screen
        m_view.revealProductBanner();
        TitleState = 2;
        HoldTicks = 0;
        m_view.prepareMainWindow();
        return;
    }
    ++HoldTicks;
    if (HoldTicks > 3) {
        m_finished = true;
        m_view.setTimerEnabled(false);
        m_view.setHourglass(false);
        m_view.hideTitle();
        m_view.showMainWindow();
    }
}
