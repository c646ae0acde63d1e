#include "game/ActivationWatcher.h"

#include "platform/qt/ServiceWindow.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

ActivationWatcher::ActivationWatcher(QWidget *mainWindow, bool takesActivationBack)
    : QObject(mainWindow), m_main(mainWindow), m_takesActivationBack(takesActivationBack)
{
    qApp->installEventFilter(this);
}

bool ActivationWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() != QEvent::WindowActivate && event->type() != QEvent::Hide) || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (!widget->isWindow() || (widget == m_main && event->type() == QEvent::Hide))
        return false;
    if (event->type() == QEvent::Hide) {
        if (!m_takesActivationBack)
            return false;
        // Without a window manager nothing hands the activation back when one of our windows closes.
        // Asked once the hiding is complete, as the platform may still be deactivating the window.
        QTimer::singleShot(0, m_main, [main = m_main] {
            const QWidget *active = QApplication::activeWindow();
            if (main->isVisible() && (!active || !active->isVisible()))
                main->activateWindow();
        });
        return false;
    }
    if (widget == m_main) {
        if (m_otherWindowWasActive) {
            m_otherWindowWasActive = false;
            emit activated();
        }
    } else if (!isServiceWindow(widget)) {
        m_otherWindowWasActive = true;
    }
    return false;
}
