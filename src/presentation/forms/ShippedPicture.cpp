/*
 * Decodes the resource strictly as PNG; a failed read gives a null image.
 */
#include "presentation/forms/ShippedPicture.h"

#include <QImageReader>

QImage shippedPicture(const QString &resource)
{
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
