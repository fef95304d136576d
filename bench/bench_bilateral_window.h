#pragma once

// OpenCV's bilateral window as a reference for the bilateral operators: how
// many samples a pixel a diameter takes, and the diameter that takes about as
// many as an operator's window.

#include <cmath>
#include <cstdlib>

namespace benchframe {

// Samples of OpenCV's bilateral window of diameter d: the offsets within d / 2.
inline int bilateralSamples(int d)
{
    const int radius = d / 2;
    int n = 0;
    for (int i = -radius; i <= radius; ++i)
        for (int j = -radius; j <= radius; ++j)
            n += std::sqrt((double)(i * i + j * j)) <= radius;
    return n;
}

inline int bilateralDiameterFor(int samples)
{
    int best = 1;
    for (int d = 1; d < 99; d += 2)
        if (std::abs(bilateralSamples(d) - samples) < std::abs(bilateralSamples(best) - samples))
            best = d;
    return best;
}

}  // namespace benchframe
