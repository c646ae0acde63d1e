#pragma once

#include <QEvent>
#include <QObject>

// Drops every event of one type on its way to one object, and counts them: installed on the
// application after another filter, it sees the events before that one does.
class EventSwallower : public QObject
{
public:
    EventSwallower(QObject *target, QEvent::Type type) : m_target(target), m_type(type) {}
    int swallowed = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_target || event->type() != m_type)
            return false;
        ++swallowed;
        return true;
    }

private:
    QObject *m_target;
    QEvent::Type m_type;
};
