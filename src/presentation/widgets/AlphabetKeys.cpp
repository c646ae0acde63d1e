#include "presentation/widgets/AlphabetKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

int stepOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return -1;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return 1;
    default:
        return 0;
    }
}

} // namespace

AlphabetKeys::AlphabetKeys(const QList<QWidget *> &letters, QObject *parent) : QObject(parent), m_letters(letters)
{
    for (QWidget *letter : m_letters)
        letter->installEventFilter(this);
}

bool AlphabetKeys::enterWith(int key)
{
    const int step = stepOf(key);
    if (step == 0)
        return false;
    // The letter that last had the focus is used now; start on it only if it can still be guessed.
    if (m_letters.value(m_last) && m_letters.at(m_last)->isEnabled() && m_letters.at(m_last)->isVisible()) {
        m_letters.at(m_last)->setFocus(Qt::TabFocusReason);
        return true;
    }
    return moveFrom(m_last, step);
}

bool AlphabetKeys::moveFrom(int index, int step)
{
    const int count = int(m_letters.size());
    for (int n = 1; n <= count; ++n) {
        QWidget *next = m_letters.at(((index + step * n) % count + count) % count);
        if (next->isEnabled() && next->isVisible()) {
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

bool AlphabetKeys::eventFilter(QObject *watched, QEvent *event)
{
    const int index = int(m_letters.indexOf(static_cast<QWidget *>(watched)));
    if (index < 0)
        return false;
    if (event->type() == QEvent::FocusIn) {
        m_previous = m_last;
        m_last = index;
    }
    // A letter used while it had the focus hands it to its neighbour first (Qt's hop past a disabled
    // button): the arrows go on from the letter used, not from the neighbour.
    if (event->type() == QEvent::EnabledChange && !m_letters.at(index)->isEnabled() && m_previous == index)
        m_last = index;
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        if (const int step = stepOf(key->key())) {
            moveFrom(index, step);
            return true;
        }
    }
    return false;
}
