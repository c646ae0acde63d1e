#include "presentation/forms/ScaledPicture.h"

#include "presentation/forms/FormDefinition.h"
#include "presentation/pictures/BoardPictures.h"

#include <QHash>
#include <functional>
#include <utility>

namespace {

std::function<QImage(double)> drawingOf(const QString &resource)
{
    if (resource == Pictures::Tile)
        return drawStoneTile;
    if (resource == Pictures::Landscape)
        return drawDesertLandscape;
    if (resource == Pictures::ThumbsUp)
        return drawThumbsUp;
    if (resource == Pictures::Face)
        return drawSorryFace;
    return {};
}

QImage drawn(const QString &resource, double factor)
{
    if (const auto draw = drawingOf(resource))
        return draw(factor);
    // A picture the program does not draw: smoothed, the best a picture of pixels allows.
    const QImage shipped(resource);
    return shipped.scaled(shipped.size() * factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Kept as images: they may outlive the application, which pixmaps must not.
struct Kept
{
    double factor = 0;
    QImage picture;
};

} // namespace

QPixmap pictureAtScale(const QString &resource, double factor)
{
    if (factor == 1.0)
        return QPixmap(resource);
    // Per picture: the size drawn last and the one before.
    static QHash<QString, std::pair<Kept, Kept>> kept;
    auto &[last, before] = kept[resource];
    if (before.factor == factor)
        std::swap(last, before);
    if (last.factor != factor) {
        before = std::move(last);
        last = Kept{factor, drawn(resource, factor)};
    }
    return QPixmap::fromImage(last.picture);
}
