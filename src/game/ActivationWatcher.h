#pragma once

#include <QObject>

class QWidget;

// Tells when the main window becomes active after another of the program's own windows was:
// coming back from a dialog service (message, input, file dialog, help) or another program is no
// activation. The first activation of the main window always counts. Another window of the program
// may be watched the same way; only the main window takes the activation back when a window closes.
class ActivationWatcher : public QObject
{
    Q_OBJECT
public:
    explicit ActivationWatcher(QWidget *mainWindow, bool takesActivationBack = true);

    // Windows that were active until now no longer count towards the next activation.
    void forgetOtherWindows() { m_otherWindowWasActive = false; }

signals:
    void activated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_main;
    bool m_takesActivationBack;
    bool m_otherWindowWasActive = true;
};
