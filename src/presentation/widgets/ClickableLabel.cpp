#include "presentation/widgets/ClickableLabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

ClickableLabel::ClickableLabel(QWidget *parent) : QLabel(parent)
{
    // Reached by Tab like a button, never by a click: the mouse player sees no focus move.
    setFocusPolicy(Qt::TabFocus);
}

void ClickableLabel::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()) {
        if (isEnabled())
            emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickableLabel::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    update();
}

void ClickableLabel::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    update();
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click && isEnabled())
        emit clicked();
}

void ClickableLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        m_pressed = false;
    QLabel::changeEvent(event);
}

void ClickableLabel::setVerdict(Verdict verdict)
{
    if (verdict == m_verdict)
        return;
    m_verdict = verdict;
    update();
}

// Dark text on a light face in both cases, so either reads well from far away.
void ClickableLabel::paintVerdict(QPainter &painter)
{
    const bool right = m_verdict == Verdict::Right;
    const QColor face = right ? QColor(0xC6, 0xEF, 0xC6) : QColor(0xF6, 0xCC, 0xCC);
    const QColor ink = right ? QColor(0x00, 0x5A, 0x00) : QColor(0x8C, 0x00, 0x00);
    painter.fillRect(rect(), face);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    painter.setPen(ink);
    painter.drawText(area, int(alignment()), text());
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    const double h = height();
    painter.setPen(QPen(ink, std::max(2.0, h / 12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (right) {
        // A tick in the top right corner, clear of the letter.
        const QPointF corner(w * 0.9, h * 0.1);
        const double s = h * 0.2;
        painter.drawPolyline(QPolygonF{corner + QPointF(-s * 0.5, s * 0.45), corner + QPointF(-s * 0.15, s * 0.8),
                                       corner + QPointF(s * 0.45, 0)});
    } else {
        // Struck through from corner to corner, like a letter crossed off.
        painter.drawLine(QPointF(w * 0.18, h * 0.82), QPointF(w * 0.82, h * 0.18));
    }
}

// Disabled text is etched: dark grey with a white shadow, readable on the grey face.
void ClickableLabel::paintEvent(QPaintEvent *event)
{
    if (isEnabled()) {
        QLabel::paintEvent(event);
        if (hasFocus()) {
            QPainter painter(this);
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.rect = rect().adjusted(3, 3, -3, -3);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        }
        return;
    }
    QPainter painter(this);
    if (m_verdict != Verdict::None) {
        paintVerdict(painter);
        return;
    }
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    painter.setPen(Qt::white);
    painter.drawText(area.translated(1, 1), flags, text());
    painter.setPen(QColor(128, 128, 128));
    painter.drawText(area, flags, text());
}
