/*
 * Draws the gallows as a frame, a background and a fixed table of parts painted over it. The
 * constructor makes one part for each table row, and that order serves both for lookup by number
 * and for painting. Parts start hidden, and showing one repaints this widget, which then asks each
 * part to paint itself.
 */
#include "presentation/widgets/GallowsPicture.h"

#include "presentation/widgets/GallowsPart.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

using Shape = GallowsPart::Shape;

// Twips inside the picture; the gallows first (base, post, beam, rope), then the man.
const GallowsPart::Definition Parts[GallowsPicture::PartCount] = {
    {"PlatformBottom", Shape::Line, {360, 3120}, {1920, 3120}, 10},
    {"PlatformSide", Shape::Line, {1920, 600}, {1920, 3120}, 10},
    {"PlatformTop", Shape::Line, {960, 600}, {1920, 600}, 10},
    {"Noose", Shape::Line, {960, 960}, {960, 600}, 3},
    {"Head", Shape::Circle, {765, 960}, {375, 375}, 3},
    {"Body", Shape::Line, {960, 1320}, {960, 2160}, 3},
    {"LeftArm", Shape::Line, {480, 1920}, {960, 1440}, 3},
    {"RightArm", Shape::Line, {1440, 1920}, {960, 1440}, 3},
    {"LeftLeg", Shape::Line, {600, 2880}, {960, 2160}, 3},
    {"RightLeg", Shape::Line, {1320, 2880}, {960, 2160}, 3},
};

} // namespace

GallowsPicture::GallowsPicture(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    // The picture is each part's QObject parent and deletes it; the vector only keeps the order.
    for (const GallowsPart::Definition &definition : Parts)
        m_parts.push_back(new GallowsPart(definition, this));
}

void GallowsPicture::setBackground(const QPixmap &picture)
{
    m_background = picture;
    update();
}

void GallowsPicture::setScale(double factor)
{
    // Small factors would round the border to 0, so it stays at least 1 pixel.
    setLineWidth(std::max(1, int(std::lround(factor))));
    for (GallowsPart *p : m_parts)
        p->setScale(factor);
    update();
}

GallowsPart *GallowsPicture::part(int order) const
{
    // Null for a number outside the table, so callers must check before using the result.
    return order >= 0 && order < PartCount ? m_parts[size_t(order)] : nullptr;
}

GallowsPart *GallowsPicture::part(const QString &name) const
{
    for (GallowsPart *p : m_parts) {
        if (p->objectName() == name)
            return p;
    }
    return nullptr;
}

void GallowsPicture::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect();
    // Clipped before the origin moves, since the rectangle is in widget coordinates. With a border
    // of 2, a part's point (0, 0) then lands at (2, 2).
    painter.setClipRect(inside);
    painter.translate(inside.topLeft());
    painter.drawPixmap(0, 0, m_background);
    for (const GallowsPart *p : m_parts)
        p->paint(painter);
}
