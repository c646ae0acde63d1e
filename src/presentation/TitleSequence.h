#pragma once

#include <QtGlobal>

// What the title page's sequence does to its window.
class TitleView
{
public:
    virtual ~TitleView() = default;
    virtual void setHourglass(bool on) = 0; // the screen-wide pointer
    virtual void setTimerEnabled(bool enabled) = 0; // enabling a stopped timer starts its count afresh
    // Starts the blind effect; the window calls revealFinished() once the product banner stays shown.
    virtual void revealProductBanner() = 0;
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

    void Form_Load();
    void Form_Activate();
    void timerTicked();
    void revealFinished();

    qint16 titleState() const { return TitleState; } // 0: the reveal is to come; 2: holding the banner
    qint16 holdTicks() const { return HoldTicks; }
    bool revealing() const { return m_revealing; }

private:
    void holdTick();

    TitleView &m_view;
    qint16 TitleState = 0;
    qint16 HoldTicks = 0;
    bool m_revealing = false;
    bool m_tickDuringReveal = false;
    bool m_finished = false;
};
