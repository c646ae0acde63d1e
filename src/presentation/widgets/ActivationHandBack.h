#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

// Without a window manager nothing hands the activation back when one of the program's windows
// closes. This gives it, as a window manager would, to the window that was active before the closed
// one (the Word Transfer window after Word Not Found), or to the main window when none is left.
class ActivationHandBack : public QObject
{
    Q_OBJECT
public:
    explicit ActivationHandBack(QWidget *mainWindow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void handBack();

    QWidget *m_main;
    std::vector<QPointer<QWidget>> m_activeOrder; // the most recently active last
};
