#pragma once

#include <QObject>

class QAction;
class QShortcut;
class QWidget;
struct WindowPlacement;

// Full screen for a window, as desktop programs have it: a checkable menu item (with its key), and Esc
// to leave it; leaving goes back to maximized when the window was. Also how the window was shown, to be
// remembered at exit and given back before it is first shown again.
class FullScreenSwitch : public QObject
{
    Q_OBJECT
public:
    FullScreenSwitch(QWidget *window, QAction *menuItem);

    void setFullScreen(bool on);
    WindowPlacement placement() const;
    void restore(const WindowPlacement &placement);

signals:
    // The window went into full screen or left it.
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QAction *m_menuItem;
    QShortcut *m_leave;
    bool m_maximizedBefore = false;
};
