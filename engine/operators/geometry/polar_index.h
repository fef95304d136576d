#pragma once

// The sine table index of the polar mappings, MP_SineIndex(atan2(dy, dx) + a
// + b) in single precision with the library's arc tangent, found without the
// library call for most pixels. A polynomial arc tangent in double precision
// lies within 2e-8 of the true angle, and the library's single-precision
// result within a few float steps of it; every operation after the arc
// tangent (two float additions, the scaling, the truncation) keeps the order
// of its inputs, so when both ends of an interval around the polynomial value
// that holds the library's result give the same index, that index is the
// library's. Only near an index boundary (a few pixels in a hundred) is the
// library called.

#include "engine/operators/geometry/sine_table.h"

#include <cmath>
#include <cstdint>

namespace mp_polar_detail {

// Arc tangent of q in [0, 1] (Abramowitz and Stegun 4.4.49, |error| <= 2e-8),
// the polynomial in s = q^2 evaluated in pairs so that its terms do not wait
// on each other.
inline double atanUnit(double q)
{
    const double s = q * q;
    const double s2 = s * s;
    const double s4 = s2 * s2;
    const double p01 = 1.0 - 0.3333314528 * s;
    const double p23 = 0.1999355085 - 0.1420889944 * s;
    const double p45 = 0.1065626393 - 0.0752896400 * s;
    const double p67 = 0.0429096138 - 0.0161657367 * s;
    const double p03 = p01 + p23 * s2;
    const double p47 = p45 + p67 * s2;
    return q * ((p03 + p47 * s4) + 0.0028662257 * (s4 * s4));
}

// atan2(y, x) for x, y not 0.
inline double atan2Near(double y, double x)
{
    const double ax = std::fabs(x), ay = std::fabs(y);
    double a = ay <= ax ? atanUnit(ay / ax) : 1.5707963267948966 - atanUnit(ax / ay);
    if (x < 0.0)
        a = 3.141592653589793 - a;
    return y < 0.0 ? -a : a;
}

// The integer MP_SineIndex truncates to, when it has one.
inline bool indexValue(float angle, int64_t* value)
{
    const float v = angle * MP_SINE_INDEX_PER_RADIAN;
    if (!(std::fabs(v) < 9.2e18f))
        return false;
    *value = (int64_t)v;
    return true;
}

}  // namespace mp_polar_detail

// MP_SineIndex(std::atan2(dy, dx) + a + b), the sums in that order.
inline int MP_PolarSineIndex(float dy, float dx, float a, float b)
{
    using namespace mp_polar_detail;
    if (dx != 0.0f && dy != 0.0f && std::isfinite(dx) && std::isfinite(dy)) {
        // The library's result lies within this distance of the polynomial's.
        const double margin = 2e-6;
        const double near = atan2Near((double)dy, (double)dx);
        int64_t low, high;
        if (indexValue((float)(near - margin) + a + b, &low) && indexValue((float)(near + margin) + a + b, &high)
            && low == high)
            return (int)((uint64_t)low & 0xFFFF);
    }
    return MP_SineIndex(std::atan2(dy, dx) + a + b);
}
