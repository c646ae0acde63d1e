/*
 * Listens for the client widget's resize events, works out the scale that fits the designed size
 * into it, has the scaler apply that and then emits rescaled. The current scale is held by the
 * scaler alone.
 */
#include "presentation/forms/ScaledBoard.h"

#include "presentation/forms/FormScaler.h"

#include <QEvent>
#include <QWidget>

ScaledBoard::ScaledBoard(FormScaler &scaler, QWidget *client) : QObject(client), m_scaler(scaler), m_client(client)
{
    client->installEventFilter(this);
}

const BoardScale &ScaledBoard::scale() const
{
    return m_scaler.scale();
}

QRect ScaledBoard::boardOnScreen() const
{
    const QRect board = scale().board;
    return QRect(m_client->mapToGlobal(board.topLeft()), board.size());
}

bool ScaledBoard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        fit();
    return false;
}

void ScaledBoard::fit()
{
    const BoardScale wanted = BoardScale::fit(m_scaler.designedClientSize(), m_client->size());
    // A resize that yields an equal scale neither applies it again nor emits.
    if (wanted == scale())
        return;
    m_scaler.apply(wanted);
    emit rescaled();
}
