#pragma once

#include "presentation/TitleSequence.h"
#include "base/Pacing.h"

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>

class Clock;
class QLabel;

// HMTitlePage: the first window of every run. It draws into an image of its own surface and repaints
// after every step of the reveal, so the effect shows step by step while no other event is handled.
class TitlePage : public QWidget, public TitleView
{
    Q_OBJECT
public:
    explicit TitlePage(Clock &clock);
    ~TitlePage() override;

    void setPrepareMainWindow(std::function<void()> prepare) { m_prepareMain = std::move(prepare); }
    void setShowMainWindow(std::function<void()> show) { m_showMain = std::move(show); }

    TitleSequence &sequence() { return m_sequence; }
    QTimer &timer() { return m_timer; }
    QLabel *productBanner() const { return m_productBanner; }
    const QImage &surface() const { return m_surface; } // what the window itself shows

    // Reveals Source's picture onto this window's surface; Source lies on this window.
    void VenetianBlindVert(QLabel *Source, qint16 StripeWidth, qint16 msecdelay);

    // TitleView
    void setHourglass(bool on) override;
    void setTimerEnabled(bool enabled) override;
    void pumpEvents() override;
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
    QTimer m_timer;
    bool m_hourglass = false;
    std::function<void()> m_prepareMain;
    std::function<void()> m_showMain;
};
