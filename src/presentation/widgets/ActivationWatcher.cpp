/*
 * Filters the whole application's events and emits activated() when the watched window becomes
 * active while m_otherWindowWasActive is set. Activating another window that is no service window
 * sets that flag again.
 */
#include "presentation/widgets/ActivationWatcher.h"

#include "platform/qt/ServiceWindow.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

ActivationWatcher::ActivationWatcher(QWidget *window) : QObject(window), m_window(window)
{
    qApp->installEventFilter(this);
}

bool ActivationWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (m_firstShowCounts && event->type() == QEvent::Show && watched == m_window) {
        m_firstShowCounts = false;
        if (m_otherWindowWasActive) {
            // Cleared before the signal, so the WindowActivate that may follow this show does not
            // emit a second time.
            m_otherWindowWasActive = false;
            emit activated();
        }
        return false;
    }
    if (event->type() != QEvent::WindowActivate || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (!widget->isWindow())
        return false;
    if (widget == m_window) {
        if (m_otherWindowWasActive) {
            m_otherWindowWasActive = false;
            emit activated();
        }
    } else if (!isServiceWindow(widget)) {
        m_otherWindowWasActive = true;
    }
    return false;
}
