/*
 * Moves a window in and out of full screen and keeps a menu item and the Esc shortcut in step with
 * it. Requests only change the window; the event filter then sets the check mark and shortcut from
 * the state the window reports. So a change made by the window system is followed too.
 */
#include "presentation/widgets/FullScreenSwitch.h"

#include "base/GameSettings.h"

#include <QAction>
#include <QEvent>
#include <QShortcut>
#include <QWidget>

FullScreenSwitch::FullScreenSwitch(QWidget *window, QAction *menuItem)
    : QObject(window), m_window(window), m_menuItem(menuItem), m_leave(new QShortcut(QKeySequence(Qt::Key_Escape), window))
{
    // Esc is claimed only in full screen; otherwise the key stays free for the window's other
    // uses.
    m_leave->setEnabled(false);
    connect(m_leave, &QShortcut::activated, this, [this] { setFullScreen(false); });
    connect(menuItem, &QAction::triggered, this, [this](bool on) { setFullScreen(on); });
    window->installEventFilter(this);
}

void FullScreenSwitch::setFullScreen(bool on)
{
    if (on == m_window->isFullScreen())
        return;
    if (on) {
        m_maximizedBefore = m_window->isMaximized();
        m_window->showFullScreen();
    } else if (m_maximizedBefore) {
        m_window->showMaximized();
    } else {
        m_window->showNormal();
    }
}

WindowPlacement FullScreenSwitch::placement() const
{
    WindowPlacement placement;
    if (m_window->isFullScreen())
        placement.shown = WindowPlacement::Shown::FullScreen;
    else if (m_window->isMaximized())
        placement.shown = WindowPlacement::Shown::Maximized;
    // Outside the normal state the current size is the screen's, so the size to go back to is
    // saved.
    const QSize normal = placement.shown == WindowPlacement::Shown::Normal ? m_window->size() : m_window->normalGeometry().size();
    if (normal.isValid() && normal != m_window->minimumSize()) {
        // Capped to fit qint16: a width of 40000 would otherwise wrap to -25536.
        placement.width = qint16(qMin(normal.width(), 32767));
        placement.height = qint16(qMin(normal.height(), 32767));
    }
    return placement;
}

void FullScreenSwitch::restore(const WindowPlacement &placement)
{
    // The size comes before the state, so it is what the window returns to later.
    if (placement.width > 0 && placement.height > 0)
        m_window->resize(QSize(placement.width, placement.height).expandedTo(m_window->minimumSize()));
    if (placement.shown == WindowPlacement::Shown::Maximized)
        m_window->setWindowState(Qt::WindowMaximized);
    else if (placement.shown == WindowPlacement::Shown::FullScreen)
        m_window->setWindowState(Qt::WindowFullScreen);
}

bool FullScreenSwitch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::WindowStateChange) {
        const bool full = m_window->isFullScreen();
        m_menuItem->setChecked(full);
        m_leave->setEnabled(full);
        emit changed();
    }
    return false;
}
