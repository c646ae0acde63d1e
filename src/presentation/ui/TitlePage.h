#pragma once

#include "presentation/TitleSequence.h"
#include "base/Pacing.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

class Clock;
class ClockTimer;
class QLabel;

// HMTitlePage: the first window of every run. It draws into an image of its own surface and repaints
// after every step of the reveal, so the effect shows step by step. Its timer and the reveal's waits run
// on the clock handed in.
class TitlePage : public QWidget, public TitleView
{
    Q_OBJECT
public:
    explicit TitlePage(Clock &clock);
    ~TitlePage() override;

    void setPrepareMainWindow(std::function<void()> prepare) { m_prepareMain = std::move(prepare); }
    void setShowMainWindow(std::function<void()> show) { m_showMain = std::move(show); }

    TitleSequence &sequence() { return m_sequence; }
    bool timerRunning() const;
    QLabel *productBanner() const { return m_productBanner; }
    const QImage &surface() const { return m_surface; } // what the window itself shows

    // Reveals Source's picture onto this window's surface step by step; Source lies on this window.
    // finished runs after the last step.
    void VenetianBlindVert(QLabel *Source, qint16 StripeWidth, qint16 msecdelay, std::function<void()> finished);

    // TitleView
    void setHourglass(bool on) override;
    void setTimerEnabled(bool enabled) override;
    void revealProductBanner() override;
    void prepareMainWindow() override;
    void hideTitle() override;
    void showMainWindow() override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Pacing m_pacing;
    TitleSequence m_sequence;
    QImage m_surface;
    QLabel *m_productBanner;
    std::unique_ptr<ClockTimer> m_timer; // Timer1: one tick, started again at every tick
    bool m_hourglass = false;
    std::function<void()> m_prepareMain;
    std::function<void()> m_showMain;
};
