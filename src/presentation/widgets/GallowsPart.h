#pragma once

#include <QLine>
#include <QObject>
#include <QRect>

class QPainter;
class QWidget;

// One of the ten drawing elements of the gallows: a line or a circle, hidden until shown.
// Geometry is given in twips inside the picture and drawn in pixels.
class GallowsPart : public QObject
{
    Q_OBJECT
public:
    enum class Shape { Line, Circle };

    struct Definition
    {
        const char *name;
        Shape shape;
        QPoint from; // twips: a line's ends, or a circle's top left corner
        QPoint to;   // twips: a line's other end, or a circle's width and height
        int width;   // pixels
    };

    GallowsPart(const Definition &definition, QWidget *picture);

    // Places and widths for a picture magnified by factor; 1 is the designed size.
    void setScale(double factor);

    Shape shape() const { return m_shape; }
    QLine line() const { return m_line; }     // pixels
    QRect circle() const { return m_circle; } // pixels
    int lineWidth() const { return m_width; }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible); // repaints the picture

    // Pixels are counted from the top left of the picture's inside.
    void paint(QPainter &painter) const;

private:
    QWidget *m_picture;
    Definition m_definition;
    Shape m_shape;
    QLine m_line;
    QRect m_circle;
    int m_width;
    bool m_smooth = false; // lines drawn larger than designed are smoothed like the head
    bool m_visible = false;
};
