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

signals:
    void activated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    bool m_otherWindowWasActive = true;
};
