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
