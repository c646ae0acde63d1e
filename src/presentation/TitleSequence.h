#pragma once

#include <QtGlobal>

// What the title page's sequence does to its window.
class TitleView
{
public:
    virtual ~TitleView() = default;
    virtual void setHourglass(bool on) = 0; // the screen-wide pointer
    virtual void setTimerEnabled(bool enabled) = 0;
    virtual void pumpEvents() = 0;
    virtual void revealProductBanner() = 0; // the blind effect, then the product banner stays shown
    virtual void prepareMainWindow() = 0;   // builds what the main window needs, while the banner holds
    virtual void hideTitle() = 0;
    virtual void showMainWindow() = 0;
};

// The title page: the maker banner, about a second later the product banner, held for four ticks,
// then the main window. The window's timer ticks every TickMs.
class TitleSequence
{
public:
    static constexpr int TickMs = 1000;
    static constexpr int StripeWidth = 15;
    static constexpr int RevealMs = 1500;

    explicit TitleSequence(TitleView &view) : m_view(view) {}

    void Form_Load() { TitleState = 0; }
    void Form_Activate();
    void timerTicked();

    qint16 TitleState = 0; // 0: the reveal is to come; 2: holding the product banner
    qint16 HoldTicks = 0;

private:
    TitleView &m_view;
    bool m_finished = false;
};
