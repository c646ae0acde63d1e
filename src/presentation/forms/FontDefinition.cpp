#include "presentation/forms/FontDefinition.h"

#include <cmath>

namespace {

struct Substitute
{
    const char *designed;
    const char *available;
    int stretch; // percent of the available font's width
};

// Liberation Sans has Arial's metrics; MS Sans Serif sets about 8 % narrower than Arial.
const Substitute Substitutes[] = {
    {"Arial", "Liberation Sans", 100},
    {"MS Sans Serif", "Liberation Sans", 92},
};

const Substitute *substituteFor(const QString &family)
{
    for (const Substitute &s : Substitutes) {
        if (family == QLatin1String(s.designed))
            return &s;
    }
    return nullptr;
}

} // namespace

int pointsToPixels(double points, double factor)
{
    return int(std::lround(points * 96.0 / 72.0 * factor));
}

QString availableFamily(const QString &family)
{
    const Substitute *s = substituteFor(family);
    return s ? QString::fromLatin1(s->available) : family;
}

QFont toQFont(const FontDefinition &definition, double factor)
{
    QFont font(availableFamily(definition.family));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pointsToPixels(definition.points, factor));
    // Set even at 100 %, or the font would take its width from the parent's font.
    const Substitute *s = substituteFor(definition.family);
    font.setStretch(s ? s->stretch : 100);
    font.setBold(definition.bold);
    font.setUnderline(definition.underline);
    return font;
}
