#include "presentation/widgets/ScreenReaderVoice.h"

#include "presentation/widgets/SpokenControls.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace {

// A frame over the panel while it holds the focus; otherwise it draws nothing and takes no clicks.
class FocusMark : public QWidget
{
public:
    FocusMark(QWidget *panel, const ScreenReaderVoice &voice) : QWidget(panel), m_voice(voice)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_voice.hasFocus())
            return;
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }

private:
    const ScreenReaderVoice &m_voice;
};

} // namespace

ScreenReaderVoice::ScreenReaderVoice(QWidget *panel) : QObject(panel), m_panel(panel)
{
    m_mark = new FocusMark(panel, *this);
    m_mark->setGeometry(panel->rect());
    m_mark->raise();

    for (size_t i = 0; i < m_holders.size(); ++i) {
        QWidget *&holder = m_holders[i];
        holder = new QWidget(panel);
        // Side by side: Orca takes two objects of one name, role and place for one, and would stay
        // silent when the same sentence is said twice running (the status key pressed again).
        holder->setGeometry(int(i), 0, 1, 1);
        holder->setFocusPolicy(Qt::TabFocus);
        holder->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A filler: Orca reads its name and no role after it (a label would end every sentence in "label").
        setSpokenRole(holder, QAccessible::Client);
        holder->installEventFilter(this);
        holder->lower();
    }
    m_holders[1]->setFocusPolicy(Qt::NoFocus); // one stop for Tab; the other only takes turns
    panel->installEventFilter(this);
}

void ScreenReaderVoice::say(const QString &text)
{
    m_lastSaid = text;
    const int next = 1 - m_current;
    QWidget *holder = m_holders[size_t(next)];
    holder->setAccessibleName(text);
    holder->setFocusPolicy(Qt::TabFocus);
    m_holders[size_t(m_current)]->setFocusPolicy(Qt::NoFocus);
    m_current = next;
    holder->setFocus(Qt::OtherFocusReason);
}

void ScreenReaderVoice::replaceLast(const QString &text)
{
    m_lastSaid = text;
    m_holders[size_t(m_current)]->setAccessibleName(text);
}

bool ScreenReaderVoice::hasFocus() const
{
    return m_holders[0]->hasFocus() || m_holders[1]->hasFocus();
}

QWidget *ScreenReaderVoice::focusHolder() const
{
    return m_holders[size_t(m_current)];
}

bool ScreenReaderVoice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel) {
        if (event->type() == QEvent::Resize)
            m_mark->setGeometry(m_panel->rect());
        return false;
    }
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        m_mark->update();
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
            emit arrowPressed(key);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}
