#pragma once

#include <QObject>

class QWidget;

// Tells when a window becomes active after another of the program's own windows was: coming back
// from a dialog service (message, input, file dialog, help) or another program is no activation.
// The first activation of the window always counts.
class ActivationWatcher : public QObject
{
    Q_OBJECT
public:
    explicit ActivationWatcher(QWidget *window);

    // Windows that were active until now no longer count towards the next activation.
    void forgetOtherWindows() { m_otherWindowWasActive = false; }

    // The window's first showing is its first activation, whether or not the desktop then gives it the
    // focus (a Wayland compositor need not, and a headless one never does).
    void countFirstShowAsActivation() { m_firstShowCounts = true; }

signals:
    void activated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    bool m_otherWindowWasActive = true;
    bool m_firstShowCounts = false;
};
