#pragma once

#include "presentation/widgets/GallowsPart.h"

#include <QFrame>
#include <QPixmap>
#include <vector>

// The picture box of the gallows: a background painting and, over it, the ten parts in the order
// in which wrong guesses reveal them.
class GallowsPicture : public QFrame
{
    Q_OBJECT
public:
    static constexpr int PartCount = 10;

    explicit GallowsPicture(QWidget *parent = nullptr);

    void setBackground(const QPixmap &picture); // drawn at the top left, unscaled
    // The parts and the border for a picture magnified by factor (its background comes drawn to match).
    void setScale(double factor);
    const QPixmap &background() const { return m_background; }

    GallowsPart *part(int order) const; // 0 to 9
    GallowsPart *part(const QString &name) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_background;
    std::vector<GallowsPart *> m_parts;
};
