/*
 * Holds one line or circle and paints it with a painter lent by its picture. Pixel geometry is
 * derived from the twips definition at construction and on each change of scale. A change of
 * visibility asks the picture to repaint, while a change of scale leaves that to the caller.
 */
#include "presentation/widgets/GallowsPart.h"

#include "presentation/Twips.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

GallowsPart::GallowsPart(const Definition &definition, QWidget *picture)
    : QObject(picture), m_picture(picture), m_definition(definition), m_shape(definition.shape), m_width(definition.width)
{
    setObjectName(QString::fromLatin1(definition.name));
    setScale(1.0);
}

void GallowsPart::setScale(double factor)
{
    // Worked out from the definition, not from the last result, so repeated calls never compound:
    // width 3 at factor 1.5 gives 5.
    const QPoint from = twipsToPixels(m_definition.from, factor);
    const QPoint to = twipsToPixels(m_definition.to, factor);
    if (m_shape == Shape::Line)
        m_line = QLine(from, to);
    else
        m_circle = QRect(from, QSize(to.x(), to.y()));
    m_width = int(std::lround(m_definition.width * factor));
    m_smooth = factor != 1.0;
}

void GallowsPart::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    m_picture->update();
}

void GallowsPart::paint(QPainter &painter) const
{
    if (!m_visible)
        return;
    // The painter is shared by the parts, so its pen and hints are put back afterwards.
    painter.save();
    painter.setPen(QPen(m_picture->palette().color(QPalette::WindowText), m_width, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    if (m_shape == Shape::Line) {
        painter.setRenderHint(QPainter::Antialiasing, m_smooth);
        painter.drawLine(m_line);
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(m_circle);
    }
    painter.restore();
}
