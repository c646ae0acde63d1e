#pragma once

#include <QtGlobal>
#include <cmath>
#include <optional>

// Fraction to 16-bit integer, a half going to the even neighbour; nothing when out of range.
inline std::optional<qint16> nearestInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value); // the default rounding mode is to nearest, ties to even
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<qint16>(rounded);
}
