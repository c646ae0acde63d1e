#pragma once

#include <QObject>

class ScaledBoard;
class QWidget;

// The windows that open while the board is magnified (result windows, Welcome, message and input
// boxes, Scores) come at the board's factor, text and buttons alike, centred over the board. At the
// designed size they open as they always did.
class ScaledDialogs : public QObject
{
    Q_OBJECT
public:
    ScaledDialogs(const ScaledBoard &board, QWidget *boardWindow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitToBoard(QWidget *window);
    void scaleLaidOut(QWidget *window, double factor);
    void centre(QWidget *window);

    const ScaledBoard &m_board;
    QWidget *m_boardWindow;
    // A laid-out window sizes itself while it is being shown (a message box does): centred again then.
    QWidget *m_showing = nullptr;
};
