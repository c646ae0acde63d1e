#pragma once

#include "presentation/BoardScale.h"

#include <QObject>

class FormScaler;
class QWidget;

// Keeps a built form magnified to fill its client area whenever the window's size changes (maximized,
// full screen, dragged larger): one factor for the whole form, centred. Resizing changes nothing else.
class ScaledBoard : public QObject
{
    Q_OBJECT
public:
    ScaledBoard(FormScaler &scaler, QWidget *client);

    const BoardScale &scale() const;
    QWidget *client() const { return m_client; }
    // Where the magnified form lies on the screen.
    QRect boardOnScreen() const;

signals:
    void rescaled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();

    FormScaler &m_scaler;
    QWidget *m_client;
};
