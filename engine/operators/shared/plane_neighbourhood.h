#pragma once

// The 3 x 3 neighbourhood of a pixel in a luminance plane: rows clamped to the
// image, columns wrapped in panorama mode and clamped otherwise. Minimum and
// maximum come out the same when the missing neighbours are left out instead.

#include "engine/operators/frame/neighbour_addressing.h"

#include <algorithm>
#include <cstdint>

struct MP_Neighbourhood3x3 {
    int lo, hi, sum;
};

// Calls pixel(x, centre, neighbourhood) for the columns 0 .. width - 1 of
// row y. Each column's three values are combined once and the window slides
// along the row, so a pixel costs one column instead of nine reads.
template <class Pixel>
inline void MP_ForNeighbourhoods3x3(const uint16_t* plane, int width, int height, int y, int panorama,
                                    Pixel&& pixel)
{
    const uint16_t* up = plane + (int64_t)MP_NeighbourRow(y - 1, height) * width;
    const uint16_t* mid = plane + (int64_t)y * width;
    const uint16_t* down = plane + (int64_t)MP_NeighbourRow(y + 1, height) * width;
    auto column = [&](int x) {
        const int a = up[x], b = mid[x], c = down[x];
        return MP_Neighbourhood3x3{std::min(a, std::min(b, c)), std::max(a, std::max(b, c)), a + b + c};
    };
    MP_Neighbourhood3x3 left = column(MP_NeighbourColumn(-1, width, panorama));
    MP_Neighbourhood3x3 centre = column(0);
    for (int x = 0; x < width; ++x) {
        const MP_Neighbourhood3x3 right = column(x + 1 < width ? x + 1 : MP_NeighbourColumn(width, width, panorama));
        const MP_Neighbourhood3x3 n{std::min(left.lo, std::min(centre.lo, right.lo)),
                                    std::max(left.hi, std::max(centre.hi, right.hi)),
                                    left.sum + centre.sum + right.sum};
        pixel(x, (int)mid[x], n);
        left = centre;
        centre = right;
    }
}

// The same neighbourhood at any column of row y, for workers that visit only
// some columns (the masked workers skip pixels outside the geometry).
class MP_PlaneRows3x3 {
public:
    MP_PlaneRows3x3(const uint16_t* plane, int width, int height, int y, int panorama)
        : m_up(plane + (int64_t)MP_NeighbourRow(y - 1, height) * width),
          m_mid(plane + (int64_t)y * width),
          m_down(plane + (int64_t)MP_NeighbourRow(y + 1, height) * width),
          m_width(width),
          m_panorama(panorama)
    {
    }

    // The same from the three rows y - 1, y and y + 1 (edge rows repeated).
    MP_PlaneRows3x3(const uint16_t* up, const uint16_t* mid, const uint16_t* down, int width, int panorama)
        : m_up(up), m_mid(mid), m_down(down), m_width(width), m_panorama(panorama)
    {
    }

    int centre(int x) const { return m_mid[x]; }

    MP_Neighbourhood3x3 at(int x) const
    {
        const int l = x > 0 ? x - 1 : MP_NeighbourColumn(-1, m_width, m_panorama);
        const int r = x < m_width - 1 ? x + 1 : MP_NeighbourColumn(m_width, m_width, m_panorama);
        const int v[9] = {m_up[l], m_up[x], m_up[r], m_mid[l], m_mid[x], m_mid[r], m_down[l], m_down[x], m_down[r]};
        MP_Neighbourhood3x3 n{v[0], v[0], v[0]};
        for (int i = 1; i < 9; ++i) {
            n.lo = std::min(n.lo, v[i]);
            n.hi = std::max(n.hi, v[i]);
            n.sum += v[i];
        }
        return n;
    }

private:
    const uint16_t* m_up;
    const uint16_t* m_mid;
    const uint16_t* m_down;
    int m_width;
    int m_panorama;
};
