#pragma once

#include <QtGlobal>

#include <vector>

// Smooth random values on a grid whose opposite edges meet without a seam, so a
// texture made from them can be laid side by side as wallpaper.
class WrappedNoise
{
public:
    WrappedNoise(int width, int height, int blurRadius, quint32 seed);

    // In -1..1; coordinates outside the grid wrap round.
    float at(int x, int y) const;
    // Between the grid points, blended from the four around it: the same texture drawn larger.
    float at(float x, float y) const;

private:
    void blurRows(int radius);
    void blurColumns(int radius);

    int m_width;
    int m_height;
    std::vector<float> m_values;
};
