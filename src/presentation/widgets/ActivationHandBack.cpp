#include "presentation/widgets/ActivationHandBack.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {
// Time for the platform's own activation to arrive before the window is taken as active without it.
const int SettleMs = 300;

// A window of its own that takes the activation: not a menu, not a tooltip.
QWidget *activatableWindow(QObject *watched)
{
    if (!watched->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(watched);
    if (!widget->isWindow() || widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip)
        return nullptr;
    return widget;
}
} // namespace

ActivationHandBack::ActivationHandBack(QWidget *mainWindow) : QObject(mainWindow), m_main(mainWindow)
{
    qApp->installEventFilter(this);
}

bool ActivationHandBack::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::WindowActivate && event->type() != QEvent::Hide)
        return false;
    QWidget *window = activatableWindow(watched);
    if (!window)
        return false;
    m_activeOrder.erase(std::remove_if(m_activeOrder.begin(), m_activeOrder.end(),
                                       [window](const QPointer<QWidget> &w) { return !w || w == window; }),
                        m_activeOrder.end());
    if (event->type() == QEvent::WindowActivate) {
        m_activeOrder.emplace_back(window);
    } else if (window != m_main) {
        // Asked once the hiding is complete, as the platform may still be deactivating the window.
        QTimer::singleShot(0, this, &ActivationHandBack::handBack);
    }
    return false;
}

void ActivationHandBack::handBack()
{
    const QWidget *active = QApplication::activeWindow();
    if (active && active->isVisible())
        return;
    QWidget *next = m_main->isVisible() ? m_main : nullptr;
    for (auto it = m_activeOrder.rbegin(); it != m_activeOrder.rend(); ++it) {
        if (*it && (*it)->isVisible()) {
            next = *it;
            break;
        }
    }
    if (!next)
        return;
    next->activateWindow();
    // A window manager that has already given that window the focus sends no new activation, and Qt
    // (with the screen reader, which then hears no window and no key) is left with none active.
    QTimer::singleShot(SettleMs, this, [next = QPointer<QWidget>(next)] {
        if (next && next->isVisible() && !QApplication::activeWindow())
            QApplication::setActiveWindow(next);
    });
}
