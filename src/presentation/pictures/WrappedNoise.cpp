/*
 * Fills a grid with seeded random values, smooths them and scales the largest magnitude to 1, all
 * in the constructor. The blurs and the blended lookup read through the integer at(), whose
 * wrapping lets opposite edges run into each other.
 */
#include "presentation/pictures/WrappedNoise.h"

#include <algorithm>
#include <cmath>
#include <random>

WrappedNoise::WrappedNoise(int width, int height, int blurRadius, quint32 seed)
    : m_width(width), m_height(height), m_values(size_t(width) * size_t(height))
{
    // The raw engine output is the same everywhere, unlike the standard distributions.
    std::mt19937 engine(seed);
    // The top 24 bits fit a float exactly: 0 gives -1, 8388608 gives 0 and 16777215 just under 1.
    for (float &v : m_values)
        v = float(engine() >> 8) / float(1 << 23) - 1.0f;

    // Two box blurs come close to a Gaussian.
    for (int pass = 0; pass < 2; ++pass) {
        blurRows(blurRadius);
        blurColumns(blurRadius);
    }

    float peak = 0.0f;
    for (float v : m_values)
        peak = std::max(peak, std::abs(v));
    // An all-zero grid stays as it is; dividing by its peak would give NaN.
    if (peak > 0.0f)
        for (float &v : m_values)
            v /= peak;
}

float WrappedNoise::at(int x, int y) const
{
    // % keeps the sign of x, hence the second step: with width 64, -1 stays -1, then becomes 63.
    const int wx = ((x % m_width) + m_width) % m_width;
    const int wy = ((y % m_height) + m_height) % m_height;
    return m_values[size_t(wy) * size_t(m_width) + size_t(wx)];
}

float WrappedNoise::at(float x, float y) const
{
    // floor, as a cast would round towards zero: -0.25 belongs to cell -1 with fx 0.75.
    const float left = std::floor(x);
    const float top = std::floor(y);
    const float fx = x - left;
    const float fy = y - top;
    const int ix = int(left);
    const int iy = int(top);
    const float upper = at(ix, iy) * (1.0f - fx) + at(ix + 1, iy) * fx;
    const float lower = at(ix, iy + 1) * (1.0f - fx) + at(ix + 1, iy + 1) * fx;
    return upper * (1.0f - fy) + lower * fy;
}

void WrappedNoise::blurRows(int radius)
{
    // Written apart, because later cells still need their neighbours unblurred.
    std::vector<float> out(m_values.size());
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            float sum = 0.0f;
            for (int d = -radius; d <= radius; ++d)
                sum += at(x + d, y);
            out[size_t(y) * size_t(m_width) + size_t(x)] = sum / float(2 * radius + 1);
        }
    m_values.swap(out);
}

void WrappedNoise::blurColumns(int radius)
{
    std::vector<float> out(m_values.size());
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            float sum = 0.0f;
            for (int d = -radius; d <= radius; ++d)
                sum += at(x, y + d);
            out[size_t(y) * size_t(m_width) + size_t(x)] = sum / float(2 * radius + 1);
        }
    m_values.swap(out);
}
